// The About box: a modal dialog with a text, the program's icon and the turning logo. Call RyRegisterLogo first.
#pragma once

#include "winframe/logo/logo_window.h"

class CRyWin;

// Display times other than a number of milliseconds.
inline constexpr LONG kAboutAsStartLogo = 0; // the system's logo display time
inline constexpr LONG kAboutUntilClosed = -1;

// The dialog and its controls.
inline constexpr USHORT kAboutDialog = 61540;
inline constexpr USHORT kAboutText = 61541;
inline constexpr USHORT kAboutSecondText = 61543;
inline constexpr USHORT kAboutLogo = 61544;

// Returns the dialog's result once the box has closed.
ULONG RyAboutBox(CRyWin* owner, const char* title, const char* text, USHORT iconId, LONG displayTime);
MRESULT AboutDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);
