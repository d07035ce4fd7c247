// The mouse: which window gets it, clicks and gestures, capture and the pointer.

#include "platform/graphics/pointers.h"
#include "platform/window/internal/host.h"
#include "platform/window/internal/user_input.h"
#include "platform/window/win.h"

#include <cstdlib>
#include <optional>

using namespace platform;
using namespace platform::win;

namespace {

// Compared inclusively and for each axis by itself, in Press::IsNear. It decides both when a held
// press becomes a drag and whether a second press is close enough for a double click.
constexpr LONG kClickTolerance = 4; // pixels that the hand may slip
constexpr int kLinesPerNotch = 3;
constexpr LONG kMostNotches = 50;

struct ButtonMessages {
    USHORT virtualKey;
    ULONG down;
    ULONG up;
    ULONG doubleClick;
    ULONG click;
};

// A button that is neither left nor right is treated as button 3.
ButtonMessages MessagesOf(MouseButton button)
{
    if (button == MouseButton::Left)
        return {VK_BUTTON1, WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1DBLCLK, WM_BUTTON1CLICK};
    if (button == MouseButton::Right)
        return {VK_BUTTON2, WM_BUTTON2DOWN, WM_BUTTON2UP, WM_BUTTON2DBLCLK, WM_BUTTON2CLICK};
    return {VK_BUTTON3, WM_BUTTON3DOWN, WM_BUTTON3UP, WM_BUTTON3DBLCLK, WM_BUTTON3CLICK};
}

// One press is remembered for all buttons together, so a new one replaces it even while another
// button is still down. `held` lasts until the release of the same button. `dragged`, once set,
// stays set, so coming back to the starting point does not make the press a click again.
struct Press {
    HWND window = NULLHANDLE;
    MouseButton button = MouseButton::Left;
    // In desktop coordinates, so that it can still be compared when the window moves under the
    // pointer.
    POINTL position;
    ULONG time = 0;
    bool isSecond = false;
    bool held = true;
    bool dragged = false;

    // The tolerance is a square: after a press at (100, 100), the point (104, 96) is near and
    // (105, 100) is not.
    bool IsNear(POINTL point) const
    {
        return std::abs(point.x - position.x) <= kClickTolerance && std::abs(point.y - position.y) <= kClickTolerance;
    }
};

// Under the desktop lock.
struct Mouse {
    POINTL position;
    // A handle and not a pointer, because the window may be destroyed while the mouse is over it.
    // Hover looks it up again before it queues anything.
    HWND hovered = NULLHANDLE;
    std::optional<Press> press; // the last one
};

Mouse& TheMouse()
{
    return Immortal<Mouse>();
}

MPARAM PointIn(const Window& window, POINTL desktopPoint)
{
    return MPFROMPOINT(desktopPoint - window.DesktopOrigin());
}

// The windows at a point, in the order in which they are offered the mouse.
void CollectWindowsAt(const Window& window, POINTL pointInParent, std::vector<std::pair<HWND, POINTL>>& found)
{
    // A hidden window, or one that does not contain the point, drops out with all its descendants,
    // so a child cannot be hit where it sticks out of its parent.
    if (!window.Has(WS_VISIBLE) || !window.rect.Contains(pointInParent))
        return;
    POINTL point = pointInParent - window.rect.Origin();
    // Children are added before their parent and stand front to back, so the innermost window in
    // front is asked first and the top-level window last.
    for (const Window* child : window.children)
        CollectWindowsAt(*child, point, found);
    found.emplace_back(window.handle, point);
}

HWND HitTest(HostWindow host, POINTL position)
{
    // Handles and points are collected under the lock and asked after it is released, since a
    // WM_HITTEST handler may change the tree that the walk goes through.
    std::vector<std::pair<HWND, POINTL>> candidates;
    if (DesktopLock lock; const Window* topLevel = FindByHost(host))
        CollectWindowsAt(*topLevel, position, candidates);
    for (auto [window, point] : candidates) {
        if (Send(window, WM_HITTEST, MPFROMPOINT(point)) != HT_TRANSPARENT)
            return window;
    }
    return NULLHANDLE;
}

// Call it under the desktop lock. The new handle is stored before anything is queued, and the
// leave goes before the enter. No listening check is made, which is how disabled windows get both
// messages.
void Hover(HWND handle)
{
    HWND previous = std::exchange(TheMouse().hovered, handle);
    if (previous == handle)
        return;
    if (Window* left = Find(previous))
        QueueInput(*left, WM_MOUSELEAVE, previous, handle);
    if (Window* entered = Find(handle))
        QueueInput(*entered, WM_MOUSEENTER, handle, previous);
}

// Moves the pointer there and returns the window that gets the mouse.
HWND Track(HostWindow host, POINTL position)
{
    DesktopLock lock;
    TheMouse().position = position;
    // While the mouse is captured there is no hit test, and the hovered window stays what it was.
    if (HWND capture = TheDesktop().capture)
        return capture;
    // HitTest sends messages, so it runs without the lock. The window it names may be gone when
    // the lock is back, and callers must look the handle up again.
    lock.unlock();
    HWND target = HitTest(host, position);
    lock.lock();
    Hover(target);
    return target;
}

// A disabled window is passed over unless it holds the capture. The result is valid only while the
// lock is held.
Window* FindListening(HWND handle)
{
    Window* window = Find(handle);
    return window && (window->IsEnabled() || handle == TheDesktop().capture) ? window : nullptr;
}

// The wheel and the context menu are about a place, so a disabled control leaves them to the window that it lies in.
HWND PastDisabled(HWND handle)
{
    Window* window = Find(handle);
    return window && !FindListening(handle) ? HandleOf(window->NearestEnabled()) : handle;
}

void NoticeDrag(POINTL position, MPARAM flags)
{
    std::optional<Press>& press = TheMouse().press;
    // The exchange has to stay last: it marks the drag only when a held press has left the
    // tolerance, and on later moves it answers true, so WM_BEGINDRAG comes once for a press.
    if (!press || !press->held || press->IsNear(position) || std::exchange(press->dragged, true))
        return;
    // Any button's press is marked as dragged, which costs it its click, but only the right button
    // reports the drag. The point is that of the press, not where the mouse is now.
    if (Window* window = FindListening(press->window); window && press->button == MouseButton::Right)
        QueueInput(*window, WM_BEGINDRAG, PointIn(*window, press->position), flags);
}

void QueuePress(Window& window, const ButtonChanged& event, ULONG time, MPARAM flags)
{
    std::optional<Press>& last = TheMouse().press;
    // A press that was itself a second one does not count, so with a limit of 500 presses at 1000,
    // 1200 and 1400 give down, double click, down. The times are subtracted unsigned, which keeps
    // the interval right when the value has wrapped past zero.
    bool isSecond = last && !last->isSecond && !last->dragged && last->window == window.handle
        && last->button == event.button && last->IsNear(event.position)
        && time - last->time <= static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME));
    last = Press{window.handle, event.button, event.position, time, isSecond};
    ButtonMessages messages = MessagesOf(event.button);
    QueueInput(window, isSecond ? messages.doubleClick : messages.down, PointIn(window, event.position), flags);
}

void QueueGesture(const ButtonChanged& release, HWND target, MPARAM flags)
{
    std::optional<Press>& press = TheMouse().press;
    // Only the release of the remembered button clears `held`. If left is held and right is then
    // pressed, the release of left matches nothing here and makes no click.
    if (!press || press->button != release.button || !std::exchange(press->held, false))
        return;
    Window* window = FindListening(press->window);
    if (!window)
        return;
    MPARAM point = PointIn(*window, release.position);
    // A click must end over the window where it began. For the right button both ends have gone
    // through PastDisabled, so they compare alike.
    bool isClick = !press->dragged && press->window == target;
    // The second press of a double click gives no further click message, though with the right
    // button it still asks for a context menu.
    if (isClick && !press->isSecond)
        QueueInput(*window, MessagesOf(release.button).click, point, flags);
    if (release.button == MouseButton::Right && isClick)
        QueueInput(*window, WM_CONTEXTMENU, point, 0);
    else if (release.button == MouseButton::Right && press->dragged)
        QueueInput(*window, WM_ENDDRAG, point, flags);
}

void QueueScroll(Window& window, ULONG message, LONG notches, USHORT positive, USHORT negative)
{
    // One message goes out per line: 2 notches make 6 messages, and the limit of 50 notches keeps
    // one event to 150 in each direction. No notches make none.
    for (LONG line = 0; line < std::min(std::abs(notches), kMostNotches) * kLinesPerNotch; ++line)
        QueueInput(window, message, 0, MPFROM2SHORT(0, notches > 0 ? positive : negative));
}

void ActivateForPress(HostWindow host)
{
    DesktopLock lock;
    HWND topLevel = HandleOf(FindByHost(host));
    // A press during capture belongs to the capturing window and must not change the active one.
    if (TheDesktop().capture || topLevel == TheDesktop().active)
        return;
    lock.unlock();
    Activate(topLevel, Cause::Program);
}

} // namespace

namespace platform::win {

void HandlePointer(const PointerMoved& event)
{
    HWND target = Track(event.window, event.position);
    DesktopLock lock;
    MPARAM flags = MPFROM2SHORT(0, NoteModifiers(event.modifiers));
    Window* window = FindListening(target);
    if (window)
        QueueInput(*window, WM_MOUSEMOVE, PointIn(*window, event.position), flags);
    // After the move has been queued, so that WM_BEGINDRAG follows the WM_MOUSEMOVE that completed
    // it.
    NoticeDrag(event.position, flags);
    lock.unlock();
    // A window that does not listen gets no WM_MOUSEMOVE, whose default would have set the
    // pointer, so that is done here. It sends a message and therefore has to wait until the lock
    // is released.
    if (!window && target)
        SetDefaultPointer(target);
}

void HandlePointer(const PointerLeft& event)
{
    DesktopLock lock;
    Window* hovered = Find(TheMouse().hovered);
    // The host's report counts only if the hovered window lies in that host window. When the mouse
    // has already reached another top-level window, a late report must not undo that.
    if (hovered && &hovered->TopLevel() == FindByHost(event.window))
        Hover(NULLHANDLE);
}

void HandlePointer(const ButtonChanged& event, ULONG time)
{
    // Activation comes before Track, so that the hit test sees the windows as the activation left
    // them.
    if (event.down)
        ActivateForPress(event.window);
    HWND target = Track(event.window, event.position);
    DesktopLock lock;
    MPARAM flags = MPFROM2SHORT(0, NoteModifiers(event.modifiers));
    // Noted even if no window listens, so the button's key state stays in step with the hand.
    NoteKey(MessagesOf(event.button).virtualKey, event.down);
    if (event.button == MouseButton::Right)
        target = PastDisabled(target);
    Window* window = FindListening(target);
    if (event.down) {
        if (window)
            QueuePress(*window, event, time, flags);
        return;
    }
    if (window)
        QueueInput(*window, MessagesOf(event.button).up, PointIn(*window, event.position), flags);
    // Behind the button-up message, which a window thus gets before the click, context menu or end
    // of drag that it completes.
    QueueGesture(event, target, flags);
}

void HandlePointer(const WheelTurned& event)
{
    HWND target = Track(event.window, event.position);
    DesktopLock lock;
    if (Window* window = FindListening(PastDisabled(target))) {
        QueueScroll(*window, WM_VSCROLL, event.notches.y, SB_LINEUP, SB_LINEDOWN);
        QueueScroll(*window, WM_HSCROLL, event.notches.x, SB_LINERIGHT, SB_LINELEFT);
    }
}

void SetDefaultPointer(HWND window)
{
    HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, false);
    HWND owner = WinQueryWindow(window, QW_OWNER);
    // The window's id tells the owner which control is meant. A window without an owner is asked
    // itself, and a null answer falls back to the arrow. Call this without the desktop lock.
    auto answer = static_cast<HPOINTER>(
        Send(owner ? owner : window, WM_CONTROLPOINTER, WinQueryWindowUShort(window, QWS_ID), arrow));
    WinSetPointer(HWND_DESKTOP, answer ? answer : arrow);
}

// Takes no lock itself; the caller has to hold it.
POINTL PointerPosition()
{
    return TheMouse().position;
}

void ForgetLastClick()
{
    DesktopLock lock;
    // A press that is still held stays, because its release has yet to become a click or the end
    // of a drag. Once it is forgotten, the next press cannot count as a double click.
    if (std::optional<Press>& press = TheMouse().press; press && !press->held)
        press.reset();
}

} // namespace platform::win

bool WinSetCapture(HWND, HWND handle)
{
    DesktopLock lock;
    if (!RequireCurrentQueue() || (handle && !RequireOrdinary(handle)))
        return false;
    // The display is told only when capture begins or ends. Handing it from one window to another
    // changes the handle alone, and a null handle ends it.
    bool wasCaptured = std::exchange(TheDesktop().capture, handle) != NULLHANDLE;
    if (wasCaptured != (handle != NULLHANDLE))
        TheDesktop().display->CapturePointer(!wasCaptured);
    // The window below the pointer has lost it; else its bubble would come up over the menu that has just opened.
    if (handle && handle != TheMouse().hovered)
        Hover(NULLHANDLE);
    return true;
}

HWND WinQueryCapture(HWND)
{
    DesktopLock lock;
    return TheDesktop().capture;
}

bool WinQueryPointerPos(HWND, POINTL* position)
{
    if (!position)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    DesktopLock lock;
    *position = PointerPosition();
    return true;
}

bool WinSetPointer(HWND, HPOINTER pointer)
{
    std::optional<PointerShape> shape = ShapeOfPointer(pointer);
    if (!shape)
        return SetLastError(PMERR_INVALID_HPTR);
    TheDisplay().SetPointerShape(*shape);
    return true;
}
