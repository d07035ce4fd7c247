// Calendar arithmetic. A day number counts the days of the Gregorian calendar from 1 January of year 1 (day 0); a
// point in time counts the seconds from the start of that day, with hundredths as the fraction.
#pragma once

#include "platform/kernel/dos.h"

inline constexpr ULONG kSecondsPerMinute = 60;
inline constexpr ULONG kMinutesPerHour = 60;
inline constexpr ULONG kHoursPerDay = 24;
inline constexpr ULONG kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
inline constexpr ULONG kSecondsPerDay = kSecondsPerHour * kHoursPerDay;

// Month 13 is January of the next year.
ULONG RyGetDays(ULONG day, ULONG month, ULONG year);
ULONG RyGetDaysOfDate(const DATETIME* date);

// Here and below, a result that is not wanted may be null.
void RyDaysToDate(ULONG dayNumber, ULONG* day, ULONG* month, ULONG* year);

// The number of days in the month.
ULONG RyGetDayOfMonth(ULONG month, ULONG year);

double RyDateTimeToDouble(const DATETIME* dateTime);
// Leaves the time zone alone. NaN and points outside the years 1 to 65535 give the first or the last moment of them.
void RyDoubleToDateTime(double pointInTime, DATETIME* dateTime);

// The hours are not reduced to a day. Returns 0.
ULONG RySplitSeconds(ULONG total, ULONG* hours, ULONG* minutes, ULONG* seconds);
// Returns the whole days.
ULONG RySplitMinutes(ULONG total, ULONG* hours, ULONG* minutes);
ULONG RyMakeMinutes(ULONG hours, ULONG minutes);
ULONG RyMakeSeconds(ULONG hours, ULONG minutes, ULONG seconds);

// Easter Sunday. Returns the month in the high word and the day in the low word.
ULONG RyQueryOstern(LONG year, LONG* day, LONG* month);
