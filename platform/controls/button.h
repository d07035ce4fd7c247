// Push buttons, check boxes and radio buttons (WC_BUTTON).
#pragma once

#include "platform/kernel/types.h"

// The kind of button, in the bits of BS_PRIMARYSTYLES. Check boxes and radio buttons keep their check state themselves.
inline constexpr ULONG BS_PUSHBUTTON = 0;
inline constexpr ULONG BS_AUTOCHECKBOX = 2;
inline constexpr ULONG BS_AUTORADIOBUTTON = 4;
inline constexpr ULONG BS_PRIMARYSTYLES = 0x000F;

inline constexpr ULONG BS_HELP = 0x0100; // posts WM_HELP in place of WM_COMMAND
inline constexpr ULONG BS_DEFAULT = 0x0400;
inline constexpr ULONG BS_NOPOINTERFOCUS = 0x0800; // a click leaves the focus where it is

inline constexpr ULONG BM_CLICK = 0x0120;           // acts as if the user had clicked
inline constexpr ULONG BM_QUERYCHECKINDEX = 0x0121; // the place of the checked radio button in its group, or -1
inline constexpr ULONG BM_QUERYHILITE = 0x0122;     // whether it is drawn pressed
inline constexpr ULONG BM_QUERYCHECK = 0x0124;
inline constexpr ULONG BM_SETCHECK = 0x0125;   // mp1: the state; gives the old one; sends no notification
inline constexpr ULONG BM_SETDEFAULT = 0x0126; // mp1: whether it has BS_DEFAULT

// Sent by check boxes and radio buttons. A push button posts WM_COMMAND with its id and CMDSRC_PUSHBUTTON.
inline constexpr USHORT BN_CLICKED = 1;
inline constexpr USHORT BN_DBLCLICKED = 2;
