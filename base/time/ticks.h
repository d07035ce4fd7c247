// The system's millisecond counter and the time since the system started.
#pragma once

#include "platform/kernel/types.h"

struct SUpTime {
    ULONG days;
    ULONG hours;
    ULONG minutes;
    ULONG seconds;
    ULONG microseconds;
};

// Wraps after 49 days; differences stay right.
ULONG RyGetUlongTime();

// The milliseconds since an earlier RyGetUlongTime.
ULONG RyGetTime(ULONG start);

// One stopwatch for the whole process.
void RySetTimeAnchor();
ULONG RyGetTimeAnchor();

APIRET RyQueryUpTime(SUpTime* upTime);
