/*
 * Blocks a thread either on a condition variable (Park) or in poll (ParkOn), and lets Wake end
 * both. The state, set under the mutex before blocking, tells Wake which means to use, and the
 * woken flag keeps a wake-up that comes too early. IsOccupied and BlockedUntil inspect the same
 * state from other threads.
 */
#include "platform/kernel/internal/parking_spot.h"

#include "platform/kernel/internal/host_time.h"

#include <poll.h>
#include <sys/eventfd.h>

namespace platform {

void ParkingSpot::Wake()
{
    std::lock_guard lock(m_mutex);
    // Wake-ups do not add up: until the thread has taken the first, further ones change nothing.
    if (std::exchange(m_isWoken, true))
        return;
    Activity::Note();
    if (m_state == State::Parked)
        m_wakeUp.notify_one();
    else if (m_state == State::Polling)
        eventfd_write(m_pollWakeUp.Get(), 1);
}

bool ParkingSpot::Park(Deadline deadline)
{
    std::unique_lock lock(m_mutex);
    std::optional<Clock::duration> limit = HostTimeUntil(deadline);
    // Returns before the flag is touched, so a pending wake-up stays for the next parking.
    if (limit == Clock::duration::zero())
        return false;

    auto isWoken = [this] { return m_isWoken; };
    m_state = State::Parked;
    m_deadline = deadline;
    Activity::Note();
    if (limit)
        m_wakeUp.wait_for(lock, *limit, isWoken);
    else
        m_wakeUp.wait(lock, isWoken);
    m_state = State::Away;
    m_isWoken = false;
    Activity::Note();
    // Also true when the host wait ran out; the next call then finds the deadline passed and
    // answers false.
    return true;
}

bool ParkingSpot::ParkOn(int descriptor, short events)
{
    std::unique_lock lock(m_mutex);
    if (std::exchange(m_isWoken, false))
        return false;
    if (!m_pollWakeUp.IsOpen())
        m_pollWakeUp = Descriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    pollfd watched[] = {{descriptor, events}, {m_pollWakeUp.Get(), POLLIN}};

    m_state = State::Polling;
    m_polled = descriptor;
    m_polledEvents = events;
    Activity::Note();
    // Wake needs the mutex, so it must be free during the poll. A wake-up from here on finds
    // Polling and writes to the eventfd, which ends the poll even if it has not begun yet.
    lock.unlock();
    poll(watched, std::size(watched), -1);
    lock.lock();
    m_state = State::Away;
    Activity::Note();

    // The flag was cleared before polling, so if it is set now, Wake has also written to the
    // eventfd. Without this read the next poll would end at once.
    if (eventfd_t count = 0; std::exchange(m_isWoken, false))
        eventfd_read(m_pollWakeUp.Get(), &count);
    return watched[0].revents != 0;
}

bool ParkingSpot::IsOccupied() const
{
    std::lock_guard lock(m_mutex);
    return m_state != State::Away && !m_isWoken;
}

std::optional<Deadline> ParkingSpot::BlockedUntil() const
{
    std::lock_guard lock(m_mutex);
    if (m_isWoken || m_state == State::Away)
        return std::nullopt;
    if (m_state == State::Polling)
        return IsDescriptorReady() ? std::nullopt : std::optional(kNever);
    return m_deadline;
}

// What has been written into the descriptor stays there until the polling thread, which holds it open, has woken.
bool ParkingSpot::IsDescriptorReady() const
{
    pollfd watched{m_polled, m_polledEvents};
    return poll(&watched, 1, 0) != 0;
}

} // namespace platform
