// Keyboard and mouse: focus, activation, capture, key states and the pointer.
#pragma once

#include "platform/graphics/handles.h"
#include "platform/window/types.h"

// The flags of WM_CHAR. Space, Tab, Backtab, Backspace, Newline, Enter and Esc are both a character and a virtual key.
// A character typed with Ctrl or Alt comes in mp2 as the key's own, but without KC_CHAR.
inline constexpr USHORT KC_NONE = 0x0000;
inline constexpr USHORT KC_CHAR = 0x0001;
inline constexpr USHORT KC_VIRTUALKEY = 0x0002;
inline constexpr USHORT KC_SHIFT = 0x0008;
inline constexpr USHORT KC_CTRL = 0x0010;
inline constexpr USHORT KC_ALT = 0x0020;
inline constexpr USHORT KC_KEYUP = 0x0040;
inline constexpr USHORT KC_PREVDOWN = 0x0080;

inline constexpr USHORT VK_BUTTON1 = 0x01;
inline constexpr USHORT VK_BUTTON2 = 0x02;
inline constexpr USHORT VK_BUTTON3 = 0x03;
inline constexpr USHORT VK_BACKSPACE = 0x05;
inline constexpr USHORT VK_TAB = 0x06;
inline constexpr USHORT VK_BACKTAB = 0x07; // Shift+Tab
inline constexpr USHORT VK_NEWLINE = 0x08; // the big Enter key
inline constexpr USHORT VK_SHIFT = 0x09;
inline constexpr USHORT VK_CTRL = 0x0A;
inline constexpr USHORT VK_ALT = 0x0B;
inline constexpr USHORT VK_CAPSLOCK = 0x0E;
inline constexpr USHORT VK_ESC = 0x0F;
inline constexpr USHORT VK_SPACE = 0x10;
inline constexpr USHORT VK_PAGEUP = 0x11;
inline constexpr USHORT VK_PAGEDOWN = 0x12;
inline constexpr USHORT VK_END = 0x13;
inline constexpr USHORT VK_HOME = 0x14;
inline constexpr USHORT VK_LEFT = 0x15;
inline constexpr USHORT VK_UP = 0x16;
inline constexpr USHORT VK_RIGHT = 0x17;
inline constexpr USHORT VK_DOWN = 0x18;
inline constexpr USHORT VK_INSERT = 0x1A;
inline constexpr USHORT VK_DELETE = 0x1B;
inline constexpr USHORT VK_SCRLLOCK = 0x1C;
inline constexpr USHORT VK_NUMLOCK = 0x1D;
inline constexpr USHORT VK_ENTER = 0x1E; // on the keypad
inline constexpr USHORT VK_F1 = 0x20;
inline constexpr USHORT VK_F2 = 0x21;
inline constexpr USHORT VK_F3 = 0x22;
inline constexpr USHORT VK_F4 = 0x23;
inline constexpr USHORT VK_F5 = 0x24;
inline constexpr USHORT VK_F6 = 0x25;
inline constexpr USHORT VK_F7 = 0x26;
inline constexpr USHORT VK_F8 = 0x27;
inline constexpr USHORT VK_F9 = 0x28;
inline constexpr USHORT VK_F10 = 0x29;
inline constexpr USHORT VK_F11 = 0x2A;
inline constexpr USHORT VK_F12 = 0x2B;

// Activates the window's top-level window too, unless that is a pop-up. While the top-level window is hidden and
// another is active, the choice is only kept for its activation.
bool WinSetFocus(HWND desktop, HWND window);
HWND WinQueryFocus(HWND desktop);

// Raises the window's top-level window and gives the focus to where it last was in there.
bool WinSetActiveWindow(HWND desktop, HWND window);
HWND WinQueryActiveWindow(HWND desktop);

// All mouse messages go to the window until the capture is set to NULLHANDLE.
bool WinSetCapture(HWND desktop, HWND window);
HWND WinQueryCapture(HWND desktop);

// Key states are those at the time of the input message taken last.
inline constexpr LONG KEYSTATE_DOWN = 0x8000;
inline constexpr LONG KEYSTATE_TOGGLED = 0x0001;
LONG WinGetKeyState(HWND desktop, LONG virtualKey);

// Reads or sets all states: 256 bytes by virtual key, 0x80 for down and 0x01 for toggled.
bool WinSetKeyboardStateTable(HWND desktop, BYTE* table, bool set);

bool WinQueryPointerPos(HWND desktop, POINTL* position);
bool WinSetPointer(HWND desktop, HPOINTER pointer);
