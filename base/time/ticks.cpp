/*
 * Measures time spans with the millisecond counter, from a start that the caller keeps or from one
 * anchor that the threads share, and splits the high-resolution timer into days down to
 * microseconds.
 */
#include "base/time/ticks.h"

#include "base/time/calendar.h"

#include <atomic>

namespace {

std::atomic<ULONG> anchor = 0;

} // namespace

ULONG RyGetUlongTime()
{
    return platform::MillisecondCount();
}

ULONG RyGetTime(ULONG start)
{
    // Unsigned subtraction survives a wrap: from 0xFFFFFFF0 to 0x10 gives 0x20.
    return RyGetUlongTime() - start;
}

void RySetTimeAnchor()
{
    anchor = RyGetUlongTime();
}

ULONG RyGetTimeAnchor()
{
    return RyGetTime(anchor);
}

APIRET RyQueryUpTime(SUpTime* upTime)
{
    constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;
    ULONG frequency = 0;
    std::uint64_t ticks = 0;
    if (APIRET error = DosTmrQueryFreq(&frequency))
        return error;
    if (APIRET error = DosTmrQueryTime(&ticks))
        return error;

    std::uint64_t seconds = ticks / frequency;
    upTime->days = static_cast<ULONG>(seconds / kSecondsPerDay);
    RySplitSeconds(static_cast<ULONG>(seconds % kSecondsPerDay), &upTime->hours, &upTime->minutes, &upTime->seconds);
    // Only the rest below one second is scaled, so the product fits 64 bits.
    upTime->microseconds = static_cast<ULONG>(ticks % frequency * kMicrosecondsPerSecond / frequency);
    return NO_ERROR;
}
