// The one clock behind every wait, timer and date. Tests can stop it and move it.
#pragma once

#include "platform/kernel/types.h"

#include <chrono>
#include <memory>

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

// For tests: while one exists, the clock is stopped, and it moves on by itself only when every thread that the layer
// knows is blocked in one of the layer's waits, and then straight to the earliest deadline among them. So no test
// depends on how fast its threads are scheduled. A thread in foreign code counts as running and holds the clock; a
// thread that has never used the layer is not known and holds nothing, so a test lets such a thread use the layer
// before it relies on it (the one that makes the clock becomes known here). When every thread waits without a
// deadline, the clock stays where it is.
class IdleClock {
public:
    IdleClock();
    ~IdleClock();
    IdleClock(const IdleClock&) = delete;
    IdleClock& operator=(const IdleClock&) = delete;

private:
    struct Mover;

    StoppedClock m_stopped;
    std::unique_ptr<Mover> m_mover;
};

} // namespace platform
