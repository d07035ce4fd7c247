// Regions by handle, and clipping. Drawing shows where the clip region, the clip path and the visible part of the
// window all allow it.
#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

// What is left of a region.
inline constexpr LONG RGN_ERROR = 0;
inline constexpr LONG RGN_NULL = 1;
inline constexpr LONG RGN_RECT = 2;
inline constexpr LONG RGN_COMPLEX = 3;

inline constexpr LONG SCP_RESET = 0;
inline constexpr LONG SCP_AND = 4;

// The union of the rectangles.
HRGN GpiCreateRegion(HPS hps, LONG count, const RECTL* rectangles);
bool GpiDestroyRegion(HPS hps, HRGN region);

// NULLHANDLE takes the clip region away. `previous` may be null.
LONG GpiSetClipRegion(HPS hps, HRGN region, HRGN* previous);

// Narrows the clipping, its right and top edges left out, until GpiRestorePS or GpiSetClipRegion.
LONG GpiIntersectClipRectangle(HPS hps, const RECTL* rectangle);

// Between these two, lines and boxes are not drawn but make up the path, whose id is always 1. Each figure is closed
// and holds its own outline.
bool GpiBeginPath(HPS hps, LONG path);
bool GpiEndPath(HPS hps);

// Uses the path up. SCP_AND narrows the clip path; path 0 with SCP_RESET takes it away.
bool GpiSetClipPath(HPS hps, LONG path, LONG options);
