#include "base/thread/thread.h"

#include "base/system/tones.h"
#include "base/thread/cleanup.h"
#include "base/trap/guarded_call.h"

#include <algorithm>

namespace {

// How long RyWaitThread waits between two calls of `meanwhile`.
constexpr ULONG kWaitSlice = 10;

// Lives on the creator's stack. The new thread waits for the mutex until the creator has stored its id, and the
// creator waits for the event until the new thread has taken the start block.
struct Handshake {
    explicit Handshake(RyThreadStart& block)
        : start(block)
    {
        DosCreateMutexSem(nullptr, &blockMutex, 0, false);
        DosCreateEventSem(nullptr, &startEvent, 0, false);
    }

    ~Handshake()
    {
        DosCloseEventSem(startEvent);
        DosCloseMutexSem(blockMutex);
    }

    RyThreadStart& start;
    HMTX blockMutex = NULLHANDLE;
    HEV startEvent = NULLHANDLE;
};

RyThreadStart TakeStartBlock(Handshake& handshake)
{
    platform::MustComplete section;
    DosRequestMutexSem(handshake.blockMutex, SEM_INDEFINITE_WAIT);
    RyThreadStart start = std::move(handshake.start);
    DosReleaseMutexSem(handshake.blockMutex);
    DosPostEventSem(handshake.startEvent);
    return start;
}

// The outermost exception record of a thread. Its handler runs the clean-up list while the stack is intact; its
// destructor announces the end only after the stack has unwound, so that whoever watches may free what the thread used.
class ThreadRecord : private EXCEPTIONREGISTRATIONRECORD {
public:
    explicit ThreadRecord(RyThreadStart start)
        : m_start(std::move(start))
    {
        RySetThreadHandler();
    }

    ~ThreadRecord()
    {
        DosUnsetExceptionHandler(this);
        platform::MustComplete section;
        RyEnterThreadCleanup();
        RyCallGuarded(RyThreadRecordTrap, [this] { RyFreeThreadRecord(); });
        RyLeaveThreadCleanup();
    }

    const RyThreadStart& Start() const { return m_start; }

private:
    void RySetThreadHandler()
    {
        ExceptionHandler = RyThreadTermHandler;
        DosSetExceptionHandler(this);
    }

    static ULONG RyThreadRecordTrap(const EXCEPTIONREPORTRECORD*, UWORD call, UWORD)
    {
        RyBeep(kThreadTrapTune);
        RyLeaveGuardedCall(call);
    }

    static ULONG RyThreadTermHandler(
        EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* record, CONTEXTRECORD*, void*)
    {
        if (report->ExceptionNum == XCPT_PROCESS_TERMINATE || report->ExceptionNum == XCPT_ASYNC_PROCESS_TERMINATE) {
            static_cast<ThreadRecord*>(record)->m_flag = kCleanupThreadEnd;
            RyEnterThreadCleanup();
            RyRunThreadCleanup({}, kCleanupThreadEnd);
            RyLeaveThreadCleanup();
        }
        return XCPT_CONTINUE_SEARCH;
    }

    void RyFreeThreadRecord() const
    {
        // The variable may already hold the id of a successor.
        if (TID own = RyGetThreadID(); m_start.idVariable)
            m_start.idVariable->compare_exchange_strong(own, 0);
        if (m_start.ended)
            m_start.ended(RyGetThreadID(), m_flag);
    }

    RyThreadStart m_start;
    ULONG m_flag = kCleanupScopeEnd;
};

void _RyThread(UWORD handshake)
{
    ThreadRecord record(TakeStartBlock(*reinterpret_cast<Handshake*>(handshake)));
    CRyTrapFrame frame(record.Start().frameName);
    record.Start().function();
    DosExit(EXIT_THREAD, 0);
}

} // namespace

TID RyStartThread(RyThreadStart start)
{
    CRyTrapFrame frame("RyCreateThread");
    platform::MustComplete section;
    Handshake handshake(start);
    DosRequestMutexSem(handshake.blockMutex, SEM_INDEFINITE_WAIT);

    TID thread = 0;
    bool created = DosCreateThread(&thread, _RyThread, ToWord(&handshake), CREATE_READY, start.stackSize) == NO_ERROR;
    if (created && start.idVariable)
        *start.idVariable = thread;
    if (created && start.started)
        start.started(thread);
    DosReleaseMutexSem(handshake.blockMutex);
    if (!created)
        return 0;

    DosWaitEventSem(handshake.startEvent, SEM_INDEFINITE_WAIT);
    return thread;
}

APIRET RyKillAndWait(TID thread, LONG timeout, const std::function<void()>& meanwhile)
{
    CRyTrapFrame frame("RyKillThread");
    APIRET result = DosKillThread(thread);
    if (result != NO_ERROR && result != ERROR_THREAD_NOT_TERMINATED)
        return result;
    return timeout == 0 ? DosWaitThread(&thread, DCWW_NOWAIT) : RyWaitThread(thread, timeout, meanwhile);
}

APIRET RyKillThreadNoMsg(TID thread, LONG timeout)
{
    return RyKillAndWait(thread, timeout, {});
}

APIRET RyWaitThread(TID thread, LONG timeout, const std::function<void()>& meanwhile)
{
    platform::Deadline deadline = timeout < 0 ? platform::kNever : platform::DeadlineAfter(static_cast<ULONG>(timeout));
    while (meanwhile && platform::Clock::now() < deadline) {
        meanwhile();
        if (platform::WaitForThreadEnd(thread, std::min(deadline, platform::DeadlineAfter(kWaitSlice))) == NO_ERROR)
            return NO_ERROR;
    }
    return platform::WaitForThreadEnd(thread, deadline);
}

TID RyGetThreadID()
{
    return platform::CurrentThreadId();
}

void RySignalIdle(HEV event)
{
    DosSetPriority(PRTYS_THREAD, PRTYC_IDLETIME, 0, 0);
    DosSleep(0);
    DosPostEventSem(event);
}
