// A ticker: texts move from right to left, one after another, over the parent's background. Setting the window text
// adds one, and asking for it gives them all.
#pragma once

#include "platform/window/win.h"

inline constexpr const char* kRunTextClass = "RyRunTextClass";

inline constexpr ULONG RTM_ADDTEXT = 0x2000; // mp1: the text; mp2: kRunText... flags, runs (0: endless). Its id, or 0.
inline constexpr ULONG RTM_REMOVETEXT = 0x2001; // mp1: an id, or 0 for all. A text that has started runs out.
inline constexpr ULONG RTM_QUERYCOUNT = 0x2002;
inline constexpr ULONG RTM_QUERYSTARTED = 0x2003;
inline constexpr ULONG RTM_QUERYTEXT = 0x2004;   // mp1: an id; mp2: a buffer, or null. The size with the NUL, or 0.
inline constexpr ULONG RTM_QUERYNEXTID = 0x2005; // mp1: an id, or 0 for the first
inline constexpr ULONG RTM_SETSTEP = 0x2006;     // mp1: pixels per tick
inline constexpr ULONG RTM_SETINTERVAL = 0x2007; // mp1: milliseconds per tick
inline constexpr ULONG RTM_QUERYSTEP = 0x2008;
inline constexpr ULONG RTM_QUERYINTERVAL = 0x2009;
inline constexpr ULONG RTM_SETPAUSE = 0x200A; // mp1: an id, or 0 for all; mp2: pixels before a text added behind it
inline constexpr ULONG RTM_QUERYCHARWIDTH = 0x200B;

// When a text is appended again for its next run.
inline constexpr ULONG kRunTextOnce = 0;
inline constexpr ULONG kRunTextRepeatEntered = 1;
inline constexpr ULONG kRunTextRepeatAtLeft = 2;
inline constexpr ULONG kRunTextRepeatGone = 3;
inline constexpr ULONG kRunTextRepeatMask = 0x3;
inline constexpr ULONG kRunTextTransparent = 0x4;

// The codes of WM_CONTROL to the parent. mp2: the text's id.
inline constexpr USHORT RTN_ATLEFT = 0x28;
inline constexpr USHORT RTN_ENTERED = 0x29;
inline constexpr USHORT RTN_STARTED = 0x2A;
inline constexpr USHORT RTN_DROPPED = 0x2B;
inline constexpr USHORT RTN_REPEATED = 0x2C; // in place of RTN_DROPPED, with kRunTextRepeatGone

bool RyRegisterRunText(HAB anchorBlock);
MRESULT RunTextWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
