// Reads SDL's events and tells the window layer what they mean. It lives on the display's thread.
#pragma once

#include "platform/display/internal/sdl_window.h"
#include "platform/display/internal/x11.h"

#include <map>
#include <set>
#include <utility>

namespace platform {

using SdlWindows = std::map<HostWindow, SdlWindow>;

class SdlEvents {
public:
    SdlEvents(SdlWindows& windows, ScreenFlip screen, Display::EventHandler report);

    // Handles all that are waiting. Returns the windows that need to be presented again.
    std::set<HostWindow> Drain();
    // The windows whose place or size has changed since the last call.
    std::set<HostWindow> TakeMoved() { return std::exchange(m_moved, {}); }

    void SetCaptured(bool captured) { m_captured = captured; }

private:
    void Handle(const SDL_Event& event);
    void OnWindow(const SDL_WindowEvent& event);
    void OnMotion(const SDL_MouseMotionEvent& event);
    void OnPointer(const x11::PointerEvent& event);
    void OnWheel(const SDL_MouseWheelEvent& event);
    void OnKey(const SDL_KeyboardEvent& event, std::optional<char32_t> keymapCharacter);
    void OnText(const SDL_TextInputEvent& event);
    HostWindow Find(Uint32 sdlId) const;
    void LocatePointer(const x11::PointerEvent& event);
    void UpdateGrab();
    bool IsPointerHeld() const { return m_buttonsDown != 0 || m_grabbed; }

    SdlWindows& m_windows;
    ScreenFlip m_screen;
    Display::EventHandler m_report;

    std::set<HostWindow> m_exposed;
    std::set<HostWindow> m_moved;
    HostWindow m_losingFocus = 0;
    Modifiers m_modifiers;
    POINTL m_pointer;
    HostWindow m_pointerWindow = 0;
    Uint32 m_buttonsDown = 0;
    bool m_captured = false;
    bool m_grabbed = false;
    // Of the server's key event, which SDL puts just before its own.
    std::optional<char32_t> m_keymapCharacter;
};

} // namespace platform
