// The control that shows the library's turning logo.
#pragma once

#include "platform/window/win.h"

inline constexpr const char* kLogoClass = "RyLogoClass";

inline constexpr ULONG LOGOM_SETUP = 0x2014;       // starts the pictures anew with the window's background
inline constexpr ULONG LOGOM_SETANGLE = 0x201A;    // mp1: degrees; mp2: do not repaint
inline constexpr ULONG LOGOM_SETINTERVAL = 0x201B; // mp1: milliseconds from frame to frame; 0 stops
inline constexpr ULONG LOGOM_SETSTEP = 0x201C;     // mp1: degrees per frame, up to 360 either way. The step used, or 0.
inline constexpr ULONG LOGOM_SETSHADOW = 0x201D;   // mp1: the shadow's phase

bool RyRegisterLogo(HAB anchorBlock);
MRESULT NewLogoWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
