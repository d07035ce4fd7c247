// The semaphores between a list's window thread and its data thread.
#pragma once

#include "platform/kernel/dos.h"

#include <mutex>

namespace ovlist {

// Made for the standard lock guards.
class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    HMTX Handle() const { return m_handle; }
    void lock();
    void unlock();

    // A lock that owns nothing when the time ran out.
    std::unique_lock<Mutex> LockWithin(ULONG timeout);

    // Whether a request with this result has left the caller owning the mutex.
    static bool IsGranted(APIRET result) { return result == NO_ERROR || result == ERROR_SEM_OWNER_DIED; }

private:
    HMTX m_handle = NULLHANDLE;
};

// Wakes the one thread that waits for a change of what a mutex guards. Both calls need that mutex, so that no post can
// fall between a check and the wait.
class Signal {
public:
    Signal();
    ~Signal();
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Post();

    // Waits for one slice at most, without the lock, and takes a slice that ran out off the timeout.
    void Wait(std::unique_lock<Mutex>& lock, ULONG& timeout);

private:
    HEV m_event = NULLHANDLE;
    bool m_waiting = false;
};

} // namespace ovlist
