/*
 * Decides what becomes of an exception that reaches a trap frame: it is passed on, given to the
 * frame's callback or dumped. After a dump the search goes on, and the next frame that handles the
 * exception finds the thread's flag set and ends the process. One mutex for the whole process
 * covers dumps and callbacks alike; a static object creates and closes it.
 */
#include "base/trap/trap_frame.h"

#include "base/system/command_line.h"
#include "base/system/tones.h"
#include "base/trap/trap_dump.h"
#include "platform/kernel/abort_timer.h"
#include "platform/kernel/dos.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTrapExitCode = 3;
constexpr ULONG kMutexTimeout = 1000;
constexpr int kMutexAttempts = 3;
constexpr ULONG kBreakpointPause = 1000;
constexpr ULONG kPauseAfterDump = 30;
// A dump that takes longer is stuck on a lock that the faulting code holds.
constexpr std::chrono::seconds kDumpLimit(20);

constexpr ULONG kThrownObject = 0x00020000;
// Stands in the table for every number that is not there.
constexpr ULONG kAnyOther = 0;

// The exceptions in the order of their mask bits, from bit 1 on. Dumps store the mask, so the order is fixed.
constexpr ULONG kMaskOrder[] = {XCPT_FATAL_EXCEPTION, XCPT_CUSTOMER_CODE, XCPT_FACILITY_CODE, XCPT_EXCEPTION_CODE,
    XCPT_SIGNAL_INTR, XCPT_SIGNAL_KILLPROC, XCPT_SIGNAL_BREAK, XCPT_GUARD_PAGE_VIOLATION, XCPT_UNABLE_TO_GROW_STACK,
    XCPT_DATATYPE_MISALIGNMENT, XCPT_BREAKPOINT, XCPT_SINGLE_STEP, XCPT_ACCESS_VIOLATION, XCPT_ILLEGAL_INSTRUCTION,
    XCPT_FLOAT_DENORMAL_OPERAND, XCPT_FLOAT_DIVIDE_BY_ZERO, XCPT_FLOAT_INEXACT_RESULT, XCPT_FLOAT_INVALID_OPERATION,
    XCPT_FLOAT_OVERFLOW, XCPT_FLOAT_STACK_CHECK, XCPT_FLOAT_UNDERFLOW, XCPT_INTEGER_DIVIDE_BY_ZERO,
    XCPT_INTEGER_OVERFLOW, XCPT_PRIVILEGED_INSTRUCTION, XCPT_IN_PAGE_ERROR, XCPT_PROCESS_TERMINATE,
    XCPT_ASYNC_PROCESS_TERMINATE, XCPT_NONCONTINUABLE_EXCEPTION, XCPT_INVALID_DISPOSITION, XCPT_INVALID_LOCK_SEQUENCE,
    XCPT_ARRAY_BOUNDS_EXCEEDED, XCPT_B1NPX_ERRATA_02, XCPT_UNWIND, XCPT_BAD_STACK, XCPT_INVALID_UNWIND_TARGET,
    XCPT_SIGNAL, kAnyOther, kThrownObject, XCPT_RY_FATAL};

HMTX trapMutex = NULLHANDLE;
// Kept for each thread, so a dump on one thread does not turn another thread's first dump into an
// abort.
constinit thread_local bool hasDumped = false;

const struct TrapMutexLifetime {
    TrapMutexLifetime() { RyTrapInit(); }
    ~TrapMutexLifetime() { RyTrapTerm(); }
} trapMutexLifetime;

std::uint64_t MaskBit(ULONG exception)
{
    const ULONG* found = std::find(std::begin(kMaskOrder), std::end(kMaskOrder), exception);
    // The number for all others is in the table, so this recursion ends after one step.
    if (found == std::end(kMaskOrder))
        return MaskBit(kAnyOther);
    // Starting from 2 leaves bit 0 to the frame's note that words were recorded: index 0 gives bit
    // 1, index 38 gives bit 39.
    return std::uint64_t{2} << (found - kMaskOrder);
}

// The handler goes on without the mutex when it cannot be had; the release then fails harmlessly.
void RequestTrapMutex()
{
    platform::MustComplete section;
    for (int attempt = 0; attempt < kMutexAttempts; ++attempt) {
        // Only a timeout is tried again, so the wait lasts about three seconds at most; any other
        // error ends it at once.
        if (DosRequestMutexSem(trapMutex, kMutexTimeout) != ERROR_TIMEOUT)
            return;
    }
}

ULONG PassOn(ULONG exception)
{
    // A breakpoint that no callback or dump takes does not go to the outer frames: the thread
    // pauses for a second and then continues.
    if (exception != XCPT_BREAKPOINT)
        return XCPT_CONTINUE_SEARCH;
    platform::MustComplete section;
    DosSleep(kBreakpointPause);
    return XCPT_CONTINUE_EXECUTION;
}

void DumpOrAbort(const CRyTrapFrame& frame, const EXCEPTIONREPORTRECORD& report, const CONTEXTRECORD& context)
{
    // Started before the mutex is requested, so the wait for it counts towards the limit.
    platform::AbortTimer timer(kDumpLimit, kTrapExitCode);
    platform::MustComplete section;
    RequestTrapMutex();
    // The flag is set before the dump is written, so a fault during the dump ends the process here
    // instead of starting another.
    if (std::exchange(hasDumped, true))
        platform::AbortProcess(kTrapExitCode);
    bool written = RyTrapDumpFile(frame, report, context);
    // Released before the tune and the pause, so other threads need not wait for them.
    DosReleaseMutexSem(trapMutex);

    if (written) {
        RyBeep(kTrapDumpedTune);
        DosSleep(kPauseAfterDump);
    }
}

// A thread with fewer than two frames, such as a driver's, gets the missing ones here.
ULONG HandleLastChance(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD* context, void*)
{
    CRyTrapFrame nameless;
    // The first pass dumps and the second aborts, as two nested frames would. A thread that has
    // dumped already aborts in the first.
    for (;;)
        DumpOrAbort(nameless, *report, *context);
}

} // namespace

void RyTrapInit()
{
    DosCreateMutexSem(nullptr, &trapMutex, 0, false);
    platform::SetLastChanceHandler(HandleLastChance);
}

void RyTrapTerm()
{
    DosCloseMutexSem(trapMutex);
}

bool CRyTrapFrame::SetHandled(ULONG exception, bool handled)
{
    m_mask = handled ? m_mask | MaskBit(exception) : m_mask & ~MaskBit(exception);
    return handled;
}

bool CRyTrapFrame::Handles(ULONG exception) const
{
    // The argument turns signals on for every frame, even one where SetHandled has cleared their
    // bit.
    return (m_mask & MaskBit(exception)) || (exception == XCPT_SIGNAL && RyIfArgument("/ExcSignal"));
}

const CRyTrapFrame* CRyTrapFrame::FromRecord(const EXCEPTIONREGISTRATIONRECORD* record)
{
    // The handler's address serves as the type tag that makes the cast valid.
    return record->ExceptionHandler == RyTrapHandler ? static_cast<const CRyTrapFrame*>(record) : nullptr;
}

ULONG CRyTrapFrame::RyTrapHandler(
    EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* record, CONTEXTRECORD* context, void*)
{
    auto& frame = *static_cast<CRyTrapFrame*>(record);
    if (!frame.Handles(report->ExceptionNum))
        return PassOn(report->ExceptionNum);
    if (frame.m_callback)
        return frame.CallCallback(report) ? XCPT_CONTINUE_SEARCH : XCPT_CONTINUE_EXECUTION;
    // Without a context the dump gets zeroed registers.
    DumpOrAbort(frame, *report, context ? *context : CONTEXTRECORD{});
    return XCPT_CONTINUE_SEARCH;
}

ULONG CRyTrapFrame::CallCallback(const EXCEPTIONREPORTRECORD* report)
{
    // A callback that traps comes back here through the same frame, and the flag keeps it from
    // requesting the mutex again.
    if (!std::exchange(m_inCallback, true))
        RequestTrapMutex();
    // The constructor with a callback puts the two user words at these places. If the callback
    // jumps out, nothing below runs, and Unset calls LeaveCallback instead.
    ULONG result = m_callback(report, m_words[3], m_words[4]);
    LeaveCallback();
    return result;
}

void CRyTrapFrame::LeaveCallback()
{
    m_inCallback = false;
    DosReleaseMutexSem(trapMutex);
}
