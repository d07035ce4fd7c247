#include "platform/display/internal/sdl_events.h"

#include "platform/display/internal/sdl_keys.h"
#include "platform/display/internal/x11.h"
#include "platform/kernel/code_page.h"

#include <utility>

namespace platform {

namespace {

std::optional<MouseButton> ButtonOf(Uint8 sdlButton)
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

SdlEvents::Aftermath SdlEvents::Drain()
{
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        Handle(event);
    m_modifiers = ModifiersOf(SDL_GetModState());
    if (const HostWindow window = std::exchange(m_losingFocus, 0))
        m_report(FocusChanged{window, false});
    return std::exchange(m_aftermath, {});
}

void SdlEvents::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    case SDL_MOUSEMOTION: return OnMotion(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnButton(event.button);
    case SDL_MOUSEWHEEL: return OnWheel(event.wheel);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key);
    case SDL_TEXTINPUT: return OnText(event.text);
    }
}

HostWindow SdlEvents::Find(Uint32 sdlId) const
{
    for (const auto& [id, window] : m_windows) {
        if (window.Is(sdlId))
            return id;
    }
    return 0;
}

void SdlEvents::OnWindow(const SDL_WindowEvent& event)
{
    const HostWindow id = Find(event.windowID);
    if (!id)
        return;
    SdlWindow& window = m_windows.at(id);
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED: m_aftermath.exposed.insert(id); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: m_aftermath.exposed.insert(id); [[fallthrough]];
    case SDL_WINDOWEVENT_MOVED: m_aftermath.moved.insert(id); break;
    case SDL_WINDOWEVENT_CLOSE: m_report(CloseRequested{id}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_losingFocus = id; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_losingFocus = 0;
        if (!window.IsPopup())
            m_report(FocusChanged{id, true});
        break;
    case SDL_WINDOWEVENT_LEAVE:
        if (m_buttonsDown == 0)
            m_report(PointerLeft{id});
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        if (const bool minimized = event.event == SDL_WINDOWEVENT_MINIMIZED; window.TakeForeignMinimized(minimized))
            m_report(MinimizedChanged{id, minimized});
        break;
    }
}

// Sets m_pointer and returns the window that the event is for.
HostWindow SdlEvents::LocatePointer(Uint32 sdlId, SDL_Point inWindow)
{
    const HostWindow named = Find(sdlId);
    if (m_movedWhilePressed) {
        // The event may count from where the window was a moment ago, which would make a dragged frame shake.
        m_pointer = m_screen.FromHost(x11::PointerOnScreen());
    } else if (named) {
        m_pointer = m_windows.at(named).ToScreen(inWindow);
    }
    if (m_buttonsDown != 0 && m_windows.contains(m_pointerWindow))
        return m_pointerWindow;

    // SDL captures for the frame that has the keyboard, and then names that one even above a pop-up.
    m_pointerWindow = named;
    for (const auto& [id, window] : m_windows) {
        if (window.IsPopup() && window.Covers(m_pointer))
            m_pointerWindow = id;
    }
    return m_pointerWindow;
}

void SdlEvents::OnMotion(const SDL_MouseMotionEvent& event)
{
    if (const HostWindow window = LocatePointer(event.windowID, {event.x, event.y}))
        m_report(PointerMoved{window, m_pointer, m_modifiers});
}

void SdlEvents::OnButton(const SDL_MouseButtonEvent& event)
{
    const std::optional<MouseButton> button = ButtonOf(event.button);
    if (!button)
        return;
    const HostWindow window = LocatePointer(event.windowID, {event.x, event.y});
    const bool down = event.state == SDL_PRESSED;
    m_buttonsDown = down ? m_buttonsDown | SDL_BUTTON(event.button) : m_buttonsDown & ~SDL_BUTTON(event.button);
    m_movedWhilePressed &= m_buttonsDown != 0;
    if (window)
        m_report(ButtonChanged{window, m_pointer, *button, down, m_modifiers});
}

void SdlEvents::OnWheel(const SDL_MouseWheelEvent& event)
{
    if (const HostWindow window = LocatePointer(event.windowID, {event.mouseX, event.mouseY}))
        m_report(WheelTurned{window, m_pointer, {event.x, event.y}, m_modifiers});
}

void SdlEvents::OnKey(const SDL_KeyboardEvent& event)
{
    m_modifiers = ModifiersOf(event.keysym.mod);
    const std::optional<KeyChanged> change = TranslateKey(Find(event.windowID), event);
    if (change && change->window)
        m_report(*change);
}

// Text that no key of its own typed, such as an accent and its letter.
void SdlEvents::OnText(const SDL_TextInputEvent& event)
{
    KeyChanged change{.window = Find(event.windowID), .down = true};
    for (std::string_view text = event.text; change.window && !text.empty();) {
        change.symbol = change.character = TakeUtf8Character(text);
        m_report(change);
    }
}

} // namespace platform
