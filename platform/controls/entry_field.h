// The one-line text editor (WC_ENTRYFIELD).
#pragma once

#include "platform/kernel/types.h"

inline constexpr ULONG ES_LEFT = 0;
inline constexpr ULONG ES_CENTER = 0x0001;
inline constexpr ULONG ES_AUTOSCROLL = 0x0004;
// A sunken border. It lies around the rectangle that the field is given: the window is kEntryFieldMargin larger on
// every side, after its creation and after each WinSetWindowPos.
inline constexpr ULONG ES_MARGIN = 0x0008;
inline constexpr ULONG ES_READONLY = 0x0020;

inline constexpr LONG kEntryFieldMargin = 3;

inline constexpr ULONG EM_QUERYSEL = 0x0141;       // gives MRFROM2SHORT(start, end); they are equal for a bare cursor
inline constexpr ULONG EM_SETSEL = 0x0142;         // mp1: MPFROM2SHORT(anchor, cursor)
inline constexpr ULONG EM_SETTEXTLIMIT = 0x0143;   // mp1: the most characters; 32 at first
inline constexpr ULONG EM_QUERYFIRSTCHAR = 0x0148; // the first character that is not scrolled out
inline constexpr ULONG EM_QUERYREADONLY = 0x014A;
inline constexpr ULONG EM_SETREADONLY = 0x014B;

inline constexpr USHORT EN_CHANGE = 0x0004; // by the user or by WinSetWindowText

// Optional control data.
struct ENTRYFDATA {
    USHORT cb = sizeof(ENTRYFDATA);
    USHORT cchEditLimit = 0;
    USHORT ichMinSel = 0;
    USHORT ichMaxSel = 0;
};
