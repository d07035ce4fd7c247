// Where one thread blocks until another wakes it.
#pragma once

#include "platform/kernel/clock.h"
#include "platform/kernel/internal/descriptor.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace platform {

// Counts the moments at which a thread starts or stops blocking, or is woken, for as long as an IdleClock watches for
// the moment when every thread is blocked. Unwatched, a note costs a relaxed load.
class Activity {
public:
    // Call under the lock of the spot whose thread changes, so that whoever inspects the spot afterwards sees the count
    // changed as well.
    static void Note()
    {
        if (s_watchers.load(std::memory_order_relaxed) != 0) [[unlikely]]
            Bump();
    }

    static void Watch() { ++s_watchers; }
    static void Unwatch() { --s_watchers; }
    static std::uint32_t Count() { return s_count.load(); }
    static void AwaitChange(std::uint32_t seen) { s_count.wait(seen); }
    static void Bump()
    {
        ++s_count;
        s_count.notify_all();
    }

private:
    static constinit inline std::atomic<int> s_watchers = 0;
    static constinit inline std::atomic<std::uint32_t> s_count = 0;
};

// A wake-up that comes while the thread is not parked ends its next parking at once.
class ParkingSpot {
public:
    void Wake();

    // False when the deadline has passed. May return early.
    bool Park(Deadline deadline);

    // Also ends when one of the poll events is there on the descriptor, and says whether it is.
    bool ParkOn(int descriptor, short events);

    bool IsOccupied() const;

    // The deadline until which the thread stays blocked unless another thread or the host ends its wait (kNever when
    // there is none), or nothing when it has been woken, has a descriptor ready, or is not blocked at all.
    std::optional<Deadline> BlockedUntil() const;

private:
    enum class State { Away, Parked, Polling };

    bool IsDescriptorReady() const;

    mutable std::mutex m_mutex;
    State m_state = State::Away;
    bool m_isWoken = false;
    Deadline m_deadline = kNever;
    int m_polled = -1;
    short m_polledEvents = 0;
    std::condition_variable m_wakeUp;
    Descriptor m_pollWakeUp; // an eventfd, made for the first ParkOn
};

} // namespace platform
