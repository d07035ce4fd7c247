// The colours and the font of a window. What a window has not set it inherits from its owner; of the top-level
// windows only pop-ups inherit.
#pragma once

#include "platform/window/types.h"

// Colours are 4 bytes: an RGB value, or a CLR_ or SYSCLR_ index for the INDEX forms. Setting one form drops the other.
inline constexpr ULONG PP_FOREGROUNDCOLOR = 1;
inline constexpr ULONG PP_FOREGROUNDCOLORINDEX = 2;
inline constexpr ULONG PP_BACKGROUNDCOLOR = 3;
inline constexpr ULONG PP_BACKGROUNDCOLORINDEX = 4;
inline constexpr ULONG PP_HILITEFOREGROUNDCOLOR = 5;
inline constexpr ULONG PP_HILITEFOREGROUNDCOLORINDEX = 6;
inline constexpr ULONG PP_HILITEBACKGROUNDCOLOR = 7;
inline constexpr ULONG PP_HILITEBACKGROUNDCOLORINDEX = 8;
inline constexpr ULONG PP_BORDERCOLOR = 13;
inline constexpr ULONG PP_BORDERCOLORINDEX = 14;
inline constexpr ULONG PP_FONTNAMESIZE = 15; // a text such as "8.Helv", with its terminator
inline constexpr ULONG PP_FONTHANDLE = 16;
inline constexpr ULONG PP_RESERVED = 17;
inline constexpr ULONG PP_ACTIVECOLOR = 18;
inline constexpr ULONG PP_ACTIVECOLORINDEX = 19;
inline constexpr ULONG PP_INACTIVECOLOR = 20;
inline constexpr ULONG PP_INACTIVECOLORINDEX = 21;
inline constexpr ULONG PP_ACTIVETEXTFGNDCOLOR = 22;
inline constexpr ULONG PP_ACTIVETEXTFGNDCOLORINDEX = 23;
inline constexpr ULONG PP_INACTIVETEXTFGNDCOLOR = 26;
inline constexpr ULONG PP_INACTIVETEXTFGNDCOLORINDEX = 27;
inline constexpr ULONG PP_SHADOW = 30;
inline constexpr ULONG PP_MENUFOREGROUNDCOLOR = 31;
inline constexpr ULONG PP_MENUFOREGROUNDCOLORINDEX = 32;
inline constexpr ULONG PP_MENUBACKGROUNDCOLOR = 33;
inline constexpr ULONG PP_MENUBACKGROUNDCOLORINDEX = 34;
inline constexpr ULONG PP_MENUHILITEFGNDCOLOR = 35;
inline constexpr ULONG PP_MENUHILITEFGNDCOLORINDEX = 36;
inline constexpr ULONG PP_MENUHILITEBGNDCOLOR = 37;
inline constexpr ULONG PP_MENUHILITEBGNDCOLORINDEX = 38;

inline constexpr ULONG QPF_NOINHERIT = 0x0001;
inline constexpr ULONG QPF_ID1COLORINDEX = 0x0002; // with either flag, a colour index is answered as its RGB value
inline constexpr ULONG QPF_ID2COLORINDEX = 0x0004;

// The head of a block for WinCreateWindow: `cb` bytes of records {ULONG id, ULONG length, value} follow, unpadded.
struct PRESPARAMS {
    ULONG cb = 0;
};

// A change sends WM_PRESPARAMCHANGED to the window and to those that inherit the value, and invalidates them.
bool WinSetPresParam(HWND window, ULONG id, ULONG size, const void* value);
bool WinRemovePresParam(HWND window, ULONG id);

// Looks for either id, the first one first. Returns the number of bytes copied, 0 when neither is set.
ULONG WinQueryPresParam(HWND window, ULONG id1, ULONG id2, ULONG* idFound, ULONG size, void* value, ULONG options);

namespace platform {

// The RGB value of a colour parameter, given by its RGB id and set in either form; else that of the system colour.
LONG QueryWindowColor(HWND window, ULONG id, LONG systemColor, ULONG options = 0);

} // namespace platform
