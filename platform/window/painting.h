// Update regions, presentation spaces of windows, scrolling and the cursor.
// A presentation space starts with the font and colours of the window's presentation parameters.
#pragma once

#include "platform/graphics/handles.h"
#include "platform/window/types.h"

// Clipped to the update region, which is then empty. `bounds` gets the rectangle around it. Pass no space of your own.
HPS WinBeginPaint(HWND window, HPS space, RECTL* bounds);
bool WinEndPaint(HPS space);

// For drawing outside WM_PAINT, and for measuring, which also works with hidden windows and HWND_DESKTOP.
HPS WinGetPS(HWND window);
bool WinReleasePS(HPS space);

// A null rectangle is the whole window. The children of a window without WS_CLIPCHILDREN are painted after it anyway.
bool WinInvalidateRect(HWND window, const RECTL* rect, bool includeChildren);
bool WinValidateRect(HWND window, const RECTL* rect, bool includeChildren);

// Paints what is invalid in the window and its descendants now.
bool WinUpdateWindow(HWND window);

inline constexpr ULONG SW_INVALIDATERGN = 0x0002;

// Moves the pixels of `scroll` and their pending damage, all within `clip`. A null `scroll` is the whole window and
// a null `clip` is `scroll`. What is uncovered is reported in `uncovered` and, with SW_INVALIDATERGN, invalidated. Pass
// no region.
bool WinScrollWindow(HWND window, LONG dx, LONG dy, const RECTL* scroll, const RECTL* clip, HRGN region,
    RECTL* uncovered, ULONG options);

// There is one cursor. It inverts what lies below it only on the way to the screen, so nobody has to hide it for
// drawing. It does not flash, so that an idle program sleeps.

inline constexpr ULONG CURSOR_SOLID = 0x0000;
inline constexpr ULONG CURSOR_HALFTONE = 0x0001;
inline constexpr ULONG CURSOR_FRAME = 0x0002;
inline constexpr ULONG CURSOR_SETPOS = 0x8000; // only moves the cursor that the window has

struct CURSORINFO {
    HWND hwnd = NULLHANDLE;
    LONG x = 0;
    LONG y = 0;
    LONG cx = 0;
    LONG cy = 0;
    ULONG fs = 0;
    RECTL rclClip;
};

// A new cursor replaces the old one and is hidden. A width or height of 0 is a thin line.
bool WinCreateCursor(HWND window, LONG x, LONG y, LONG cx, LONG cy, ULONG flags, const RECTL* clip);
bool WinShowCursor(HWND window, bool show);
bool WinDestroyCursor(HWND window);
bool WinQueryCursorInfo(HWND desktop, CURSORINFO* info);
