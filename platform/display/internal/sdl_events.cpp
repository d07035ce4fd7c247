/*
 * Empties SDL's queue once per round and turns each event into reports for the handler, in terms
 * of the program's own window numbers. Buttons, and moves while the pointer is held, come from the
 * X events that SDL passes along, while other moves, the wheel, keys, text and window changes come
 * from SDL's own events. Both paths share the record of the pointer's window and the pressed
 * buttons, which decides who hears of the pointer. What depends on the whole round, the grab and a
 * loss of focus, is settled after the last event.
 */
#include "platform/display/internal/sdl_events.h"

#include "platform/display/internal/sdl_keys.h"
#include "platform/kernel/code_page.h"

#include <utility>

namespace platform {

namespace {

std::optional<MouseButton> ButtonOf(unsigned sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

} // namespace

SdlEvents::SdlEvents(SdlWindows& windows, ScreenFlip screen, Display::EventHandler report)
    : m_windows(windows)
    , m_screen(screen)
    , m_report(std::move(report))
{
}

std::set<HostWindow> SdlEvents::Drain()
{
    SDL_PumpEvents();
    SDL_Event event;
    // Events are taken singly because handling a key may take the text that follows it off the
    // same queue.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        Handle(event);
    m_modifiers = ModifiersOf(SDL_GetModState());
    UpdateGrab();
    // A loss is held back until the queue is empty. If focus goes from window 3 to window 5 in one
    // round, only the gain of 5 is reported; if 5 is a pop-up, nothing is, and 3 still counts as
    // focused.
    if (const HostWindow window = std::exchange(m_losingFocus, 0))
        m_report(FocusChanged{window, false});
    return std::exchange(m_exposed, {});
}

void SdlEvents::Handle(const SDL_Event& event)
{
    // The server's key event is the one just before, or none is known.
    const std::optional<char32_t> keymapCharacter = std::exchange(m_keymapCharacter, std::nullopt);
    switch (event.type) {
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    case SDL_MOUSEMOTION: return OnMotion(event.motion);
    case SDL_MOUSEWHEEL: return OnWheel(event.wheel);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key, keymapCharacter);
    case SDL_TEXTINPUT: return OnText(event.text);
    case SDL_SYSWMEVENT:
        m_keymapCharacter = x11::KeyCharacterOf(*event.syswm.msg);
        if (const auto pointer = x11::PointerEventOf(*event.syswm.msg))
            OnPointer(*pointer);
    }
}

HostWindow SdlEvents::Find(Uint32 sdlId) const
{
    for (const auto& [id, window] : m_windows) {
        if (window.Is(sdlId))
            return id;
    }
    // No window has the number 0, so callers drop events for windows that are not, or no longer,
    // in the map.
    return 0;
}

void SdlEvents::OnWindow(const SDL_WindowEvent& event)
{
    const HostWindow id = Find(event.windowID);
    if (!id)
        return;
    SdlWindow& window = m_windows.at(id);
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED: m_exposed.insert(id); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: m_exposed.insert(id); [[fallthrough]];
    case SDL_WINDOWEVENT_MOVED: m_moved.insert(id); break;
    case SDL_WINDOWEVENT_CLOSE: m_report(CloseRequested{id}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_losingFocus = id; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_losingFocus = 0;
        if (!window.IsPopup())
            m_report(FocusChanged{id, true});
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // While the pointer is held, its moves go on being reported to the holding window, even
        // outside it.
        if (!IsPointerHeld())
            m_report(PointerLeft{id});
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        if (const bool minimized = event.event == SDL_WINDOWEVENT_MINIMIZED; window.TakeForeignMinimized(minimized))
            m_report(MinimizedChanged{id, minimized});
        break;
    }
}

// The pointer is held for a drag, and to hear of clicks beside an open menu or list. The grab is renewed in every
// round, since SDL may have ended it.
void SdlEvents::UpdateGrab()
{
    // If the pressed window is gone or hidden, its drag is over. This also makes `pressed` valid
    // below whenever a button is still down.
    const auto pressed = m_windows.find(m_pointerWindow);
    if (pressed == m_windows.end() || !pressed->second.IsShown())
        m_buttonsDown = 0;
    const bool popupShown = std::any_of(m_windows.begin(), m_windows.end(),
        [](const auto& entry) { return entry.second.IsPopup() && entry.second.IsShown(); });

    SDL_Window* holder = m_captured && popupShown ? SDL_GetKeyboardFocus() : nullptr;
    if (!holder && m_buttonsDown != 0)
        holder = pressed->second.Handle();
    // With no holder, the call is made only while a grab is still on record, to give it up.
    if (holder || m_grabbed)
        m_grabbed = x11::GrabPointer(holder);
}

void SdlEvents::LocatePointer(const x11::PointerEvent& event)
{
    m_pointer = m_screen.FromHost(SDL_Point{event.x, event.y});
    // During a drag the position is updated but the window stays the one where the button went
    // down.
    if (m_buttonsDown != 0 && m_windows.contains(m_pointerWindow))
        return;

    // A grab is for the frame that has the keyboard, which is then named even above a pop-up.
    HostWindow named = 0;
    HostWindow popup = 0;
    // The map runs in rising order, so where pop-ups 5 and 7 both cover the point, 7 is taken, the
    // one created later.
    for (const auto& [id, window] : m_windows) {
        if (window.Handle() && x11::IdOf(window.Handle()) == event.window)
            named = id;
        if (window.IsPopup() && window.Covers(m_pointer))
            popup = id;
    }
    m_pointerWindow = popup ? popup : named;
}

void SdlEvents::OnPointer(const x11::PointerEvent& event)
{
    using Kind = x11::PointerEvent::Kind;
    // The pointer is located before the button mask changes: a press goes to the window under it,
    // and a release still finds the mask set and goes to the window of the press.
    LocatePointer(event);
    if (const std::optional<MouseButton> button = ButtonOf(event.button)) {
        const bool down = event.kind == Kind::Press;
        // Left is bit 1 and right is bit 4. With both down the mask is 5, and letting go of left
        // leaves 4, so the drag goes on.
        m_buttonsDown = down ? m_buttonsDown | SDL_BUTTON(event.button) : m_buttonsDown & ~SDL_BUTTON(event.button);
        if (m_pointerWindow)
            m_report(ButtonChanged{m_pointerWindow, m_pointer, *button, down, m_modifiers});
    } else if (event.kind == Kind::Move && m_pointerWindow && IsPointerHeld()) {
        m_report(PointerMoved{m_pointerWindow, m_pointer, m_modifiers});
    }
}

void SdlEvents::OnMotion(const SDL_MouseMotionEvent& event)
{
    // OnPointer reports moves while the pointer is held, and this one the rest, so a move is not
    // told twice.
    if (const HostWindow id = Find(event.windowID); id && !IsPointerHeld())
        m_report(PointerMoved{id, m_windows.at(id).ToScreen({event.x, event.y}), m_modifiers});
}

// To the server the wheel is more buttons, so OnPointer has just seen where it is.
void SdlEvents::OnWheel(const SDL_MouseWheelEvent& event)
{
    if (m_pointerWindow)
        m_report(WheelTurned{m_pointerWindow, m_pointer, {event.x, event.y}, m_modifiers});
}

void SdlEvents::OnKey(const SDL_KeyboardEvent& event, std::optional<char32_t> keymapCharacter)
{
    m_modifiers = ModifiersOf(event.keysym.mod);
    // The key is translated even when its window is unknown, so that its text leaves the queue
    // with it.
    const std::optional<KeyChanged> change = TranslateKey(Find(event.windowID), event, keymapCharacter.value_or(0));
    if (change && change->window)
        m_report(*change);
}

// Text that no key of its own typed, such as an accent and its letter.
void SdlEvents::OnText(const SDL_TextInputEvent& event)
{
    KeyChanged change{.window = Find(event.windowID), .down = true};
    // Each character becomes a key press of its own, with no release to follow.
    for (std::string_view text = event.text; change.window && !text.empty();) {
        change.symbol = change.character = TakeUtf8Character(text);
        m_report(change);
    }
}

} // namespace platform
