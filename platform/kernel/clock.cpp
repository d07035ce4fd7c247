#include "platform/kernel/clock.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/internal/host_time.h"
#include "platform/kernel/internal/thread.h"

#include <ctime>
#include <mutex>

using namespace std::chrono;
using namespace platform;

namespace {

constexpr ULONG kTicksPerSecond = 1'000'000;
constexpr int kFirstHostYear = 1900;
using Hundredths = duration<std::int64_t, std::centi>;

// The clock shows the host's reading, or the one at which it was stopped, plus a shift.
struct ClockState {
    Clock::duration Uptime() const { return (stops ? stoppedUptime : HostUptime()) + uptimeShift; }
    Clock::duration Date() const { return (stops ? stoppedDate : HostDate()) + dateShift; }
    static Clock::duration HostUptime() { return steady_clock::now().time_since_epoch(); }
    static Clock::duration HostDate() { return system_clock::now().time_since_epoch(); }

    std::mutex mutex;
    int stops = 0;
    Clock::duration stoppedUptime{};
    Clock::duration stoppedDate{};
    Clock::duration uptimeShift{};
    Clock::duration dateShift{};
};
constinit ClockState state;

// Waiting threads then work out anew how long they have to wait.
template <typename Change>
void ChangeClock(Change change)
{
    {
        std::lock_guard lock(state.mutex);
        change();
    }
    Thread::WakeAll();
}

} // namespace

namespace platform {

Clock::time_point Clock::now()
{
    std::lock_guard lock(state.mutex);
    return time_point(state.Uptime());
}

Clock::duration TimeSinceEpoch()
{
    std::lock_guard lock(state.mutex);
    return state.Date();
}

std::optional<Clock::duration> HostTimeUntil(Deadline deadline)
{
    if (deadline == kNever)
        return std::nullopt;
    std::lock_guard lock(state.mutex);
    Clock::time_point now(state.Uptime());
    if (deadline <= now)
        return Clock::duration::zero();
    return state.stops ? std::nullopt : std::optional(deadline - now);
}

Deadline DeadlineAfter(ULONG timeout)
{
    return timeout == SEM_INDEFINITE_WAIT ? kNever : Clock::now() + milliseconds(timeout);
}

ULONG MillisecondCount()
{
    return static_cast<ULONG>(duration_cast<milliseconds>(Clock::now().time_since_epoch()).count());
}

void AdvanceClock(Clock::duration step)
{
    ChangeClock([step] {
        state.uptimeShift += step;
        state.dateShift += step;
    });
}

void SetClockDate(const DATETIME& dateTime)
{
    std::tm local{.tm_sec = dateTime.seconds,
        .tm_min = dateTime.minutes,
        .tm_hour = dateTime.hours,
        .tm_mday = dateTime.day,
        .tm_mon = dateTime.month - 1,
        .tm_year = dateTime.year - kFirstHostYear,
        .tm_isdst = -1};
    Clock::duration date = seconds(std::mktime(&local)) + Hundredths(dateTime.hundredths);
    std::lock_guard lock(state.mutex);
    state.dateShift += date - state.Date();
}

StoppedClock::StoppedClock()
{
    ChangeClock([] {
        if (state.stops++ > 0)
            return;
        state.stoppedUptime = ClockState::HostUptime();
        state.stoppedDate = ClockState::HostDate();
    });
}

StoppedClock::~StoppedClock()
{
    ChangeClock([] {
        if (--state.stops > 0)
            return;
        state.uptimeShift -= ClockState::HostUptime() - state.stoppedUptime;
        state.dateShift -= ClockState::HostDate() - state.stoppedDate;
    });
}

} // namespace platform

APIRET DosGetDateTime(DATETIME* dateTime)
{
    Clock::duration date = TimeSinceEpoch();
    std::time_t wholeSeconds = floor<seconds>(date).count();
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    *dateTime = {.hours = static_cast<UCHAR>(local.tm_hour),
        .minutes = static_cast<UCHAR>(local.tm_min),
        .seconds = static_cast<UCHAR>(local.tm_sec),
        .hundredths = static_cast<UCHAR>(floor<Hundredths>(date - seconds(wholeSeconds)).count()),
        .day = static_cast<UCHAR>(local.tm_mday),
        .month = static_cast<UCHAR>(local.tm_mon + 1),
        .year = static_cast<USHORT>(local.tm_year + kFirstHostYear),
        .timezone = static_cast<SHORT>(-local.tm_gmtoff / 60),
        .weekday = static_cast<UCHAR>(local.tm_wday)};
    return NO_ERROR;
}

APIRET DosTmrQueryFreq(ULONG* frequency)
{
    *frequency = kTicksPerSecond;
    return NO_ERROR;
}

APIRET DosTmrQueryTime(std::uint64_t* ticks)
{
    using Ticks = duration<std::uint64_t, std::ratio<1, kTicksPerSecond>>;
    *ticks = duration_cast<Ticks>(Clock::now().time_since_epoch()).count();
    return NO_ERROR;
}
