// What the matrix and its cells have in common: margins, a 3-D frame and a repaint that can wait.
#pragma once

#include "platform/graphics/gpi.h"
#include "platform/window/win.h"

// Frame styles, named for a cell. The matrix's own frame has them the other way round.
inline constexpr ULONG kCellSunken = 0; // and any other number
inline constexpr ULONG kCellRaised = 1;
inline constexpr ULONG kCellNoFrame = 3;

// Also the control data of a cell.
struct SCellLooks {
    ULONG size = sizeof(SCellLooks);
    ULONG marginX = 0;
    ULONG marginY = 0;
    ULONG frameStyle = kCellSunken;

    // Fills the pointers that are not null, and answers with both margins.
    MRESULT QueryMargins(ULONG* x, ULONG* y) const;

    // Along the inside of the rectangle. For kCellRaised `first` goes to the top and the left.
    void DrawFrame(HPS space, const RECTL& rectangle, LONG first, LONG second) const;
};

inline constexpr LONG kCellFrameWidth = 1;

// Repaints now, or a second later so that several changes show at once. WM_TIMER must lead to RyRepaintNow.
void RyRepaint(HWND window, bool now);
void RyRepaintNow(HWND window);
