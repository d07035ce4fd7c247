// The one clock behind every wait, timer and date. Tests can stop it and move it.
#pragma once

#include "platform/kernel/types.h"

#include <chrono>

struct DATETIME {
    UCHAR hours;
    UCHAR minutes;
    UCHAR seconds;
    UCHAR hundredths;
    UCHAR day;
    UCHAR month;
    USHORT year;
    SHORT timezone; // minutes west of UTC
    UCHAR weekday;  // 0 is Sunday
};

// Timeouts are milliseconds.
inline constexpr ULONG SEM_IMMEDIATE_RETURN = 0;
inline constexpr ULONG SEM_INDEFINITE_WAIT = 0xFFFFFFFF;

// Local time.
APIRET DosGetDateTime(DATETIME* dateTime);

// Ticks a second, and ticks since the system started.
APIRET DosTmrQueryFreq(ULONG* frequency);
APIRET DosTmrQueryTime(std::uint64_t* ticks);

namespace platform {

// Time since the system started. It never runs backwards.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;
    static time_point now();
};

using Deadline = Clock::time_point;
inline constexpr Deadline kNever = Deadline::max();

// SEM_INDEFINITE_WAIT gives kNever.
Deadline DeadlineAfter(ULONG milliseconds);

// The value of QSV_MS_COUNT; it wraps.
ULONG MillisecondCount();

// Moves the clock and the date on. Waits whose deadline has passed end.
void AdvanceClock(Clock::duration step);

// Sets the local date and time (weekday and time zone are not read). Waits and timers are not affected.
void SetClockDate(const DATETIME& dateTime);

// While one exists, only AdvanceClock makes time pass.
class StoppedClock {
public:
    StoppedClock();
    ~StoppedClock();
    StoppedClock(const StoppedClock&) = delete;
    StoppedClock& operator=(const StoppedClock&) = delete;
};

} // namespace platform
