// What a list posts to itself, and its timers.
#pragma once

#include "platform/kernel/types.h"

inline constexpr ULONG OVLM_P_CHECKOVERLAP = 0x1003;
inline constexpr ULONG OVLM_P_FOCUS = 0x1004;        // the window that is to get it
inline constexpr ULONG OVLM_P_SETROWHEIGHT = 0x1005; // area; pixels
inline constexpr ULONG OVLM_P_REPAINTCELLS = 0x1006;
inline constexpr ULONG OVLM_P_CLIPPEDCELLS = 0x1007;
inline constexpr ULONG OVLM_P_SHOWTEXT = 0x1009;

namespace ovlist {

inline constexpr ULONG kTypeAheadTimer = 100;
inline constexpr ULONG kAutoScrollTimer = 0xFFFE;

} // namespace ovlist
