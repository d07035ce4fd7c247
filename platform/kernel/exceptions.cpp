#include "platform/kernel/exceptions.h"

#include "platform/kernel/internal/dispatch.h"
#include "platform/kernel/internal/fault_records.h"
#include "platform/kernel/internal/thread.h"

#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <ctime>
#include <utility>

using namespace platform;

#ifdef __SANITIZE_THREAD__
// A fault's handler is no asynchronous signal handler: it may write a log through the C library.
extern "C" [[gnu::weak]] const char* __tsan_default_options()
{
    return "report_signal_unsafe=0";
}
#endif

namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

// Below the stack pointer lies the red zone, which code that calls nothing may use without moving the pointer.
constexpr UWORD kRedZone = 128;
constexpr UWORD kSpareStack = 256;
// Below the abandoned frames; with less, as after a stack overflow, they cannot be kept.
constexpr UWORD kRoomAfterJump = 64 * 1024;

struct sigaction previousActions[NSIG];
// The stack pointer of the code whose fault the thread is handling, or 0.
constinit thread_local UWORD faultingStackPointer = 0;
std::atomic<ExceptionHandlerFunction> lastChanceHandler;

// True when a handler continues the execution. No kill strikes inside a handler.
bool WalkChain(EXCEPTIONREPORTRECORD& report, CONTEXTRECORD& context)
{
    MustComplete section;
    for (auto* record = threadExceptionChain.innermost; record; record = record->prev_structure) {
        if (record->ExceptionHandler(&report, record, &context, nullptr) == XCPT_CONTINUE_EXECUTION)
            return true;
    }
    return false;
}

bool OfferToAllHandlers(EXCEPTIONREPORTRECORD& report, CONTEXTRECORD& context)
{
    if (WalkChain(report, context))
        return true;
    MustComplete section;
    ExceptionHandlerFunction handler = lastChanceHandler;
    return handler && handler(&report, nullptr, &context, nullptr) == XCPT_CONTINUE_EXECUTION;
}

// A real fault recurs when the handler returns, and then meets the earlier action with its context intact.
void LeaveToHost(const siginfo_t& signal)
{
    sigaction(signal.si_signo, &previousActions[signal.si_signo], nullptr);
    bool wasSent = signal.si_code <= 0;
    if (wasSent || signal.si_signo == SIGTRAP)
        raise(signal.si_signo);
}

void HandleFault(int, siginfo_t* signal, void* hostContext)
{
    int interruptedError = errno;
    const auto& host = *static_cast<ucontext_t*>(hostContext);
    // Handlers may jump out or fault in turn, so they run with the signal mask of the code that faulted.
    pthread_sigmask(SIG_SETMASK, &host.uc_sigmask, nullptr);

    EXCEPTIONREPORTRECORD report = DescribeFault(*signal, host);
    CONTEXTRECORD context = DescribeContext(host);
    Thread::StandIn standIn(context.ctx_RegEsp);
    const UWORD outerFault = std::exchange(faultingStackPointer, context.ctx_RegEsp);
    if (!OfferToAllHandlers(report, context))
        LeaveToHost(*signal);
    faultingStackPointer = outerFault;
    errno = interruptedError;
}

void InstallFaultHandlers()
{
    tzset(); // reading the time zone allocates, which a handler that asks for the date must not
    struct sigaction action { };
    action.sa_sigaction = HandleFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (int signal : kFaultSignals)
        sigaction(signal, &action, &previousActions[signal]);
}

CONTEXTRECORD CallerContext(void* returnAddress, void* frame)
{
    return {.ContextFlags = CONTEXT_CONTROL,
        .ctx_RegEbp = reinterpret_cast<UWORD>(frame),
        .ctx_RegEip = reinterpret_cast<UWORD>(returnAddress),
        .ctx_RegEsp = reinterpret_cast<UWORD>(frame)};
}

} // namespace

namespace platform {

void ExceptionChain::StartReceivingFaults()
{
    static std::once_flag once;
    std::call_once(once, InstallFaultHandlers);
    Thread::Current(); // gives the thread its signal stack
    receivesFaults = true;
}

APIRET ExceptionChain::RemoveOuter(EXCEPTIONREGISTRATIONRECORD* record)
{
    for (auto* inner = innermost; inner; inner = inner->prev_structure) {
        if (inner->prev_structure == record) {
            inner->prev_structure = record->prev_structure;
            return NO_ERROR;
        }
    }
    return ERROR_INVALID_PARAMETER;
}

void SetLastChanceHandler(ExceptionHandlerFunction handler)
{
    lastChanceHandler = handler;
    threadExceptionChain.StartReceivingFaults();
}

bool NotifyExceptionHandlers(ULONG number, std::optional<UWORD> parameter)
{
    EXCEPTIONREPORTRECORD report{.ExceptionNum = number,
        .ExceptionAddress = __builtin_return_address(0),
        .cParameters = parameter.has_value(),
        .ExceptionInfo = {parameter.value_or(0)}};
    CONTEXTRECORD context = CallerContext(report.ExceptionAddress, __builtin_frame_address(0));
    return WalkChain(report, context);
}

struct RecoveryPoint::Target {
    sigjmp_buf registers;
    EXCEPTIONREGISTRATIONRECORD* innermost = threadExceptionChain.innermost;
    ULONG sectionDepth = mustCompleteDepth;
    UWORD outerFault = faultingStackPointer;
    // The lowest address of the abandoned frames on the thread's stack, or 0 when it is not known. Written between
    // the setjmp and the longjmp.
    volatile UWORD abandonedFrom = 0;
};

// After a jump the stack pointer lies above the abandoned frames again, so any call would overwrite them. Reserving
// them first moves the calls of the after-jump routine below. Unchecked by the address sanitizer, which would poison
// its guard bytes for the reservation inside those frames.
__attribute__((no_sanitize("address"))) bool RecoveryPoint::Run(void (*function)(void*), void* argument)
{
    Target target;
    m_target = &target;
    bool savesSignalMask = false; // that takes a system call, and HandleFault has seen to it
    if (sigsetjmp(target.registers, savesSignalMask) == 0) {
        function(argument);
        m_target = nullptr;
        return true;
    }
    if (m_afterJump && target.abandonedFrom) {
        auto here = reinterpret_cast<UWORD>(__builtin_frame_address(0));
        const UWORD from = target.abandonedFrom;
        const UWORD abandoned = from && from < here ? here - from : 0;
        auto* below = static_cast<volatile char*>(__builtin_alloca(abandoned + kRedZone + kSpareStack));
        *below = 0; // keeps the reservation
        m_afterJump(m_argument);
    }
    m_target = nullptr;
    return false;
}

void RecoveryPoint::JumpBack()
{
    // Where this runs: on the thread's stack below the abandoned frames (a raised exception), or on the signal stack,
    // where the faulting code's stack pointer marks their end.
    auto bottom = reinterpret_cast<UWORD>(Thread::Current().Info().thread.tib_pstack);
    auto onStack = [&](UWORD address) {
        return bottom && address >= bottom + kRoomAfterJump && address < reinterpret_cast<UWORD>(m_target);
    };
    auto here = reinterpret_cast<UWORD>(__builtin_frame_address(0));
    m_target->abandonedFrom = onStack(here) ? here : onStack(faultingStackPointer) ? faultingStackPointer : 0;
    if (!m_target->abandonedFrom && m_framesLost)
        m_framesLost(m_argument);

    threadExceptionChain.innermost = m_target->innermost;
    mustCompleteDepth = m_target->sectionDepth;
    faultingStackPointer = m_target->outerFault;
    siglongjmp(m_target->registers, 1);
}

} // namespace platform

APIRET DosRaiseException(EXCEPTIONREPORTRECORD* report)
{
    report->ExceptionAddress = __builtin_return_address(0);
    CONTEXTRECORD context = CallerContext(report->ExceptionAddress, __builtin_frame_address(0));
    if (OfferToAllHandlers(*report, context)) {
        if (!(report->fHandlerFlags & EH_NONCONTINUABLE))
            return NO_ERROR;
        EXCEPTIONREPORTRECORD refusal{.ExceptionNum = XCPT_NONCONTINUABLE_EXCEPTION,
            .fHandlerFlags = EH_NONCONTINUABLE,
            .NestedExceptionReportRecord = report,
            .ExceptionAddress = report->ExceptionAddress};
        OfferToAllHandlers(refusal, context);
    }
    std::abort();
}
