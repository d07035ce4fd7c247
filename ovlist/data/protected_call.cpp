#include "ovlist/data/protected_call.h"

#include "base/trap/recovery_point.h"
#include "ovlist/data/crash_log.h"
#include "platform/kernel/dos.h"

#include <utility>

namespace ovlist {

namespace {

constexpr ULONG kThrownObject = 0x00020000;

bool IsCrash(ULONG exception)
{
    return exception != XCPT_GUARD_PAGE_VIOLATION && exception != XCPT_UNWIND && exception != XCPT_PROCESS_TERMINATE
        && exception != XCPT_ASYNC_PROCESS_TERMINATE && exception != XCPT_SIGNAL;
}

class Guard : EXCEPTIONREGISTRATIONRECORD {
public:
    Guard()
        : EXCEPTIONREGISTRATIONRECORD{nullptr, Exception}
    {
        DosSetExceptionHandler(this);
    }
    ~Guard() { DosUnsetExceptionHandler(this); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    // Nothing when the function returned.
    template <typename Function>
    std::optional<Crash> Run(Function function)
    {
        try {
            if (m_recovery.Run(function))
                return {};
        } catch (const platform::ThreadTermination&) {
            throw;
        } catch (...) {
            m_crash.report.ExceptionNum = kThrownObject;
        }
        return m_crash;
    }

private:
    // May run in a signal handler, so it only takes notes; the log is written after the jump. A clean-up routine that
    // faults while what the handler held is given back after the jump comes here again; the log keeps the handler's
    // own crash.
    static ULONG Exception(
        EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* record, CONTEXTRECORD* context, void*)
    {
        if (!IsCrash(report->ExceptionNum))
            return XCPT_CONTINUE_SEARCH;
        auto* guard = static_cast<Guard*>(record);
        if (!std::exchange(guard->m_crashed, true))
            guard->m_crash = {*report, *context};
        guard->m_recovery.JumpBack();
    }

    CRyRecoveryPoint m_recovery;
    Crash m_crash{};
    bool m_crashed = false;
};

} // namespace

ProtectedResult CallProtected(OVListDataHandler handler, SOVListData& request)
{
    ULONG result = 0;
    const std::optional<Crash> crash = Guard().Run([&] { result = handler(&request); });
    if (!crash)
        return {result, {}};
    AppendToCrashLog(*crash, request);
    return {1, Describe(*crash)};
}

} // namespace ovlist
