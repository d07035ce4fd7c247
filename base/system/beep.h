// The short tunes with which the library signals trouble.
#pragma once

#include "platform/kernel/devices.h"

#include <span>

struct STone {
    ULONG frequency;
    ULONG milliseconds;
};

inline void RyBeep(std::span<const STone> tones)
{
    for (STone tone : tones)
        DosBeep(tone.frequency, tone.milliseconds);
}
