// What the host tells the window layer. Positions are on the screen, from its lower left corner.
#pragma once

#include "platform/graphics/geometry.h"

#include <variant>

namespace platform {

// Never 0 and never used twice. An event may name a window that has just been destroyed.
using HostWindow = ULONG;

enum class MouseButton { Left, Right, Middle };

enum class HostKey {
    Character, // any key that is not named here
    Backspace,
    Tab,
    Enter,
    KeypadEnter,
    Escape,
    Space,
    PageUp,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert,
    Delete,
    Shift,
    Control,
    Alt,
    AltGraph,
    CapsLock,
    NumLock,
    ScrollLock,
    Pause,
    Menu,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// As they are after the event.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// While a button is down or the pointer is captured, pointer events also come from outside the window they name.
struct PointerMoved {
    HostWindow window = 0;
    POINTL position;
    Modifiers modifiers;
};

struct PointerLeft {
    HostWindow window = 0;
};

struct ButtonChanged {
    HostWindow window = 0;
    POINTL position;
    MouseButton button = MouseButton::Left;
    bool down = false;
    Modifiers modifiers;
};

struct WheelTurned {
    HostWindow window = 0;
    POINTL position;
    POINTL notches; // positive to the right and up
    Modifiers modifiers;
};

// Names the frame that has the host's focus, never a pop-up.
struct KeyChanged {
    HostWindow window = 0;
    HostKey key = HostKey::Character;
    // What the key gives by the host's keymap with the Shift, AltGr and layout in effect, also while Ctrl or Alt keeps
    // it from typing: 'a' for Ctrl+A, 'A' for Ctrl+Shift+A, '+' for Ctrl+Shift+= on a US keyboard. 0 for named keys but
    // Space.
    char32_t symbol = 0;
    char32_t character = 0; // the printable character that the press types; 0 with Ctrl or Alt and on release
    BYTE scanCode = 0;
    bool down = false;
    bool repeat = false;
    Modifiers modifiers;
};

// A loss that is at once followed by another window's gain is not reported.
struct FocusChanged {
    HostWindow window = 0;
    bool focused = false;
};

// The window is not where it was last put: the host refused, or the user moved it with the host's own means.
struct BoundsChanged {
    HostWindow window = 0;
    RECTL bounds;
};

struct MinimizedChanged {
    HostWindow window = 0;
    bool minimized = false;
};

struct CloseRequested {
    HostWindow window = 0;
};

// The display has gone away, which has been said on standard error. Operations do nothing from here on.
struct DisplayLost { };

using HostEvent = std::variant<PointerMoved, PointerLeft, ButtonChanged, WheelTurned, KeyChanged, FocusChanged,
    BoundsChanged, MinimizedChanged, CloseRequested, DisplayLost>;

} // namespace platform
