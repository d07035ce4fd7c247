// Which pixels are a window's, and which of them wait to be painted.
#pragma once

#include "platform/window/internal/message_queue.h"

namespace platform::win {

enum class Reach { WindowOnly, WithChildren };

// Regions are in the window's own coordinates.
Region VisibleRegion(const Window& window);
void Invalidate(Window& window, const Region& area, Reach reach);
void Validate(Window& window, const Region& area, Reach reach);

// Invalidates all that lies in a window's place, itself included. For before and after a change of that place.
void Expose(Window& window);

// The next window of the queue within `tree` that needs painting: parents before children, lower siblings first.
Window* NextToPaint(Window& tree, const Queue& queue);

// Sends or dispatches WM_PAINT. A window that does not paint is validated all the same.
MRESULT DeliverPaint(HWND window, MRESULT (*deliver)(HWND));

// Where a window's origin lies on its top-level window's surface.
POINTL SurfaceOrigin(Window& window);

// Makes the presentation spaces in use follow a change in the window tree.
void RetargetSpaces();

// The pixels of a top-level window's surface that the cursor inverts.
struct CursorImage {
    Region area;
    bool halftone = false;
};
CursorImage CursorOn(Window& topLevel);

} // namespace platform::win
