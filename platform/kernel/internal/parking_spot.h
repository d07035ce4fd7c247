// Where one thread blocks until another wakes it.
#pragma once

#include "platform/kernel/clock.h"
#include "platform/kernel/internal/descriptor.h"

#include <condition_variable>
#include <mutex>

namespace platform {

// A wake-up that comes while the thread is not parked ends its next parking at once.
class ParkingSpot {
public:
    void Wake();

    // False when the deadline has passed. May return early.
    bool Park(Deadline deadline);

    // Also ends when one of the poll events is there on the descriptor, and says whether it is.
    bool ParkOn(int descriptor, short events);

    bool IsOccupied() const;

private:
    enum class State { Away, Parked, Polling };

    mutable std::mutex m_mutex;
    State m_state = State::Away;
    bool m_isWoken = false;
    std::condition_variable m_wakeUp;
    Descriptor m_pollWakeUp; // an eventfd, made for the first ParkOn
};

} // namespace platform
