// The way of an event from the display's thread to the thread of its window.

#include "platform/window/internal/host.h"
#include "platform/window/internal/user_input.h"
#include "platform/window/messages.h"

namespace platform::win {

namespace {

// Joins several lambdas into one visitor. A lambda for the exact event type wins over a generic
// one, which takes the types that are left.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Lets the handler types be deduced from the lambdas in the braces.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

Window* FirstOf(std::initializer_list<HWND> preferred, HostWindow fallback)
{
    for (HWND handle : preferred) {
        // A handle that is not set or whose window has gone is passed over, so the event falls
        // back to the window it happened in.
        if (Window* window = Find(handle))
            return window;
    }
    return FindByHost(fallback);
}

Window* Addressee(const HostEvent& event)
{
    const Desktop& desktop = TheDesktop();
    return std::visit(Overloaded{
                          [&](const PointerMoved& moved) { return FirstOf({desktop.capture}, moved.window); },
                          [&](const ButtonChanged& button) { return FirstOf({desktop.capture}, button.window); },
                          [&](const KeyChanged& key) { return FirstOf({desktop.keyboardGrab}, key.window); },
                          [](const DisplayLost&) -> Window* { return nullptr; },
                          [](const auto& other) { return FindByHost(other.window); },
                      },
        event);
}

// Of a run of such events only the last one matters.
template <typename Event>
bool Supersedes(const HostEvent& newer, const HostEvent& older)
{
    // The pointers are null for other event types, so both events must be of this type and for the
    // same host window.
    const auto* first = std::get_if<Event>(&older);
    const auto* second = std::get_if<Event>(&newer);
    return first && second && first->window == second->window;
}

// Takes the lock itself, so it must be called without. It gives NULLHANDLE when the window went
// away while the event was waiting.
HWND TopLevelOf(HostWindow id)
{
    DesktopLock lock;
    return HandleOf(FindByHost(id));
}

void HandleFocus(const FocusChanged& event)
{
    if (event.focused)
        Activate(TopLevelOf(event.window), Cause::Host);
    else
        Deactivate(TopLevelOf(event.window));
}

void HandleBounds(const BoundsChanged& event)
{
    const RECTL& bounds = event.bounds;
    if (HWND window = TopLevelOf(event.window)) {
        // The fields of SWP run backwards: height before width, and y before x. Bounds from (10,
        // 20) to (110, 70) give 50, 100, 20, 10.
        Place({SWP_MOVE | SWP_SIZE, bounds.Height(), bounds.Width(), bounds.yBottom, bounds.xLeft, NULLHANDLE, window},
            Cause::Host);
    }
}

void HandleMinimized(const MinimizedChanged& event)
{
    DesktopLock lock;
    const Window* window = FindByHost(event.window);
    // When the window already has the state, the host is only echoing a change made on this side,
    // and there is nothing to place.
    if (!window || window->Has(WS_MINIMIZED) == event.minimized)
        return;
    SWP request{.fl = event.minimized ? SWP_MINIMIZE : SWP_RESTORE, .hwnd = window->handle};
    // Place is called without the lock, so the handle is copied into the request before this.
    lock.unlock();
    Place(request, Cause::Host);
}

void HandleClose(const CloseRequested& event)
{
    DesktopLock lock;
    Window* window = FindByHost(event.window);
    // A disabled window ignores the request. Otherwise it becomes a message behind the input
    // already queued, and is not acted on here.
    if (window && window->IsEnabled())
        QueueInput(*window, WM_HOSTCLOSE, 0, 0);
}

} // namespace

void RouteEvent(const HostEvent& event)
{
    // The loss concerns the whole program and no single window, so it is not queued.
    if (std::holds_alternative<DisplayLost>(event)) {
        TheDesktop().displayLost = true;
        return AnnounceShutdown();
    }
    Window* window = Addressee(event);
    if (!window)
        return;
    auto& events = window->queue->events;
    // Only the newest waiting event may be replaced, which keeps the order among different kinds:
    // move, move, press, move becomes move, press, move. The replacement carries its own, later
    // time.
    if (!events.empty()
        && (Supersedes<PointerMoved>(event, events.back().event)
            || Supersedes<BoundsChanged>(event, events.back().event)))
        events.pop_back();
    events.push_back({event, MillisecondCount()});
    window->queue->changed.NotifyAll();
}

void HandleEvent(const TimedEvent& timed)
{
    std::visit(Overloaded{
                   [&](const ButtonChanged& event) { HandlePointer(event, timed.time); },
                   [](const KeyChanged& event) { HandleKey(event); },
                   [](const FocusChanged& event) { HandleFocus(event); },
                   [](const BoundsChanged& event) { HandleBounds(event); },
                   [](const MinimizedChanged& event) { HandleMinimized(event); },
                   [](const CloseRequested& event) { HandleClose(event); },
                   [](const DisplayLost&) {},
                   [](const auto& event) { HandlePointer(event); },
               },
        timed.event);
}

void QueueInput(Window& window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // Needs the lock and a window with a queue. Messages made here go to `input`, apart from the
    // raw `events`.
    window.queue->input.push_back(MakeMessage(window.handle, message, mp1, mp2));
    window.queue->changed.NotifyAll();
}

} // namespace platform::win
