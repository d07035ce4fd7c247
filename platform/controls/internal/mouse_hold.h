// The time between a press of the mouse button on a control and its release.
#pragma once

#include "platform/window/win.h"

namespace platform {

class MouseHold {
public:
    explicit MouseHold(HWND window)
        : m_window(window)
    {
    }

    bool IsActive() const { return m_active; }
    // False also when a dialog or a menu has taken the mouse away.
    bool HasMouse() const { return m_active && WinQueryCapture(HWND_DESKTOP) == m_window; }

    // Captures the mouse. End hands it back to the window that had it, as an open drop-down list needs.
    void Begin();
    // As Begin, and the window gets WM_TIMER for as long as the button is held. It answers with Repeat.
    void BeginRepeating();
    void Repeat();
    void End();

private:
    HWND m_window;
    HWND m_previousCapture = NULLHANDLE;
    bool m_active = false;
    bool m_repeating = false;
};

} // namespace platform
