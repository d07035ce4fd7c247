/*
 * Compares the calendar and tick functions with std::chrono, known dates and a clock that stands
 * still until told to move. Dates are numbered in days from 1 January of year 1, and points in
 * time are seconds from the same day. The conversions are run in both directions, including values
 * that lie outside the range or need rounding.
 */
#include "base/system/queries.h"
#include "base/text/string.h"
#include "base/thread/thread.h"
#include "base/time/calendar.h"
#include "base/time/ticks.h"
#include "tests/base/base_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string Shown(double pointInTime)
{
    DATETIME at{};
    RyDoubleToDateTime(pointInTime, &at);
    return RyFormat("%u-%02u-%02u %02u:%02u:%02u.%02u day %u", at.year, at.month, at.day, at.hours, at.minutes,
        at.seconds, at.hundredths, at.weekday);
}

TEST(Calendar, DayNumbersAgreeWithTheStandardCalendar)
{
    using namespace std::chrono;
    constexpr sys_days kDayZero = year(1) / January / 1;
    // Steps of 17 days cover the early centuries quickly; from 700000, in the year 1917, each day
    // is tried.
    for (ULONG number = 0; number <= 800000; number += number < 700000 ? 17 : 1) {
        year_month_day expected = kDayZero + days(number);
        ULONG foundDay = 0, foundMonth = 0, foundYear = 0;
        RyDaysToDate(number, &foundDay, &foundMonth, &foundYear);
        ASSERT_TRUE(year(static_cast<int>(foundYear)) / month(foundMonth) / day(foundDay) == expected) << number;
        ASSERT_EQ(RyGetDays(foundDay, foundMonth, foundYear), number);
        ASSERT_EQ(RyGetDayOfMonth(foundMonth, foundYear), unsigned{(expected.year() / expected.month() / last).day()});
    }
    // Month 13 runs over into January of the next year.
    EXPECT_EQ(RyGetDays(1, 13, 2000), RyGetDays(1, 1, 2001));
}

TEST(Calendar, PointsInTimeConvertBothWays)
{
    DATETIME at{.hours = 13, .minutes = 30, .seconds = 15, .hundredths = 50, .day = 31, .month = 12, .year = 1997};
    // 31 December 1997 is day 729388; times 86400 that is 63019123200, and 13:30:15.50 adds
    // 48615.5.
    EXPECT_EQ(RyDateTimeToDouble(&at), 63019171815.5);

    // The third value rounds up to a full second and carries through to the new year. Negative
    // values and NaN give the first day, infinity the last date that fits.
    const std::pair<double, const char*> cases[] = {
        {63019171815.5, "1997-12-31 13:30:15.50 day 3"},
        {63019171815.07, "1997-12-31 13:30:15.07 day 3"},
        {63019209599.996, "1998-01-01 00:00:00.00 day 4"},
        {-5, "1-01-01 00:00:00.00 day 1"},
        {NAN, "1-01-01 00:00:00.00 day 1"},
        {INFINITY, "65535-12-31 23:59:59.99 day 2"},
    };
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(Shown(point), expected);
}

TEST(Calendar, DurationsSplitAndJoin)
{
    ULONG hours = 0, minutes = 0, seconds = 0;
    // 90061 is 25 * 3600 + 60 + 1; hours are not split into days here, unlike in RySplitMinutes,
    // where 1502 returns 1 day and leaves 1:02.
    RySplitSeconds(90061, &hours, &minutes, &seconds);
    EXPECT_EQ(std::tuple(hours, minutes, seconds), std::tuple(25, 1, 1));
    EXPECT_EQ(RyMakeSeconds(hours, minutes, seconds), 90061u);
    EXPECT_EQ(RySplitMinutes(1502, &hours, &minutes), 1u);
    EXPECT_EQ(std::tuple(hours, minutes), std::tuple(1, 2));
}

TEST(Calendar, FindsEaster)
{
    // Year, day, month. In 1954 and 1981 the plain Gauss formula gives a date one week late; 25
    // April is the latest Easter possible.
    const LONG cases[][3] = {{1997, 30, 3}, {2000, 23, 4}, {2024, 31, 3}, {1954, 18, 4}, {1981, 19, 4}, {1943, 25, 4}};
    // The month is in the upper 16 bits: 30 March is 3 * 65536 + 30 = 196638.
    for (const auto& [year, day, month] : cases)
        EXPECT_EQ(RyQueryOstern(year, nullptr, nullptr), static_cast<ULONG>(month << 16 | day)) << year;
}

TEST(Ticks, FollowTheClock)
{
    using namespace std::chrono;
    platform::StoppedClock clock;
    RySetTimeAnchor();
    platform::AdvanceClock(1234ms);
    EXPECT_EQ(RyGetTimeAnchor(), 1234u);

    auto now = platform::Clock::now().time_since_epoch();
    // Moves to the next whole day first, so the remaining parts are exactly the ones added.
    platform::AdvanceClock(ceil<days>(now) - now + 2h + 3min + 4s + 5ms);
    SUpTime up{};
    ASSERT_EQ(RyQueryUpTime(&up), NO_ERROR);
    EXPECT_EQ(std::tuple(up.days, up.hours, up.minutes, up.seconds, up.microseconds),
        std::tuple(ceil<days>(now).count(), 2, 3, 4, 5000));
}

TEST(Ticks, AProcessorThatTakesNoTimeHasNoSpeedFigure)
{
    const platform::IdleClock clock;
    EXPECT_EQ(RyQueryCpuSpeed(), 0u);
}

} // namespace
