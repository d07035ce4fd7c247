// The host's named keys as virtual keys, with the characters that some of them also are.
#pragma once

#include "platform/display/host_event.h"
#include "platform/window/input.h"

namespace platform::win {

// Also what Identify in keyboard.cpp returns for a key without a row here; virtualKey is 0 then.
struct NamedKey {
    HostKey hostKey;
    USHORT virtualKey;
    // Zero for a key that types nothing, which keeps KC_CHAR off its WM_CHAR.
    char character = 0;
};

// Identify takes the first row that matches the host key. Enter and KeypadEnter both type '\r' and
// differ only in the virtual key. Tab with Shift has no row: it is answered as VK_BACKTAB before
// the search.
inline constexpr NamedKey kNamedKeys[] = {
    {HostKey::Backspace, VK_BACKSPACE, '\b'},
    {HostKey::Tab, VK_TAB, '\t'},
    {HostKey::Enter, VK_NEWLINE, '\r'},
    {HostKey::KeypadEnter, VK_ENTER, '\r'},
    {HostKey::Escape, VK_ESC, '\x1B'},
    {HostKey::Space, VK_SPACE, ' '},
    {HostKey::PageUp, VK_PAGEUP},
    {HostKey::PageDown, VK_PAGEDOWN},
    {HostKey::End, VK_END},
    {HostKey::Home, VK_HOME},
    {HostKey::Left, VK_LEFT},
    {HostKey::Up, VK_UP},
    {HostKey::Right, VK_RIGHT},
    {HostKey::Down, VK_DOWN},
    {HostKey::Insert, VK_INSERT},
    {HostKey::Delete, VK_DELETE},
    {HostKey::Shift, VK_SHIFT},
    {HostKey::Control, VK_CTRL},
    {HostKey::Alt, VK_ALT},
    {HostKey::CapsLock, VK_CAPSLOCK},
    {HostKey::NumLock, VK_NUMLOCK},
    {HostKey::ScrollLock, VK_SCRLLOCK},
    {HostKey::F1, VK_F1},
    {HostKey::F2, VK_F2},
    {HostKey::F3, VK_F3},
    {HostKey::F4, VK_F4},
    {HostKey::F5, VK_F5},
    {HostKey::F6, VK_F6},
    {HostKey::F7, VK_F7},
    {HostKey::F8, VK_F8},
    {HostKey::F9, VK_F9},
    {HostKey::F10, VK_F10},
    {HostKey::F11, VK_F11},
    {HostKey::F12, VK_F12},
};

} // namespace platform::win
