// Lines, boxes, arcs and fills: one pixel wide, exact, never smoothed. The Gpi calls take corner and end points that
// are part of the figure; the Win calls take rectangles, which leave out their right and top edges.
#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

// 16.16 fixed point.
using FIXED = LONG;
constexpr FIXED MAKEFIXED(LONG whole, ULONG fraction)
{
    return static_cast<FIXED>(static_cast<ULONG>(whole) << 16 | (fraction & 0xFFFF));
}

inline constexpr LONG FM_DEFAULT = 0;
inline constexpr LONG FM_OVERPAINT = 2;
inline constexpr LONG FM_INVERT = 12;

inline constexpr LONG LINETYPE_DEFAULT = 0;
inline constexpr LONG LINETYPE_SOLID = 7;
inline constexpr LONG LINETYPE_ALTERNATE = 9;

// A pattern paints its set pixels and leaves the others. 1 to 8 are dots of falling density.
inline constexpr LONG PATSYM_DEFAULT = 0;
inline constexpr LONG PATSYM_DENSE1 = 1;
inline constexpr LONG PATSYM_DENSE8 = 8;
inline constexpr LONG PATSYM_VERT = 9;
inline constexpr LONG PATSYM_HORIZ = 10;
inline constexpr LONG PATSYM_DIAG1 = 11;
inline constexpr LONG PATSYM_DIAG4 = 14;
inline constexpr LONG PATSYM_NOSHADE = 15;
inline constexpr LONG PATSYM_SOLID = 16;
inline constexpr LONG PATSYM_HALFTONE = 17;
inline constexpr LONG PATSYM_HATCH = 18;
inline constexpr LONG PATSYM_DIAGHATCH = 19;

inline constexpr LONG DRO_FILL = 1;
inline constexpr LONG DRO_OUTLINE = 2;
inline constexpr LONG DRO_OUTLINEFILL = 3;

// The unit circle's (x, y) becomes (lP x + lR y, lS x + lQ y).
struct ARCPARAMS {
    LONG lP = 1;
    LONG lQ = 1;
    LONG lR = 0;
    LONG lS = 0;
};

bool GpiSetMix(HPS hps, LONG mix);
bool GpiSetLineType(HPS hps, LONG type);
bool GpiSetPattern(HPS hps, LONG symbol); // an unknown symbol is solid
bool GpiSetPatternRefPoint(HPS hps, const POINTL* point);
bool GpiSetArcParams(HPS hps, const ARCPARAMS* parameters);

bool GpiMove(HPS hps, const POINTL* point);
bool GpiQueryCurrentPosition(HPS hps, POINTL* point);

// From the current position, which moves along. Lines that go on from one another draw their joint once, so an
// inverted figure has no gaps.
bool GpiLine(HPS hps, const POINTL* end);
bool GpiPolyLine(HPS hps, LONG count, const POINTL* points);

// Between the current position, which stays, and `corner`. The roundings are the axes of the corners' ellipse.
bool GpiBox(HPS hps, LONG control, const POINTL* corner, LONG roundX, LONG roundY);

// A line to the start of the arc, then the arc, anticlockwise, in degrees. The position moves to its end.
bool GpiPartialArc(HPS hps, const POINTL* center, FIXED multiplier, FIXED start, FIXED sweep);

// These two heed neither mix nor pattern, and change nothing in the space.
bool WinFillRect(HPS hps, const RECTL* rectangle, LONG color);
bool WinInvertRect(HPS hps, const RECTL* rectangle);

// Returns whether the rectangles overlap.
bool WinIntersectRect(LHANDLE hab, RECTL* result, const RECTL* first, const RECTL* second);
