// Scroll bars (WC_SCROLLBAR). A bar sends its owner WM_HSCROLL or WM_VSCROLL with its id in mp1 and
// MPFROM2SHORT(slider position, command) in mp2. Only dragging moves the slider by itself; for lines and pages the
// owner sets the new position.
#pragma once

#include "platform/kernel/types.h"

inline constexpr ULONG SBS_HORZ = 0;
inline constexpr ULONG SBS_VERT = 1;

inline constexpr ULONG SBM_SETSCROLLBAR = 0x01A0; // mp1: position; mp2: MPFROM2SHORT(first, last)
inline constexpr ULONG SBM_SETPOS = 0x01A1;
inline constexpr ULONG SBM_QUERYPOS = 0x01A2;
inline constexpr ULONG SBM_QUERYRANGE = 0x01A3;   // gives MRFROM2SHORT(first, last)
inline constexpr ULONG SBM_SETTHUMBSIZE = 0x01A6; // mp1: MPFROM2SHORT(visible, total)
