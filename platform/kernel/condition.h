// The condition variable through which everything in the platform layer blocks. Unlike the standard one it follows the
// movable clock, and a kill takes effect in it.
#pragma once

#include "platform/kernel/clock.h"

#include <mutex>

namespace platform {

class Thread;

class Condition {
public:
    // Call after changing the state under the waiters' lock; that lock may still be held.
    void NotifyAll();

    // Waits, with `lock` (anything with lock() and unlock()) released meanwhile, until `isReady()` or the deadline, and
    // returns the last `isReady()`. A kill, even one requested earlier, runs the thread's exception handlers with the
    // lock released, takes the lock again and throws ThreadTermination.
    template <typename Lock, typename Predicate>
    bool WaitUntil(Lock& lock, Deadline deadline, Predicate isReady)
    {
        while (IsInterruptionDue() || !isReady()) {
            if (!WaitOnce(lock, deadline))
                return isReady();
        }
        return true;
    }

    template <typename Lock, typename Predicate>
    void Wait(Lock& lock, Predicate isReady)
    {
        WaitUntil(lock, kNever, isReady);
    }

    // One round of the above: false when the deadline has passed. It may return true without a notification.
    template <typename Lock>
    bool WaitOnce(Lock& lock, Deadline deadline)
    {
        Waiter waiter;
        Enlist(waiter);
        lock.unlock();
        Outcome outcome = Block(waiter, deadline);
        lock.lock();
        return Conclude(outcome);
    }

private:
    enum class Outcome { Woken, TimedOut, Killed };
    struct Waiter {
        Thread* thread = nullptr;
        Waiter* next = nullptr;
    };

    static bool IsInterruptionDue();
    void Enlist(Waiter& waiter);
    void Delist(Waiter& waiter);
    Outcome Block(Waiter& waiter, Deadline deadline);
    static bool Conclude(Outcome outcome);

    std::mutex m_mutex;
    Waiter* m_waiters = nullptr;
};

} // namespace platform
