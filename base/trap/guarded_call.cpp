#include "base/trap/guarded_call.h"

#include <cstdlib>

namespace {

ULONG JumpBack(const EXCEPTIONREPORTRECORD*, UWORD recoveryPoint, UWORD)
{
    reinterpret_cast<platform::RecoveryPoint*>(recoveryPoint)->JumpBack();
}

} // namespace

bool RyCallGuarded(const std::function<void()>& function)
{
    platform::RecoveryPoint point;
    CRyTrapFrame frame(JumpBack, ToWord(&point), 0);
    return point.Run(std::cref(function));
}

void RyRaiseFatal(std::initializer_list<UWORD> parameters)
{
    EXCEPTIONREPORTRECORD report{XCPT_RY_FATAL, EH_NONCONTINUABLE};
    for (UWORD parameter : parameters) {
        if (report.cParameters < EXCEPTION_MAXIMUM_PARAMETERS)
            report.ExceptionInfo[report.cParameters++] = parameter;
    }
    DosRaiseException(&report);
    std::abort();
}
