/*
 * Moves, sizes, shows, orders, minimises and maximises windows, and answers questions about where
 * they are. A change runs through Place: Complete works out the rectangle, the window may adjust
 * it, Apply changes the window under the desktop lock, and Announce sends the messages once the
 * lock is released; activation comes last. What is announced comes from comparing the position
 * before and after, not from the request. Rectangles are relative to the parent, and the one to
 * restore is kept in the window's placement words.
 */
#include "platform/window/position.h"

#include "platform/window/errors.h"
#include "platform/window/input.h"
#include "platform/window/internal/damage.h"
#include "platform/window/internal/host.h"
#include "platform/window/internal/instances.h"
#include "platform/window/internal/user_input.h"
#include "platform/window/messages.h"
#include "platform/window/system_classes.h"

using namespace platform;
using namespace platform::win;

namespace {

void SetRect(SWP& position, const RECTL& rect)
{
    position.x = rect.xLeft;
    position.y = rect.yBottom;
    position.cx = rect.Width();
    position.cy = rect.Height();
}

SWP PositionOf(const Window& window)
{
    SWP position{.fl = SWP_MOVE | SWP_SIZE | SWP_ZORDER, .hwndInsertBehind = HWND_TOP, .hwnd = window.handle};
    SetRect(position, window.rect);
    // One of the two is always set, so Differences finds showing and hiding alike as a flag
    // gained.
    position.fl |= window.Has(WS_VISIBLE) ? SWP_SHOW : SWP_HIDE;
    position.fl |= window.Has(WS_MINIMIZED) ? SWP_MINIMIZE : 0;
    position.fl |= window.Has(WS_MAXIMIZED) ? SWP_MAXIMIZE : 0;
    position.fl |= window.handle == TheDesktop().active ? SWP_ACTIVATE : 0;
    // Children stand front to back, so a window is behind the one before it. The first child, and
    // a window without a parent, keep HWND_TOP.
    for (std::size_t i = 1; window.parent && i < window.parent->children.size(); ++i) {
        if (window.parent->children[i] == &window)
            position.hwndInsertBehind = window.parent->children[i - 1]->handle;
    }
    return position;
}

// What a request does not name stays as it is.
RECTL RequestedRect(const Window& window, const SWP& request)
{
    return LimitedRect(request.fl & SWP_MOVE ? POINTL{request.x, request.y} : window.rect.Origin(),
        request.fl & SWP_SIZE ? SIZEL{request.cx, request.cy} : window.rect.Size());
}

// Each value is cut to 16 bits. RestoreRect reads them back as signed, so an x of -8 is stored as
// 65528 and comes back as -8.
void KeepRestoreRect(Window& window, const RECTL& rect)
{
    window.PlacementWord(QWS_XRESTORE) = static_cast<USHORT>(rect.xLeft);
    window.PlacementWord(QWS_YRESTORE) = static_cast<USHORT>(rect.yBottom);
    window.PlacementWord(QWS_CXRESTORE) = static_cast<USHORT>(rect.Width());
    window.PlacementWord(QWS_CYRESTORE) = static_cast<USHORT>(rect.Height());
}

RECTL RestoreRect(Window& window)
{
    auto word = [&](LONG index) { return static_cast<SHORT>(window.PlacementWord(index)); };
    RECTL rect = LimitedRect({word(QWS_XRESTORE), word(QWS_YRESTORE)}, {word(QWS_CXRESTORE), word(QWS_CYRESTORE)});
    // An empty rectangle cannot be restored to, so the window then stays where it is.
    return rect.IsEmpty() ? window.rect : rect;
}

// Fills in the whole rectangle that a request leads to, maximising and restoring included.
void Complete(Window& window, SWP& request)
{
    RECTL rect = RequestedRect(window, request);
    bool isNormal = !window.Has(WS_MINIMIZED | WS_MAXIMIZED);
    // Kept only when leaving the normal state. Minimising a maximised window must not overwrite
    // the normal rectangle with the maximised one.
    if (isNormal && (request.fl & (SWP_MINIMIZE | SWP_MAXIMIZE)))
        KeepRestoreRect(window, rect);

    if (request.fl & SWP_MAXIMIZE) {
        rect = window.IsTopLevel() ? TheDesktop().display->WorkArea() : window.parent->Bounds();
        // Without these flags RequestedRect would ignore the new rectangle when Apply calls it.
        request.fl |= SWP_MOVE | SWP_SIZE;
    } else if ((request.fl & SWP_RESTORE) && window.Has(WS_MAXIMIZED) && !window.Has(WS_MINIMIZED)) {
        RECTL normal = RestoreRect(window);
        // A restore that also names a place or a size gets what it names, and only the rest comes
        // from the kept rectangle.
        rect =
            RECTL::At((request.fl & SWP_MOVE ? rect : normal).Origin(), (request.fl & SWP_SIZE ? rect : normal).Size());
        request.fl |= SWP_MOVE | SWP_SIZE;
    }
    // Written back even where the request names nothing, so that a WM_ADJUSTWINDOWPOS handler
    // finds a complete rectangle.
    SetRect(request, rect);
}

// A window that was maximised before it was minimised is restored to that.
ULONG RequestedStyle(const Window& window, ULONG flags)
{
    // Both states can be set together. Maximise, then minimise, sets both bits; a first restore
    // clears WS_MINIMIZED and a second one WS_MAXIMIZED.
    ULONG style = window.style;
    if (flags & SWP_MAXIMIZE)
        style = (style | WS_MAXIMIZED) & ~WS_MINIMIZED;
    else if (flags & SWP_RESTORE)
        style &= window.Has(WS_MINIMIZED) ? ~WS_MINIMIZED : ~WS_MAXIMIZED;
    if (flags & SWP_MINIMIZE)
        style |= WS_MINIMIZED;
    // Showing wins if a request names both.
    if (flags & (SWP_SHOW | SWP_HIDE))
        style = flags & SWP_SHOW ? style | WS_VISIBLE : style & ~WS_VISIBLE;
    return style;
}

ULONG Differences(const SWP& before, const SWP& after)
{
    ULONG gained = after.fl & ~before.fl;
    ULONG lost = before.fl & ~after.fl;
    ULONG flags = gained & (SWP_SHOW | SWP_HIDE | SWP_MINIMIZE | SWP_MAXIMIZE);
    // Losing either state counts as a restore. A window that goes from minimised back to maximised
    // reports SWP_RESTORE but not SWP_MAXIMIZE, which it had all along.
    flags |= lost & (SWP_MINIMIZE | SWP_MAXIMIZE) ? SWP_RESTORE : 0;
    flags |= before.Rect().Origin() != after.Rect().Origin() ? SWP_MOVE : 0;
    flags |= before.Rect().Size() != after.Rect().Size() ? SWP_SIZE : 0;
    flags |= before.hwndInsertBehind != after.hwndInsertBehind ? SWP_ZORDER : 0;
    return flags;
}

void Repaint(Window& window, const SWP& before, ULONG changes)
{
    if (window.IsTopLevel()) {
        // A top-level window has a surface to itself, so moving or reordering it spoils no pixels;
        // only a new size or showing it does.
        if (changes & (SWP_SIZE | SWP_SHOW))
            Expose(window);
    } else if (changes) {
        // Children share the surface, so the place that the window has left must be painted by the
        // parent and the siblings there. A window that was hidden has left nothing behind.
        if (before.fl & SWP_SHOW)
            Invalidate(*window.parent, before.Rect(), Reach::WithChildren);
        Expose(window);
    }
}

// The new position, whose flags say what changed, and the old one.
using Change = std::array<SWP, 2>;

Change Apply(Window& window, const SWP& request, Cause cause)
{
    SWP before = PositionOf(window);
    // Worked out anew from the request, because the window may have changed it since Complete.
    window.rect = RequestedRect(window, request);
    window.style = RequestedStyle(window, request.fl);
    // A window cannot be put behind itself; such a request leaves the order alone.
    if ((request.fl & SWP_ZORDER) && request.hwndInsertBehind != window.handle)
        window.LinkTo(*window.parent, request.hwndInsertBehind);
    // The host has already made this change, so its record is brought up to date before SyncHost
    // runs.
    if (window.host && cause == Cause::Host) {
        window.host->bounds = window.rect;
        window.host->minimized = window.Has(WS_MINIMIZED);
    }
    SWP after = PositionOf(window);
    // From here on the flags say what changed, no longer what the state is, as WM_WINDOWPOSCHANGED
    // promises.
    after.fl = Differences(before, after);

    SyncHost(window);
    Repaint(window, before, after.fl);
    // Comes after the new rectangle, style and order, since the clipping of every open space is
    // worked out from them.
    RetargetSpaces();
    return {after, before};
}

// Call it without the lock. `change` is a copy of its own, so the pointer sent with
// WM_WINDOWPOSCHANGED holds until Send returns, even if a handler moves the window again.
void Announce(Change change, ULONG classStyle)
{
    const auto [after, before] = change;
    if ((after.fl & SWP_MOVE) && (classStyle & CS_MOVENOTIFY))
        Send(after.hwnd, WM_MOVE);
    if (after.fl & SWP_SIZE)
        Send(after.hwnd, WM_SIZE, MPFROM2SHORT(before.cx, before.cy), MPFROM2SHORT(after.cx, after.cy));
    if (after.fl & (SWP_SHOW | SWP_HIDE))
        Send(after.hwnd, WM_SHOW, (after.fl & SWP_SHOW) != 0);
    // Last, after the single messages, and left out when nothing changed.
    if (after.fl)
        Send(after.hwnd, WM_WINDOWPOSCHANGED, MPFROMP(change.data()));
}

Window* ChildAt(const Window& parent, POINTL point)
{
    Window* found = nullptr;
    for (Window* child : parent.children) {
        if (!child->Has(WS_VISIBLE) || child->Has(WS_MINIMIZED) || !child->rect.Contains(point))
            continue;
        // The first child hit is the one in front, but a pop-up beats an ordinary child even from
        // behind. Among pop-ups the front one stays.
        if (!found || (child->IsPopup() && !found->IsPopup()))
            found = child;
    }
    return found;
}

} // namespace

bool win::Place(SWP request, Cause cause)
{
    // Kept apart because a WM_ADJUSTWINDOWPOS handler can write to the whole request, the handle
    // included.
    const HWND handle = request.hwnd;
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    if (!window || !RequireCurrentQueue())
        return false;
    Complete(*window, request);
    // Complete may have added these flags, so maximising and restoring from maximised are offered
    // for adjustment too. Changes from another cause are not.
    if (cause == Cause::Program && (request.fl & (SWP_MOVE | SWP_SIZE))) {
        Unlocked unlocked(lock);
        Send(handle, WM_ADJUSTWINDOWPOS, MPFROMP(&request));
    }
    if (window = Require(handle); !window)
        return false;
    Change change = Apply(*window, request, cause);
    // Copied while the lock is held, since the window may be gone once it is released.
    ULONG classStyle = window->classStyle;
    lock.unlock();

    Announce(change, classStyle);
    // Hiding is judged by what changed, so hiding a hidden window takes no input away. Activation
    // goes by the request and works even if nothing else changed. A window just hidden is not
    // activated.
    if (change[0].fl & SWP_HIDE)
        TakeInputFrom(handle);
    else if (request.fl & (SWP_DEACTIVATE | SWP_MINIMIZE))
        Deactivate(handle);
    else if (request.fl & SWP_ACTIVATE)
        WinSetActiveWindow(HWND_DESKTOP, handle);
    return true;
}

bool WinSetWindowPos(HWND window, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG flags)
{
    if (IsForeignWindow(window) && (flags & SWP_ACTIVATE))
        return ActivateForeignWindow(window);
    // The members of SWP run in nearly the opposite order to the parameters, so mind the order in
    // this list.
    return Place({flags, cy, cx, y, x, behind, window}, Cause::Program);
}

bool WinQueryWindowPos(HWND handle, SWP* position)
{
    DesktopLock lock;
    const Window* window = Require(handle);
    // On failure the caller gets an empty position instead of old contents.
    if (position)
        *position = window ? PositionOf(*window) : SWP{};
    return window;
}

bool WinQueryWindowRect(HWND handle, RECTL* rect)
{
    DesktopLock lock;
    const Window* window = Require(handle);
    if (rect)
        *rect = window ? window->Bounds() : RECTL{};
    return window;
}

bool WinMapWindowPoints(HWND fromHandle, HWND toHandle, POINTL* points, LONG count)
{
    DesktopLock lock;
    const Window* from = Require(fromHandle);
    const Window* to = Require(toHandle);
    if (!from || !to)
        return false;
    // One offset serves all points. From a window at (100, 50) to one at (30, 20) it is (70, 30),
    // so (5, 5) becomes (75, 35).
    POINTL offset = from->DesktopOrigin() - to->DesktopOrigin();
    for (LONG i = 0; points && i < count; ++i)
        points[i] = points[i] + offset;
    return true;
}

HWND WinWindowFromPoint(HWND parentHandle, const POINTL* point, bool descend)
{
    DesktopLock lock;
    const Window* window = Require(parentHandle);
    if (!window || !point || !window->Bounds().Contains(*point))
        return NULLHANDLE;
    POINTL inside = *point;
    // Goes down until no child is hit and then answers with the window reached, which may be the
    // parent itself. It sends no WM_HITTEST and also finds disabled windows, so the answer can
    // differ from the window that gets the mouse.
    while (const Window* child = ChildAt(*window, inside)) {
        window = child;
        inside = inside - child->rect.Origin();
        if (!descend)
            break;
    }
    return window->handle;
}

// Answers with an error code, so 0 is success, unlike the functions above that return true.
ULONG WinQueryTaskSizePos(HAB, ULONG, SWP* position)
{
    if (!position)
        return PMERR_PARAMETER_OUT_OF_RANGE;
    RECTL area = WorkArea();
    *position = {.fl = SWP_MOVE | SWP_SIZE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE, .hwndInsertBehind = HWND_TOP};
    // Takes a quarter off each side: a work area of 1600 by 1000 at (0, 0) gives 800 by 500 at
    // (400, 250).
    SetRect(*position, area.Inflated(-area.Width() / 4, -area.Height() / 4));
    return 0;
}
