// Setting drawing colours from a window's presentation parameters, and lighter and darker shades of a colour.
#pragma once

#include "platform/graphics/gpi.h"
#include "platform/window/win.h"

// Flags of RySetColor and RySetBackColor.
inline constexpr ULONG kColorApplyPercent = 0x1;
inline constexpr ULONG kColorIsRgb = 0x2; // the first argument is no window

// Both put the colour into the space's colour table and return its RGB value, or 0 for a colour that the window has as
// an index. RySetBackColor sets the foreground as well, ready for filling.
ULONG RySetColor(ULONG windowOrRgb, HPS space, ULONG percent = 100, ULONG flags = 0);
ULONG RySetBackColor(ULONG windowOrRgb, HPS space, ULONG percent = 100, ULONG flags = 0);
void RySetColors(HPS space, ULONG foregroundRgb, ULONG backgroundRgb);

// The colour at `percent` of its brightness, for 3-D edges. Brightening stops where the hue would change.
LONG RyShade(LONG rgb, ULONG percent);

// Each component at `percent` of its value, at most 255.
ULONG RyScaleRgb(ULONG rgb, ULONG percent);
