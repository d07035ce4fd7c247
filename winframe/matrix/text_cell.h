// A text cell: a centred text in a 3-D frame, with margins around that. Its control data is an SCellLooks.
#pragma once

#include "winframe/matrix/cell_looks.h"

inline constexpr const char* kTextCellClass = "RyTextClass";

// mp1: the value; mp2: repaint now. They answer whether the value has changed.
inline constexpr ULONG CLM_SETMARGINX = 0x2030;
inline constexpr ULONG CLM_SETMARGINY = 0x2031;
inline constexpr ULONG CLM_SETFRAMESTYLE = 0x2032;

inline constexpr ULONG CLM_QUERYFRAMESTYLE = 0x2033;
inline constexpr ULONG CLM_QUERYMARGINS = 0x2034; // mp1, mp2: ULONG*, or null
inline constexpr ULONG CLM_QUERYHEIGHT = 0x2035;  // what one line needs
inline constexpr ULONG CLM_QUERYWIDTH = 0x2036;   // what the text needs

// WM_CONTROL to the parent. mp2: the id of the presentation parameter.
inline constexpr USHORT CLN_PPCHANGED = 1;

MRESULT TextWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
