// The window list: the main windows of this program's running instances, for the same user on the same display.
#pragma once

#include "platform/window/types.h"

inline constexpr ULONG MAXNAMEL = 60;

struct SWCNTRL {
    // The window of another process is good for one thing: WinSetWindowPos with SWP_ACTIVATE brings it to the front.
    HWND hwnd = NULLHANDLE;
    PID idProcess = 0;
    char szSwtitle[MAXNAMEL + 4] = {};
};

struct SWENTRY {
    LHANDLE hswitch = NULLHANDLE;
    SWCNTRL swctl;
};

// The other entries follow the first.
struct SWBLOCK {
    ULONG cswentry = 0;
    SWENTRY aswentry[1];
};

// Returns the number of entries that there are, and fills in as many as `size` bytes hold. The block may be null.
ULONG WinQuerySwitchList(HAB anchor, SWBLOCK* block, ULONG size);
