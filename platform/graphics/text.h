// Drawing and measuring text, which is code page 850. Widths are whole pixels and simply add up. A text's point is the
// left end of its baseline: the lowest row of a capital letter.
#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

#include <string_view>

inline constexpr ULONG CHS_OPAQUE = 0x0001;
inline constexpr ULONG CHS_CLIP = 0x0010;

inline constexpr LONG TXTBOX_TOPLEFT = 0;
inline constexpr LONG TXTBOX_BOTTOMLEFT = 1;
inline constexpr LONG TXTBOX_TOPRIGHT = 2;
inline constexpr LONG TXTBOX_BOTTOMRIGHT = 3;
inline constexpr LONG TXTBOX_CONCAT = 4;
inline constexpr LONG TXTBOX_COUNT = 5;

inline constexpr ULONG DT_LEFT = 0x0000;
inline constexpr ULONG DT_TOP = 0x0000;
inline constexpr ULONG DT_QUERYEXTENT = 0x0002;
inline constexpr ULONG DT_TEXTATTRS = 0x0040;
inline constexpr ULONG DT_CENTER = 0x0100;
inline constexpr ULONG DT_RIGHT = 0x0200;
inline constexpr ULONG DT_VCENTER = 0x0400;
inline constexpr ULONG DT_BOTTOM = 0x0800;
inline constexpr ULONG DT_MNEMONIC = 0x2000;
inline constexpr ULONG DT_WORDBREAK = 0x4000;
inline constexpr ULONG DT_ERASERECT = 0x8000;

// Both leave the current position at the end of the text. CHS_OPAQUE fills `rectangle` with the background colour
// first and CHS_CLIP clips to it, its right and top edges included. `increments` is not looked at.
bool GpiCharStringAt(HPS hps, const POINTL* point, LONG count, const char* text);
bool GpiCharStringPosAt(HPS hps, const POINTL* point, const RECTL* rectangle, ULONG options, LONG count,
    const char* text, const LONG* increments);

// The first `pointCount` TXTBOX_ points, relative to the text's point. Top less bottom is the line height.
bool GpiQueryTextBox(HPS hps, LONG count, const char* text, LONG pointCount, POINTL* points);

// Fills count + 1 positions.
bool GpiQueryCharStringPosAt(HPS hps, const POINTL* start, ULONG options, LONG count, const char* text,
    const LONG* increments, POINTL* positions);

// Draws one line, clipped to the rectangle, and returns how many characters it used up, its line end or the blanks at
// its break included: at least one unless the text is empty. A count of -1 means up to the NUL. DT_WORDBREAK ends the
// line after the last word that fits, but never within the first word. DT_QUERYEXTENT draws nothing and makes the
// rectangle that of the line. DT_TEXTATTRS takes the space's colours. Bits that are no DT_ flags are ignored.
LONG WinDrawText(
    HPS hps, LONG count, const char* text, RECTL* rectangle, LONG foreground, LONG background, ULONG flags);

namespace platform {

LONG TextWidth(HPS hps, std::string_view text);

} // namespace platform
