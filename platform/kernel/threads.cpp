/*
 * Carries out the thread calls on Thread objects, which are found by id and held by shared pointer
 * while in use. Priorities are stored there in full, but the host's scheduler hears just of a
 * change of class. A critical section is one mutex semaphore shared by the whole process, and
 * must-complete sections are counted in a depth.
 */
#include "platform/kernel/threads.h"

#include "platform/kernel/internal/results.h"
#include "platform/kernel/internal/thread.h"
#include "platform/kernel/semaphores.h"

#include <algorithm>
#include <sched.h>

using namespace platform;

namespace {

constexpr LONG kHighestPriorityLevel = 31;

// The static makes the mutex at the first call, and just once even when several threads arrive
// together.
HMTX CriticalSection()
{
    static const HMTX section = [] {
        HMTX mutex = NULLHANDLE;
        DosCreateMutexSem(nullptr, &mutex, 0, false);
        return mutex;
    }();
    return section;
}

// The batch policy is the lowest from which an unprivileged thread can come back.
void ApplyPriorityClass(const Thread& thread, ULONG priorityClass)
{
    sched_param parameters{};
    // A host id of 0 is skipped, because sched_setscheduler would apply it to the calling thread.
    if (pid_t hostId = thread.HostId())
        sched_setscheduler(hostId, priorityClass == PRTYC_IDLETIME ? SCHED_BATCH : SCHED_OTHER, &parameters);
}

} // namespace

APIRET DosCreateThread(TID* id, PFNTHREAD function, UWORD argument, ULONG flags, ULONG stackSize)
{
    if (!function || flags != CREATE_READY)
        return ERROR_INVALID_PARAMETER;
    return Thread::Start(id, Thread::Origin::Program, stackSize, [function, argument] { function(argument); });
}

APIRET DosKillThread(TID id)
{
    std::shared_ptr<Thread> thread = Thread::Find(id);
    if (!thread)
        return ERROR_INVALID_THREADID;
    if (!thread->CanBeKilled())
        return ERROR_ACCESS_DENIED;
    thread->RequestKill();
    return NO_ERROR;
}

APIRET DosWaitThread(const TID* id, ULONG option)
{
    TID awaited = *id;
    // A thread that waited for itself would never return.
    if (awaited == CurrentThreadId() || !Thread::Find(awaited))
        return ERROR_INVALID_THREADID;
    return option == DCWW_NOWAIT ? ERROR_THREAD_NOT_TERMINATED : WaitForThreadEnd(awaited, kNever);
}

APIRET DosSleep(ULONG milliseconds)
{
    Thread& thread = Thread::Current();
    // Fixed once before the loop, so being woken early does not lengthen the sleep. The loop body
    // runs at least once, which lets even a sleep of 0 be interrupted.
    Deadline deadline = DeadlineAfter(milliseconds);
    if (milliseconds == 0)
        sched_yield();
    do
        thread.AllowInterruption();
    while (thread.Spot().Park(deadline));
    return NO_ERROR;
}

APIRET DosSetPriority(ULONG scope, ULONG priorityClass, LONG delta, TID id)
{
    if (scope != PRTYS_THREAD || priorityClass > PRTYC_REGULAR || delta < -kHighestPriorityLevel
        || delta > kHighestPriorityLevel)
        return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Thread> thread = Thread::Find(id ? id : CurrentThreadId());
    if (!thread)
        return ERROR_INVALID_THREADID;

    // The class is in the high byte and the level in the low one. With PRTYC_NOCHANGE the delta
    // counts from the old level: 0x0205 and +3 give 0x0208, and -10 is clamped to 0x0200. With a
    // class given it counts from 0.
    ULONG previous = thread->Priority();
    ULONG previousClass = previous >> 8;
    if (priorityClass == PRTYC_NOCHANGE) {
        priorityClass = previousClass;
        delta += static_cast<BYTE>(previous);
    }
    thread->Priority() = priorityClass << 8 | std::clamp(delta, 0, kHighestPriorityLevel);
    if (priorityClass != previousClass)
        ApplyPriorityClass(*thread, priorityClass);
    return NO_ERROR;
}

APIRET DosEnterMustComplete(ULONG* nesting)
{
    StoreIfWanted(nesting, ++mustCompleteDepth);
    return NO_ERROR;
}

APIRET DosExitMustComplete(ULONG* nesting)
{
    // Keeps the depth from falling below 0 when there are more exits than enters.
    if (mustCompleteDepth == 0)
        return ERROR_ALREADY_RESET;
    StoreIfWanted(nesting, --mustCompleteDepth);
    return NO_ERROR;
}

APIRET DosEnterCritSec()
{
    // Holds back just those threads that enter too; the others run on. If the last owner ended
    // inside, the request reports that but still gets the mutex, so NO_ERROR is true here.
    DosRequestMutexSem(CriticalSection(), SEM_INDEFINITE_WAIT);
    return NO_ERROR;
}

APIRET DosExitCritSec()
{
    return DosReleaseMutexSem(CriticalSection());
}

namespace platform {

TID CurrentThreadId()
{
    return Thread::Current().Id();
}

APIRET WaitForThreadEnd(TID id, Deadline deadline)
{
    return Thread::WaitForEnd(id, deadline) ? NO_ERROR : ERROR_THREAD_NOT_TERMINATED;
}

void AtThreadEnd(std::function<void()> hook)
{
    Thread::Current().AddEndHook(std::move(hook));
}

// The answer may be out of date on return, as the thread runs on; an unknown id gives false.
bool IsThreadWaiting(TID id)
{
    std::shared_ptr<Thread> thread = Thread::Find(id);
    return thread && thread->Spot().IsOccupied();
}

} // namespace platform
