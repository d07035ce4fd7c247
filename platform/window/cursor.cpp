// The text cursor and the frame cursor.

#include "platform/window/internal/damage.h"
#include "platform/window/painting.h"

using namespace platform;
using namespace platform::win;

namespace {

// Under the desktop lock.
struct Cursor {
    CURSORINFO info;
    bool clipped = false;
    bool shown = false;
};

Cursor& TheCursor()
{
    return Immortal<Cursor>();
}

// The thread that presents the cursor may be waiting.
void WakePresenter()
{
    if (Window* window = Find(TheCursor().info.hwnd))
        window->TopLevel().queue->changed.NotifyAll();
}

bool HasCursor(HWND handle)
{
    return RequireOrdinary(handle) && TheCursor().info.hwnd == handle;
}

} // namespace

CursorImage win::CursorOn(Window& topLevel)
{
    const Cursor& cursor = TheCursor();
    const CURSORINFO& info = cursor.info;
    Window* window = cursor.shown ? Find(info.hwnd) : nullptr;
    if (!window || !window->IsWithin(topLevel))
        return {};

    RECTL rect = RECTL::At({info.x, info.y}, {info.cx, info.cy});
    Region area = VisibleRegion(*window).Intersected(rect);
    if (info.fs & CURSOR_FRAME)
        area.Subtract(rect.Inflated(-1, -1));
    if (cursor.clipped)
        area.Intersect(info.rclClip);
    return {area.Moved(SurfaceOrigin(*window)), (info.fs & CURSOR_HALFTONE) != 0};
}

bool WinCreateCursor(HWND handle, LONG x, LONG y, LONG cx, LONG cy, ULONG flags, const RECTL* clip)
{
    DesktopLock lock;
    const Window* window = RequireOrdinary(handle);
    if (!window || ((flags & CURSOR_SETPOS) && !HasCursor(handle)))
        return false;
    WakePresenter();
    Cursor& cursor = TheCursor();
    if (flags & CURSOR_SETPOS) {
        cursor.info.x = x;
        cursor.info.y = y;
    } else {
        cursor = {{handle, x, y, std::max(cx, 1), std::max(cy, 1), flags, clip ? *clip : window->Bounds()}, !!clip};
    }
    return true;
}

bool WinShowCursor(HWND handle, bool show)
{
    DesktopLock lock;
    if (!HasCursor(handle))
        return false;
    TheCursor().shown = show;
    WakePresenter();
    return true;
}

bool WinDestroyCursor(HWND handle)
{
    DesktopLock lock;
    if (!HasCursor(handle))
        return false;
    WakePresenter();
    TheCursor() = {};
    return true;
}

bool WinQueryCursorInfo(HWND, CURSORINFO* info)
{
    DesktopLock lock;
    if (!info || !Find(TheCursor().info.hwnd))
        return false;
    *info = TheCursor().info;
    return true;
}
