// Sizes and times that hold for the whole desktop, and the alarm.
#pragma once

#include "platform/window/types.h"

enum : LONG {
    SV_CXSCREEN,
    SV_CYSCREEN,
    SV_CXBORDER,
    SV_CYBORDER,
    SV_CXDLGFRAME,
    SV_CYDLGFRAME,
    SV_CXSIZEBORDER,
    SV_CYSIZEBORDER,
    SV_CYTITLEBAR,
    SV_CYMENU,
    SV_CXVSCROLL,
    SV_CYHSCROLL,
    SV_CXICON,
    SV_CYICON,
    SV_DBLCLKTIME,
    SV_FIRSTSCROLLRATE, // milliseconds before a held button repeats
    SV_SCROLLRATE,      // and between the repeats
    SV_TEXTEDIT,        // the gesture that edits a text: the message in the low word, KC_ modifiers in the high one
};

LONG WinQuerySysValue(HWND desktop, LONG value);

inline constexpr ULONG WA_WARNING = 0;

bool WinAlarm(HWND desktop, ULONG kind);
