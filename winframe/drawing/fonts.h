// A fixed set of outline fonts as the logical fonts of a presentation space.
#pragma once

#include "platform/graphics/gpi.h"

// The ids that RyCreateLogFonts gives them.
enum : LONG {
    kFontHelv = 1,
    kFontHelvBold,
    kFontHelvItalic,
    kFontHelvBoldItalic,
    kFontTimes,
    kFontTimesBold,
    kFontTimesItalic,
    kFontTimesBoldItalic,
};

// Creates those of them that the system has, and returns how many.
LONG RyCreateLogFonts(HPS space);
// The result is that of GpiCreateLogFont.
LONG _CreateLogFont(HPS space, const FONTMETRICS* metrics, LONG fontId);

// Results of RySetCharSet.
inline constexpr ULONG kCharSetFailed = 0;
inline constexpr ULONG kCharSetSelected = 1;
inline constexpr ULONG kCharSetDefault = 2; // the default font stands in

ULONG RySetCharSet(HPS space, LONG fontId);

// A square character box of that many pixels.
bool RySetCharSize(HPS space, LONG size);
