// A modal box with an icon, a text and a row of buttons.
#pragma once

#include "platform/window/win.h"

// The buttons.
inline constexpr ULONG MB_OK = 0;
inline constexpr ULONG MB_OKCANCEL = 1;
inline constexpr ULONG MB_RETRYCANCEL = 2;
inline constexpr ULONG MB_ABORTRETRYIGNORE = 3;
inline constexpr ULONG MB_YESNO = 4;
inline constexpr ULONG MB_YESNOCANCEL = 5;
inline constexpr ULONG MB_CANCEL = 6;

// The icon.
inline constexpr ULONG MB_ICONQUESTION = 0x0010;
inline constexpr ULONG MB_WARNING = 0x0020;
inline constexpr ULONG MB_INFORMATION = 0x0030;
inline constexpr ULONG MB_ERROR = 0x0040;
inline constexpr ULONG MB_ICONHAND = MB_ERROR;

inline constexpr ULONG MB_DEFBUTTON2 = 0x0100;
inline constexpr ULONG MB_DEFBUTTON3 = 0x0200;
inline constexpr ULONG MB_HELP = 0x2000;     // adds a button that sends the owner WM_HELP with the id and CMDSRC_OTHER
inline constexpr ULONG MB_MOVEABLE = 0x4000; // adds a system menu

// The answers, which are also the ids of the buttons.
inline constexpr USHORT MBID_OK = 1;
inline constexpr USHORT MBID_CANCEL = 2;
inline constexpr USHORT MBID_ABORT = 3;
inline constexpr USHORT MBID_RETRY = 4;
inline constexpr USHORT MBID_IGNORE = 5;
inline constexpr USHORT MBID_YES = 6;
inline constexpr USHORT MBID_NO = 7;
inline constexpr USHORT MBID_HELP = 8;
inline constexpr USHORT MBID_ERROR = 0xFFFF; // the box could not be shown

// The id of the static control that holds the text.
inline constexpr USHORT kMessageBoxTextId = 100;

// Runs on the calling thread, which needs a queue. The box is a dialog on the desktop whose window id is `id`.
ULONG WinMessageBox(HWND parent, HWND owner, const char* text, const char* title, ULONG id, ULONG style);
