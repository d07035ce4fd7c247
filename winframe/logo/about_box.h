// The About box, with the program's name in turning letters.
#pragma once

#include "platform/window/types.h"

class CRyWin;

// Display times other than these two are milliseconds.
inline constexpr LONG kAboutAsStartLogo = 0; // the system's logo display time
inline constexpr LONG kAboutUntilClosed = -1;

bool RyRegisterLogo(HAB anchorBlock);
ULONG RyAboutBox(CRyWin* owner, const char* title, const char* text, USHORT iconId, LONG displayTime);
