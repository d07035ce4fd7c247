/*
 * Runs a function beneath a trap frame whose callback can abandon it, and raises the library's
 * fatal exception.
 */
#include "base/trap/guarded_call.h"

#include <cstdlib>

void RyLeaveGuardedCall(UWORD user1)
{
    reinterpret_cast<CRyRecoveryPoint*>(user1)->JumpBack();
}

bool RyCallGuarded(CRyTrapFrame::Callback onTrap, const std::function<void()>& function)
{
    CRyRecoveryPoint point;
    // Declared after the point, so the frame leaves the chain before the point dies.
    CRyTrapFrame frame(onTrap, ToWord(&point), 0);
    return point.Run(std::cref(function));
}

void RyRaiseFatal(std::initializer_list<UWORD> parameters)
{
    EXCEPTIONREPORTRECORD report{XCPT_RY_FATAL, EH_NONCONTINUABLE};
    for (UWORD parameter : parameters) {
        // Parameters beyond the maximum are dropped.
        if (report.cParameters < EXCEPTION_MAXIMUM_PARAMETERS)
            report.ExceptionInfo[report.cParameters++] = parameter;
    }
    DosRaiseException(&report);
    std::abort();
}
