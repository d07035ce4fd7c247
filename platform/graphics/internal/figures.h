// Which pixels belong to a line, a box, a polygon or an arc.
#pragma once

#include "platform/graphics/region.h"
#include "platform/graphics/shapes.h"

namespace platform {

// Both ends included, and the same in either direction; only as far as the line may lie `within`.
std::vector<POINTL> LinePixels(POINTL from, POINTL to, const RECTL& within);

// `rounding` holds the axes of the corners' ellipse.
Region RoundedBox(const RECTL& box, SIZEL rounding);

// With its edges.
Region Polygon(std::span<const POINTL> corners);

// The pixels of the figure that have a side on its outside.
Region OutlineOf(const Region& figure);

// Points along the arc, from its start to its end; the angles are degrees.
std::vector<POINTL> ArcPoints(POINTL center, const ARCPARAMS& shape, double scale, double start, double sweep);

} // namespace platform
