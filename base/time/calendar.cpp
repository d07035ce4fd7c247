#include "base/time/calendar.h"

#include "base/numbers/math.h"

#include <algorithm>
#include <limits>

namespace {

constexpr ULONG kFebruary = 2;
constexpr ULONG kAugust = 8;
constexpr ULONG kDecember = 12;
constexpr ULONG kDaysPerWeek = 7;
constexpr ULONG kDaysPerYear = 365;
constexpr ULONG kDaysPer400Years = 146097;
constexpr USHORT kHundredthsPerSecond = 100;
constexpr ULONG kLastYear = std::numeric_limits<USHORT>::max();

bool IsLeapYear(ULONG year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

ULONG DaysBeforeMonth(ULONG month, ULONG year)
{
    ULONG days = (month - 1) * 30 + (month <= kAugust ? month / 2 : (month + 1) / 2);
    if (month > kFebruary)
        days -= IsLeapYear(year) ? 1 : 2;
    return days;
}

// Wide, so that the search in RyDaysToDate does not wrap near the highest day number.
std::uint64_t DaysBeforeYear(std::uint64_t year)
{
    std::uint64_t past = year - 1;
    return past * kDaysPerYear + past / 4 - past / 100 + past / 400;
}

template <typename T>
void StoreIfWanted(T* result, T value)
{
    if (result)
        *result = value;
}

} // namespace

ULONG RyGetDays(ULONG day, ULONG month, ULONG year)
{
    ULONG daysBeforeYear = year > 0 ? static_cast<ULONG>(DaysBeforeYear(year)) : 0 - kDaysPerYear;
    return daysBeforeYear + DaysBeforeMonth(month, year) + day - 1;
}

ULONG RyGetDaysOfDate(const DATETIME* date)
{
    return RyGetDays(date->day, date->month, date->year);
}

void RyDaysToDate(ULONG dayNumber, ULONG* day, ULONG* month, ULONG* year)
{
    auto foundYear = static_cast<ULONG>(std::uint64_t{dayNumber} * 400 / kDaysPer400Years + 2);
    while (DaysBeforeYear(foundYear) > dayNumber)
        --foundYear;

    auto dayOfYear = static_cast<ULONG>(dayNumber - DaysBeforeYear(foundYear));
    ULONG foundMonth = kDecember;
    while (DaysBeforeMonth(foundMonth, foundYear) > dayOfYear)
        --foundMonth;

    StoreIfWanted(day, dayOfYear - DaysBeforeMonth(foundMonth, foundYear) + 1);
    StoreIfWanted(month, foundMonth);
    StoreIfWanted(year, foundYear);
}

ULONG RyGetDayOfMonth(ULONG month, ULONG year)
{
    return DaysBeforeMonth(month + 1, year) - DaysBeforeMonth(month, year);
}

double RyDateTimeToDouble(const DATETIME* dateTime)
{
    return static_cast<double>(RyGetDaysOfDate(dateTime)) * kSecondsPerDay
        + RyMakeSeconds(dateTime->hours, dateTime->minutes, dateTime->seconds)
        + static_cast<double>(dateTime->hundredths) / kHundredthsPerSecond;
}

void RyDoubleToDateTime(double pointInTime, DATETIME* dateTime)
{
    double last = static_cast<double>(DaysBeforeYear(kLastYear + 1)) * kSecondsPerDay * kHundredthsPerSecond - 1;
    double rest = pointInTime > 0 ? std::min(pointInTime * kHundredthsPerSecond, last) : 0;
    dateTime->hundredths = static_cast<UCHAR>(RySplitKomma(&rest, kHundredthsPerSecond));
    dateTime->seconds = static_cast<UCHAR>(RySplitKomma(&rest, kSecondsPerMinute));
    dateTime->minutes = static_cast<UCHAR>(RySplitKomma(&rest, kMinutesPerHour));
    dateTime->hours = static_cast<UCHAR>(RySplitKomma(&rest, kHoursPerDay));

    auto dayNumber = static_cast<ULONG>(rest);
    ULONG day = 0;
    ULONG month = 0;
    ULONG year = 0;
    RyDaysToDate(dayNumber, &day, &month, &year);
    dateTime->day = static_cast<UCHAR>(day);
    dateTime->month = static_cast<UCHAR>(month);
    dateTime->year = static_cast<USHORT>(year);
    // Day 0 is a Monday, and weekday 0 a Sunday.
    dateTime->weekday = static_cast<UCHAR>((dayNumber + 1) % kDaysPerWeek);
}

ULONG RySplitSeconds(ULONG total, ULONG* hours, ULONG* minutes, ULONG* seconds)
{
    StoreIfWanted(hours, total / kSecondsPerHour);
    StoreIfWanted(minutes, total / kSecondsPerMinute % kMinutesPerHour);
    StoreIfWanted(seconds, total % kSecondsPerMinute);
    return 0;
}

ULONG RySplitMinutes(ULONG total, ULONG* hours, ULONG* minutes)
{
    StoreIfWanted(hours, total / kMinutesPerHour % kHoursPerDay);
    StoreIfWanted(minutes, total % kMinutesPerHour);
    return total / (kMinutesPerHour * kHoursPerDay);
}

ULONG RyMakeMinutes(ULONG hours, ULONG minutes)
{
    return hours * kMinutesPerHour + minutes;
}

ULONG RyMakeSeconds(ULONG hours, ULONG minutes, ULONG seconds)
{
    return RyMakeMinutes(hours, minutes) * kSecondsPerMinute + seconds;
}

// The Gregorian computus: the Sunday after the first full moon of spring, counted from 21 March.
ULONG RyQueryOstern(LONG year, LONG* day, LONG* month)
{
    LONG golden = year % 19;
    LONG century = year / 100;
    LONG epact = (19 * golden + century - year / 400 - (century - (century - 17) / 25) / 3 + 15) % 30;
    LONG fullMoon = epact < 28 ? epact : epact - (1 - 29 / (epact + 1) * ((21 - golden) / 11));
    LONG weekday = (year + year / 4 + fullMoon + year / 400 - century + 2) % 7;
    LONG sundayBefore = fullMoon - weekday;
    LONG easterMonth = 3 + (sundayBefore + 40) / 44;
    LONG easterDay = sundayBefore + 28 - 31 * (easterMonth / 4);
    StoreIfWanted(day, easterDay);
    StoreIfWanted(month, easterMonth);
    return MAKEULONG(static_cast<USHORT>(easterDay), static_cast<USHORT>(easterMonth));
}
