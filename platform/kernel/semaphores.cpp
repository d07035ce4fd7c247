/*
 * Implements mutex and event semaphores as objects in two handle tables under one lock. Calls that
 * do not wait mostly go through With, which locks, finds the semaphore and runs a short operation
 * on it. The two waiting calls lock for themselves, because Await must let go of the lock while
 * the thread sleeps. A wait ends when its condition holds, at the timeout or on close, so the
 * waiter checks afterwards which it was. It holds a shared pointer meanwhile, as a close drops the
 * table's own.
 */
#include "platform/kernel/semaphores.h"

#include "platform/kernel/condition.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"
#include "platform/kernel/internal/mutex_owners.h"
#include "platform/kernel/internal/results.h"
#include "platform/kernel/threads.h"

#include <unistd.h>
#include <utility>

using namespace platform;

namespace {

struct Semaphore {
    // Set once the handle has left the table, so it matters just to threads that were already
    // waiting.
    bool isClosed = false;
    Condition changed;
};

// Between calls, owner is 0 exactly when requests is 0.
struct Mutex : Semaphore {
    bool IsFreeFor(TID thread) const { return owner == 0 || owner == thread; }

    // The caller has checked IsFreeFor and holds the lock, or is alone in knowing the mutex. The
    // exchange reports a dead owner once: the first taker gets ERROR_SEM_OWNER_DIED, its next
    // nested request NO_ERROR.
    APIRET Take(TID thread)
    {
        owner = thread;
        ++requests;
        return std::exchange(isAbandoned, false) ? ERROR_SEM_OWNER_DIED : NO_ERROR;
    }

    // Wakes all waiters, but each tests IsFreeFor again under the lock: the first one takes the
    // mutex and the others wait on.
    void Free()
    {
        owner = 0;
        requests = 0;
        changed.NotifyAll();
    }

    TID owner = 0;
    ULONG requests = 0;
    // Starts at 1 for the creator; DosOpenMutexSem adds one and DosCloseMutexSem takes one off.
    ULONG uses = 1;
    bool isAbandoned = false;
};

struct Event : Semaphore {
    ULONG postsSinceReset = 0;
    std::uint64_t postsEver = 0; // lets a waiter see a post that was reset before it woke
};

// The one lock guards the tables and every semaphore in them.
struct Semaphores {
    std::mutex lock;
    // The ranges do not overlap, so an event handle passed to a mutex call is not found.
    HandleTable<Mutex> mutexes{0x4000'0001, 0x4FFF'FFFF};
    HandleTable<Event> events{0x5000'0001, 0x5FFF'FFFF};
};

Semaphores& All()
{
    return Immortal<Semaphores>();
}

// The operation runs with the lock held and must not take it again: it may call Close, which does
// not lock, but not Add, which does.
template <typename T, typename Operation>
APIRET With(HandleTable<T>& table, LHANDLE handle, Operation operation)
{
    std::lock_guard lock(All().lock);
    T* semaphore = table.Find(handle);
    return semaphore ? operation(*semaphore) : ERROR_INVALID_HANDLE;
}

template <typename T>
APIRET Add(HandleTable<T>& table, std::shared_ptr<T> semaphore, LHANDLE* handle)
{
    std::lock_guard lock(All().lock);
    *handle = table.Add(std::move(semaphore));
    return *handle ? NO_ERROR : ERROR_NOT_ENOUGH_MEMORY;
}

// The caller holds the lock. The local pointer keeps the semaphore alive after its removal until
// the waiters have been notified.
template <typename T>
APIRET Close(HandleTable<T>& table, LHANDLE handle)
{
    std::shared_ptr<T> semaphore = table.Remove(handle);
    if (!semaphore)
        return ERROR_INVALID_HANDLE;
    semaphore->isClosed = true;
    semaphore->changed.NotifyAll();
    return NO_ERROR;
}

// False at the timeout. Closing the semaphore ends the wait too.
template <typename Predicate>
bool Await(std::unique_lock<std::mutex>& lock, Semaphore& semaphore, ULONG timeout, Predicate isReady)
{
    return semaphore.changed.WaitUntil(lock, DeadlineAfter(timeout), [&] { return semaphore.isClosed || isReady(); });
}

} // namespace

void platform::AbandonMutexesOf(TID owner)
{
    std::lock_guard lock(All().lock);
    for (const auto& [handle, mutex] : All().mutexes) {
        if (mutex->owner == owner) {
            mutex->isAbandoned = true;
            // Drops nested requests at once, however many the ended thread had made.
            mutex->Free();
        }
    }
}

APIRET DosCreateMutexSem(const char* name, HMTX* handle, ULONG attributes, bool owned)
{
    if (name || attributes || !handle)
        return ERROR_INVALID_PARAMETER;
    auto mutex = std::make_shared<Mutex>();
    if (owned)
        mutex->Take(CurrentThreadId());
    return Add(All().mutexes, std::move(mutex), handle);
}

APIRET DosOpenMutexSem(const char* name, const HMTX* handle)
{
    if (name || !handle)
        return ERROR_INVALID_PARAMETER;
    return With(All().mutexes, *handle, [](Mutex& mutex) {
        ++mutex.uses;
        return NO_ERROR;
    });
}

APIRET DosCloseMutexSem(HMTX handle)
{
    TID self = CurrentThreadId();
    return With(All().mutexes, handle, [&](Mutex& mutex) {
        // At the last use a refusal leaves the count at 1, so the close can be tried again.
        // Earlier closes just count down, whoever owns the mutex.
        if (mutex.uses == 1)
            return mutex.IsFreeFor(self) ? Close(All().mutexes, handle) : ERROR_SEM_BUSY;
        --mutex.uses;
        return NO_ERROR;
    });
}

APIRET DosRequestMutexSem(HMTX handle, ULONG timeout)
{
    TID self = CurrentThreadId();
    std::unique_lock lock(All().lock);
    Mutex* mutex = All().mutexes.Find(handle);
    if (!mutex)
        return ERROR_INVALID_HANDLE;
    if (mutex->IsFreeFor(self))
        return mutex->Take(self);

    // Needed from here on, because the wait gives up the lock and another thread may then close
    // the handle.
    std::shared_ptr<Mutex> keptAlive = All().mutexes.Share(handle);
    if (!Await(lock, *mutex, timeout, [&] { return mutex->IsFreeFor(self); }))
        return ERROR_TIMEOUT;
    return mutex->isClosed ? ERROR_INVALID_HANDLE : mutex->Take(self);
}

APIRET DosReleaseMutexSem(HMTX handle)
{
    TID self = CurrentThreadId();
    return With(All().mutexes, handle, [self](Mutex& mutex) {
        if (mutex.owner != self)
            return ERROR_NOT_OWNER;
        if (--mutex.requests == 0)
            mutex.Free();
        return NO_ERROR;
    });
}

APIRET DosQueryMutexSem(HMTX handle, PID* ownerProcess, TID* ownerThread, ULONG* requestCount)
{
    return With(All().mutexes, handle, [&](const Mutex& mutex) {
        StoreIfWanted(ownerProcess, mutex.owner ? getpid() : 0);
        StoreIfWanted(ownerThread, mutex.owner);
        StoreIfWanted(requestCount, mutex.requests);
        return mutex.isAbandoned ? ERROR_SEM_OWNER_DIED : NO_ERROR;
    });
}

APIRET DosCreateEventSem(const char* name, HEV* handle, ULONG attributes, bool posted)
{
    if (name || attributes || !handle)
        return ERROR_INVALID_PARAMETER;
    auto event = std::make_shared<Event>();
    event->postsSinceReset = posted;
    return Add(All().events, std::move(event), handle);
}

APIRET DosCloseEventSem(HEV handle)
{
    std::lock_guard lock(All().lock);
    return Close(All().events, handle);
}

APIRET DosPostEventSem(HEV handle)
{
    return With(All().events, handle, [](Event& event) {
        ++event.postsEver;
        event.changed.NotifyAll();
        // The old count decides: the first post after a reset gives NO_ERROR, the second
        // ERROR_ALREADY_POSTED, and both are counted.
        return event.postsSinceReset++ ? ERROR_ALREADY_POSTED : NO_ERROR;
    });
}

APIRET DosResetEventSem(HEV handle, ULONG* postCount)
{
    return With(All().events, handle, [postCount](Event& event) {
        StoreIfWanted(postCount, event.postsSinceReset);
        return std::exchange(event.postsSinceReset, 0) ? NO_ERROR : ERROR_ALREADY_RESET;
    });
}

APIRET DosWaitEventSem(HEV handle, ULONG timeout)
{
    std::unique_lock lock(All().lock);
    std::shared_ptr<Event> event = All().events.Share(handle);
    if (!event)
        return ERROR_INVALID_HANDLE;

    // Remembers the count at the start of the wait. If it was 4, a post followed at once by a
    // reset leaves postsSinceReset at 0 but postsEver at 5, and the waiter still gets through.
    auto isPosted = [&event, before = event->postsEver] {
        return event->postsSinceReset || event->postsEver != before;
    };
    if (!Await(lock, *event, timeout, isPosted))
        return ERROR_TIMEOUT;
    // Asks again because a close ends the wait too; an event that was posted and then closed still
    // counts as posted.
    return isPosted() ? NO_ERROR : ERROR_INVALID_HANDLE;
}
