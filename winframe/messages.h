// The messages that the framework's windows exchange, and the commands it adds to a frame's system menu.
#pragma once

#include "platform/kernel/types.h"

// Layout and looks.
inline constexpr ULONG RYM_DEFAULTSIZE = 0x2008;   // mp1: the kDefaultSize... flags
inline constexpr ULONG RYM_DEFAULTLAYOUT = 0x201A; // back to the first colours, fonts and title bar
inline constexpr ULONG RYM_LAYOUTDONE = 0x2032;
inline constexpr ULONG RYM_LAYOUTCONTROL = 0x2033; // mp1: SWP*, changeable; mp2: control id
inline constexpr ULONG RYM_LAYOUTRATIO = 0x2034;   // mp1: SLayoutRatios*, changeable; mp2: control id and axis
inline constexpr ULONG RYM_PPCHANGED = 0x2036;     // mp1: parameter id; mp2: the control (to a dialog: its id)
inline constexpr ULONG RYM_LANGUAGE = 0x2039;      // mp1: new country code; mp2: old one
inline constexpr ULONG RYM_COMBOLIST = 0x203B;     // mp1: combo box; mp2: its list is shown

// Closing and worker threads.
inline constexpr ULONG RYM_WINDOWLIST = 0x2019;       // mp1: an owned frame; mp2: add it, or remove it
inline constexpr ULONG RYM_ENABLECLOSE = 0x201B;      // mp1: CloseMode
inline constexpr ULONG RYM_QUERYENABLECLOSE = 0x201C; // mp1: CloseQuery
inline constexpr ULONG RYM_INFOCLOSED = 0x2024;       // mp1: an info window; posted to its owner's parent
inline constexpr ULONG RYM_THREADENDED = 0x2025;      // mp1: thread id
inline constexpr ULONG RYM_ENDTHREAD = 0x2026;        // mp1: thread id; answer 0 to have the thread killed
inline constexpr ULONG RYM_CLOSEDEFERRED = 0x2028;    // mp1: closing is possible now
inline constexpr ULONG RYM_WINTHREADENDED = 0x2035;   // mp1: thread id; mp2: clean-up flag

// Pointer.
inline constexpr ULONG RYM_CHILDCONTEXTMENU = 0x2037; // mp2: pointer flag and child id; answer 1 when dealt with
inline constexpr ULONG RYM_QUERYBUBBLETEXT = 0x203A;  // mp1: SBubbleTextRequest*

// Notebooks.
inline constexpr ULONG RYM_NBFOCUSPAGE = 0x2002;
inline constexpr ULONG RYM_NBFOCUS = 0x2004;
inline constexpr ULONG RYM_NBCREATED = 0x200E;
inline constexpr ULONG RYM_NBRECREATED = 0x201F;
inline constexpr ULONG RYM_NBPAGECHANGED = 0x2020;
inline constexpr ULONG RYM_NBTABSIZE = 0x2023;
inline constexpr ULONG RYM_NBPAGESIZE = 0x2080;

inline constexpr ULONG kDefaultSizeCentre = 0x1; // a frame larger than the screen overhangs both edges equally
inline constexpr ULONG kDefaultSizeKeepWidth = 0x2;
inline constexpr ULONG kDefaultSizeKeepHeight = 0x4;

inline constexpr USHORT kCommandDefaultSize = 0x506;
inline constexpr USHORT kCommandDefaultLayout = 0x507;
inline constexpr USHORT kCommandWindowTop = 0x508;
inline constexpr USHORT kCommandBubbleHelp = 0x509;
