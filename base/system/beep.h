// The short tunes with which the library signals trouble.
#pragma once

#include "platform/kernel/devices.h"

#include <initializer_list>

struct STone {
    ULONG frequency;
    ULONG milliseconds;
};

inline void RyBeep(std::initializer_list<STone> tones)
{
    for (STone tone : tones)
        DosBeep(tone.frequency, tone.milliseconds);
}
