// What kind of control a window is, told by its class name.
#pragma once

#include "platform/window/win.h"

#include <string>

// The type of a system control is the number in its class name.
inline constexpr LONG kControlUnknown = -1;
inline constexpr LONG kControlFrame = 1;
inline constexpr LONG kControlComboBox = 2;
inline constexpr LONG kControlButton = 3;
inline constexpr LONG kControlMenu = 4;
inline constexpr LONG kControlStatic = 5;
inline constexpr LONG kControlEntryField = 6;
inline constexpr LONG kControlListBox = 7;
inline constexpr LONG kControlScrollBar = 8;
inline constexpr LONG kControlMle = 10;
inline constexpr LONG kControlSpinButton = 32;
inline constexpr LONG kControlContainer = 37;
inline constexpr LONG kControlSlider = 38;
inline constexpr LONG kControlValueSet = 39;
inline constexpr LONG kControlSystemNotebook = 40;
inline constexpr LONG kControlNotebook = 64;
inline constexpr LONG kControlOvList = 0x1000;

// Empty for no window.
std::string RyQueryClassName(HWND window);

// The n of a class "#n", else kControlUnknown.
LONG RyQueryClassNumber(HWND window);

// As RyQueryClassNumber, but the library's own classes count as the controls they stand in for.
LONG RyQueryControlType(HWND window);

bool RyIsDropDownComboBox(HWND window);
