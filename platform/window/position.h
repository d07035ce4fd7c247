// Where windows are: position and size in the parent, z-order, minimising and maximising.
#pragma once

#include "platform/window/types.h"

inline constexpr ULONG SWP_SIZE = 0x0001;
inline constexpr ULONG SWP_MOVE = 0x0002;
inline constexpr ULONG SWP_ZORDER = 0x0004;
inline constexpr ULONG SWP_SHOW = 0x0008;
inline constexpr ULONG SWP_HIDE = 0x0010;
inline constexpr ULONG SWP_ACTIVATE = 0x0080;
inline constexpr ULONG SWP_DEACTIVATE = 0x0100;
inline constexpr ULONG SWP_MINIMIZE = 0x0400; // the host shows the icon; position and size stay
inline constexpr ULONG SWP_MAXIMIZE = 0x0800; // fills the work area; the QWS_*RESTORE words keep the way back
inline constexpr ULONG SWP_RESTORE = 0x1000;

struct SWP {
    ULONG fl = 0;
    LONG cy = 0;
    LONG cx = 0;
    LONG y = 0;
    LONG x = 0;
    HWND hwndInsertBehind = NULLHANDLE;
    HWND hwnd = NULLHANDLE;

    constexpr RECTL Rect() const { return RECTL::At({x, y}, {cx, cy}); }
};

// Sends WM_ADJUSTWINDOWPOS and then, as far as something changed, WM_MOVE, WM_SIZE, WM_SHOW and WM_WINDOWPOSCHANGED.
// A change that the host makes to a top-level window takes the same way, without WM_ADJUSTWINDOWPOS.
bool WinSetWindowPos(HWND window, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG flags);

// The flags describe the window's state in a form that WinSetWindowPos takes back.
bool WinQueryWindowPos(HWND window, SWP* position);

// The window's own coordinates, so the origin is 0, 0.
bool WinQueryWindowRect(HWND window, RECTL* rect);

bool WinMapWindowPoints(HWND from, HWND to, POINTL* points, LONG count);

// The visible window below `parent` at a point in the parent's coordinates; the parent itself if no child is there.
HWND WinWindowFromPoint(HWND parent, const POINTL* point, bool descend);

// A good place for a new main window. Returns 0.
ULONG WinQueryTaskSizePos(HAB anchor, ULONG session, SWP* position);
