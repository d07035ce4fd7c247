// Colours. A space takes a colour that is not negative as an index into its table of 16, or, once switched with
// LCOLF_RGB, as 0xRRGGBB. The negative CLR_ and SYSCLR_ values work in both modes. A colour is looked up when it is
// set.
#pragma once

#include "platform/graphics/handles.h"

inline constexpr LONG CLR_ERROR = -255;
inline constexpr LONG CLR_DEFAULT = -3;
inline constexpr LONG CLR_WHITE = -2;
inline constexpr LONG CLR_BLACK = -1;

// The table that a space starts with.
inline constexpr LONG CLR_BACKGROUND = 0;
inline constexpr LONG CLR_BLUE = 1;
inline constexpr LONG CLR_RED = 2;
inline constexpr LONG CLR_PINK = 3;
inline constexpr LONG CLR_GREEN = 4;
inline constexpr LONG CLR_CYAN = 5;
inline constexpr LONG CLR_YELLOW = 6;
inline constexpr LONG CLR_NEUTRAL = 7;
inline constexpr LONG CLR_DARKGRAY = 8;
inline constexpr LONG CLR_DARKBLUE = 9;
inline constexpr LONG CLR_DARKRED = 10;
inline constexpr LONG CLR_DARKPINK = 11;
inline constexpr LONG CLR_DARKGREEN = 12;
inline constexpr LONG CLR_DARKCYAN = 13;
inline constexpr LONG CLR_BROWN = 14;
inline constexpr LONG CLR_PALEGRAY = 15;

inline constexpr LONG SYSCLR_ENTRYFIELD = -47;
inline constexpr LONG SYSCLR_MENUHILITE = -45;
inline constexpr LONG SYSCLR_MENUHILITEBGND = -44;
inline constexpr LONG SYSCLR_PAGEBACKGROUND = -43;
inline constexpr LONG SYSCLR_BUTTONMIDDLE = -40;
inline constexpr LONG SYSCLR_DIALOGBACKGROUND = -34;
inline constexpr LONG SYSCLR_HILITEFOREGROUND = -33;
inline constexpr LONG SYSCLR_HILITEBACKGROUND = -32;
inline constexpr LONG SYSCLR_INACTIVETITLETEXT = -29;
inline constexpr LONG SYSCLR_ACTIVETITLETEXT = -28;
inline constexpr LONG SYSCLR_WINDOWSTATICTEXT = -26;
inline constexpr LONG SYSCLR_SCROLLBAR = -25;
inline constexpr LONG SYSCLR_ACTIVETITLE = -23;
inline constexpr LONG SYSCLR_INACTIVETITLE = -22;
inline constexpr LONG SYSCLR_MENU = -21;
inline constexpr LONG SYSCLR_WINDOW = -20;
inline constexpr LONG SYSCLR_MENUTEXT = -18;
inline constexpr LONG SYSCLR_WINDOWTEXT = -17;

inline constexpr LONG LCOLF_CONSECRGB = 2;
inline constexpr LONG LCOLF_RGB = 3;

// The RGB value of a SYSCLR_ index, or CLR_ERROR.
LONG WinQuerySysColor(LHANDLE desktop, LONG index, LONG reserved);

bool GpiSetColor(HPS hps, LONG color);
bool GpiSetBackColor(HPS hps, LONG color);
LONG GpiQueryColor(HPS hps);

// LCOLF_RGB switches to RGB mode. LCOLF_CONSECRGB switches to the table and loads `count` entries from `start`.
bool GpiCreateLogColorTable(HPS hps, ULONG options, LONG format, LONG start, LONG count, const LONG* table);
// Returns the number of entries copied.
LONG GpiQueryLogColorTable(HPS hps, ULONG options, LONG start, LONG count, LONG* table);
// The index of the nearest entry; in RGB mode the colour itself.
LONG GpiQueryColorIndex(HPS hps, ULONG options, LONG rgb);
LONG GpiQueryRGBColor(HPS hps, ULONG options, LONG color);

namespace platform {

inline bool UseRgbColors(HPS hps)
{
    return GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
}

// The RGB value of a CLR_ or SYSCLR_ index without a space, as for a presentation parameter; or CLR_ERROR.
LONG StandardColor(LONG index);

} // namespace platform
