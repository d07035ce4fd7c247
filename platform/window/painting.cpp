/*
 * Opens presentation spaces for windows and turns their damage into WM_PAINT. Open spaces stand in
 * one table under the desktop lock, each with its window and, for a paint, the area it is clipped
 * to; RetargetSpaces works out their targets again after windows have changed. WinBeginPaint takes
 * the update region from the window, and WinEndPaint has to follow, because PaintTree passes over
 * a window with an open paint. Damage otherwise waits, unless WS_SYNCPAINT has it painted at once.
 */
#include "platform/window/painting.h"

#include "platform/graphics/colors.h"
#include "platform/graphics/spaces.h"
#include "platform/window/errors.h"
#include "platform/window/internal/damage.h"
#include "platform/window/internal/host.h"
#include "platform/window/messages.h"
#include "platform/window/presentation_parameters.h"

#include <optional>

using namespace platform;
using namespace platform::win;

namespace {

constexpr ULONG kFontNameSize = 128;

struct WindowSpace {
    HWND window = NULLHANDLE;
    std::optional<Region> paintArea; // only for a space of WinBeginPaint
};

// Under the desktop lock.
struct OpenSpaces {
    std::map<HPS, WindowSpace> byHandle;
};

DrawingDefaults DefaultsOf(HWND window)
{
    // One byte longer than the size passed on and zeroed, so the name stays terminated even if it
    // fills all 128.
    char font[kFontNameSize + 1] = {};
    WinQueryPresParam(window, PP_FONTNAMESIZE, 0, nullptr, kFontNameSize, font, 0);
    return {font, static_cast<Pixel>(QueryWindowColor(window, PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT)),
        static_cast<Pixel>(QueryWindowColor(window, PP_BACKGROUNDCOLOR, SYSCLR_WINDOW))};
}

// Windows have no surface of their own: all below one top-level window share that of its host.
// Null if there is no host.
std::shared_ptr<Surface> SurfaceOf(Window& window)
{
    const HostState* host = window.TopLevel().host.get();
    return host ? host->surface : nullptr;
}

DrawingTarget TargetOf(const WindowSpace& space)
{
    Window* window = Find(space.window);
    // The window may be destroyed before its space is closed. The space then draws nowhere but
    // keeps its handle until Close.
    if (!window)
        return {};
    Region visible = VisibleRegion(*window);
    if (space.paintArea)
        visible.Intersect(*space.paintArea);
    POINTL origin = SurfaceOrigin(*window);
    // The visible region is in window coordinates and the target wants those of the surface. With
    // the window at (10, 20) on the surface, its corner (0, 0) becomes (10, 20).
    return {SurfaceOf(*window), origin, visible.Moved(origin)};
}

HPS Open(WindowSpace space, const DrawingDefaults& defaults)
{
    HPS handle = CreateWindowSpace(TargetOf(space), defaults);
    Immortal<OpenSpaces>().byHandle.emplace(handle, std::move(space));
    return handle;
}

bool Close(HPS handle)
{
    DesktopLock lock;
    // Taking the entry out first makes a second close of the same handle fail instead of counting
    // the paint down twice.
    auto node = Immortal<OpenSpaces>().byHandle.extract(handle);
    if (!node)
        return SetLastError(PMERR_INV_HPS);
    GpiDestroyPS(handle);
    Window* window = Find(node.mapped().window);
    if (!window || window->IsRoot())
        return true;
    // Only spaces of WinBeginPaint have an area, and only they were counted in `openPaints`.
    if (node.mapped().paintArea) {
        --window->openPaints;
        // What became invalid meanwhile was passed over by any loop that ran inside the paint.
        window->queue->mayNeedPaint = true;
    }
    // Another queue looks after the top-level window, so it is woken to show what was drawn here.
    if (Queue& presenter = *window->TopLevel().queue; &presenter != CurrentQueue())
        presenter.changed.NotifyAll();
    return true;
}

Region AreaOf(const Window& window, const RECTL* rect)
{
    return rect ? rect->Intersected(window.Bounds()) : window.Bounds();
}

Reach ReachOf(bool includeChildren)
{
    return includeChildren ? Reach::WithChildren : Reach::WindowOnly;
}

void PaintTree(HWND handle)
{
    DesktopLock lock;
    const Window* window = Find(handle);
    // The test for open paints keeps a handler that updates its own window inside a paint from
    // getting WM_PAINT again.
    if (window && window->IsVisible() && !window->update.IsEmpty() && window->openPaints == 0) {
        Unlocked unlocked(lock);
        DeliverPaint(handle, [](HWND target) { return Send(target, WM_PAINT); });
    }
    // The handler ran without the lock and may have destroyed the window.
    if (window = Find(handle); !window)
        return;
    std::vector<HWND> children = ChildrenOf(*window);
    lock.unlock();
    // After the parent and from back to front, so that siblings in front are painted over those
    // behind them.
    std::for_each(children.rbegin(), children.rend(), PaintTree);
}

// May release the caller's lock and does not take it back, so it has to be the caller's last use
// of the window. A window of another queue is left to that queue.
void PaintIfSynchronous(DesktopLock& lock, const Window& window)
{
    if (!window.Has(WS_SYNCPAINT) || window.queue.get() != CurrentQueue())
        return;
    HWND handle = window.handle;
    lock.unlock();
    PaintTree(handle);
}

} // namespace

// Call it under the desktop lock, after rectangles, styles and order have their new values.
void win::RetargetSpaces()
{
    for (const auto& [handle, space] : Immortal<OpenSpaces>().byHandle)
        RetargetWindowSpace(handle, TargetOf(space));
}

HPS WinBeginPaint(HWND handle, HPS, RECTL* bounds)
{
    DrawingDefaults defaults = DefaultsOf(handle);
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    // The update region is emptied here, not at the end, so damage that arrives during the paint
    // is kept for the next one.
    Region area = window ? std::exchange(window->update, {}).Intersected(VisibleRegion(*window)) : Region{};
    if (bounds)
        *bounds = area.Bounds();
    if (!window)
        return NULLHANDLE;

    // Such a window draws across its children, so they have to paint again over the same area.
    // Invalidate marks the window as well, which must be undone or it would never finish painting.
    if (!window->Has(WS_CLIPCHILDREN)) {
        Invalidate(*window, area, Reach::WithChildren);
        window->update = {};
    }
    ++window->openPaints;
    ++window->paintsBegun;
    return Open({handle, area}, defaults);
}

bool WinEndPaint(HPS space)
{
    return Close(space);
}

HPS WinGetPS(HWND handle)
{
    DrawingDefaults defaults = DefaultsOf(handle);
    DesktopLock lock;
    return Require(handle) ? Open({handle}, defaults) : NULLHANDLE;
}

bool WinReleasePS(HPS space)
{
    return Close(space);
}

bool WinInvalidateRect(HWND handle, const RECTL* rect, bool includeChildren)
{
    DesktopLock lock;
    Window* window = Require(handle);
    if (!window)
        return false;
    Invalidate(*window, AreaOf(*window, rect), ReachOf(includeChildren));
    PaintIfSynchronous(lock, *window);
    return true;
}

bool WinValidateRect(HWND handle, const RECTL* rect, bool includeChildren)
{
    DesktopLock lock;
    Window* window = Require(handle);
    if (window)
        Validate(*window, AreaOf(*window, rect), ReachOf(includeChildren));
    return window;
}

bool WinUpdateWindow(HWND handle)
{
    if (DesktopLock lock; !RequireOrdinary(handle) || !RequireCurrentQueue())
        return false;
    PaintTree(handle);
    // Looked up again, since painting ran handlers without the lock.
    if (DesktopLock lock; Window* window = Find(handle))
        Present(window->TopLevel());
    return true;
}

bool WinScrollWindow(
    HWND handle, LONG dx, LONG dy, const RECTL* scroll, const RECTL* clip, HRGN, RECTL* uncovered, ULONG options)
{
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    if (!window)
        return false;
    POINTL offset = LimitedRect({dx, dy}, {}).Origin();
    Region area = AreaOf(*window, scroll);
    Region limit = VisibleRegion(*window).Intersected(clip ? *clip : area);
    // `copied` is where pixels arrive, not where they come from. In a window 100 wide that scrolls
    // by 10, it is 10 to 100 and `bare` is 0 to 10. Damage at 0 to 30 moves to 10 to 40.
    Region copied = area.Intersected(limit).Moved(offset).Intersected(limit);
    Region bare = area.United(area.Moved(offset)).Intersected(limit).Subtracted(copied);
    Region movedDamage = window->update.Moved(offset).Intersected(copied);

    if (std::shared_ptr<Surface> surface = SurfaceOf(*window))
        surface->Scroll(copied.Moved(SurfaceOrigin(*window)), offset);
    // The arriving pixels replace what was damaged there, so old damage goes and the moved damage
    // takes its place. In the example 0 to 10 stays invalid, and the result is 0 to 40.
    window->update.Subtract(copied);
    Invalidate(*window, options & SW_INVALIDATERGN ? movedDamage.United(bare) : movedDamage, Reach::WindowOnly);
    if (uncovered)
        *uncovered = bare.Bounds();
    PaintIfSynchronous(lock, *window);
    return true;
}
