#include "platform/controls/internal/mouse_hold.h"

#include <utility>

namespace platform {

namespace {

constexpr ULONG kRepeatTimer = 0xFFF0;

} // namespace

void MouseHold::Begin()
{
    if (std::exchange(m_active, true))
        return;
    m_previousCapture = WinQueryCapture(HWND_DESKTOP);
    WinSetCapture(HWND_DESKTOP, m_window);
}

void MouseHold::BeginRepeating()
{
    Begin();
    m_repeating = true;
    WinStartTimer(NULLHANDLE, m_window, kRepeatTimer, WinQuerySysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE));
}

void MouseHold::Repeat()
{
    if (m_repeating)
        WinStartTimer(NULLHANDLE, m_window, kRepeatTimer, WinQuerySysValue(HWND_DESKTOP, SV_SCROLLRATE));
}

void MouseHold::End()
{
    if (std::exchange(m_repeating, false))
        WinStopTimer(NULLHANDLE, m_window, kRepeatTimer);
    if (HasMouse())
        WinSetCapture(HWND_DESKTOP, m_previousCapture);
    m_active = false;
}

} // namespace platform
