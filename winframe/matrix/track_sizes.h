// How the rows or the columns of a matrix share its height or width.
#pragma once

#include "platform/kernel/types.h"

#include <span>

// What a track's value means. An automatic track has an equal share of what the others leave.
inline constexpr ULONG kTrackAutomatic = 0;
inline constexpr ULONG kTrackFixed = 1;        // pixels
inline constexpr ULONG kTrackProportional = 2; // a weight
inline constexpr ULONG kTrackModeMask = 0x3;

// A row or a column.
struct SMatrixTrack {
    ULONG mode = kTrackAutomatic;
    LONG value = 0;
    LONG size = 0;
};

// Sets the sizes. What rounding leaves over goes to the first tracks, a pixel each.
void CalculateWith(std::span<SMatrixTrack> tracks, LONG total);
