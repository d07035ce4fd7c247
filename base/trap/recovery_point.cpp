/*
 * One callback runs the clean-up entries made since Run's mark, the other only drops them.
 */
#include "base/trap/recovery_point.h"

void CRyRecoveryPoint::GiveBack(void* point)
{
    RyRunThreadCleanupSince(static_cast<CRyRecoveryPoint*>(point)->m_mark, kCleanupThreadEnd);
}

void CRyRecoveryPoint::Forget(void* point)
{
    RyDropThreadCleanupSince(static_cast<CRyRecoveryPoint*>(point)->m_mark);
}
