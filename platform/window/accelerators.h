// Accelerator tables, which turn keys into commands.
#pragma once

#include "platform/window/queue.h"

#include <span>
#include <vector>

inline constexpr USHORT AF_CHAR = 0x0001; // letters match in either case
inline constexpr USHORT AF_VIRTUALKEY = 0x0002;
inline constexpr USHORT AF_SHIFT = 0x0008;
inline constexpr USHORT AF_CONTROL = 0x0010;
inline constexpr USHORT AF_ALT = 0x0020;
inline constexpr USHORT AF_SYSCOMMAND = 0x0100; // WM_SYSCOMMAND in place of WM_COMMAND
inline constexpr USHORT AF_HELP = 0x0200;       // WM_HELP

struct ACCEL {
    USHORT fs = 0;
    USHORT key = 0;
    USHORT cmd = 0;
};

struct ACCELTABLE {
    USHORT codepage = 850;
    std::vector<ACCEL> aaccel;
};

HACCEL WinCreateAccelTable(HAB anchor, const ACCELTABLE* table);
bool WinCopyAccelTable(HACCEL handle, ACCELTABLE* table);
bool WinDestroyAccelTable(HACCEL handle);

// The table that is set when the window is destroyed goes with it.
bool WinSetAccelTable(HAB anchor, HACCEL handle, HWND window);
HACCEL WinQueryAccelTable(HAB anchor, HWND window);

// If the message is a key of the table, it becomes that key's command for `window`.
bool WinTranslateAccel(HAB anchor, HWND window, HACCEL handle, QMSG* message);

namespace platform {

bool TranslateAccelerator(std::span<const ACCEL> table, HWND window, QMSG& message);

} // namespace platform
