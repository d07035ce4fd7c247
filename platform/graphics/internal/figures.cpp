/*
 * Works out the pixels of lines and figures with integer corner points whose own pixels belong to
 * the shape. LinePixels steps along the longer axis; Polygon uses it for slanted edges and then
 * adds the inside row by row, both as rectangles for one Region::Union. ArcPoints gives only
 * points along the curve, not the pixels between them.
 */
#include "platform/graphics/internal/figures.h"

#include "platform/graphics/image.h"
#include "platform/graphics/internal/limits.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Holds every surface, wherever a space's origin lies on it.
constexpr RECTL kDrawable{-Image::kMaxSide, -Image::kMaxSide, Image::kMaxSide, Image::kMaxSide};

constexpr double kDegreesPerArcStep = 5;

// Clamping comes first, because casting a double that LONG cannot hold is undefined. Halves go up:
// 2.5 gives 3, -2.5 gives -2.
LONG Round(double value)
{
    return static_cast<LONG>(std::floor(std::clamp<double>(value, -kMaxCoordinate, kMaxCoordinate) + 0.5));
}

POINTL Transposed(POINTL point)
{
    return {point.y, point.x};
}

// Where the line meets the row. It is not horizontal.
double CrossingOf(POINTL from, POINTL to, LONG y)
{
    return from.x + static_cast<double>(to.x - from.x) * (y - from.y) / (to.y - from.y);
}

// One pixel in each row from `low` up to `high`, which is left out.
std::vector<POINTL> SteepLinePixels(POINTL from, POINTL to, LONG low, LONG high)
{
    // Always walking upwards makes a line the same from either end.
    if (from.y > to.y)
        std::swap(from, to);
    std::vector<POINTL> pixels;
    // Equal rows mean a single point here, since callers pass only lines at least as tall as wide;
    // the test avoids a division by zero.
    for (LONG y = std::max(from.y, low); y < std::min(to.y + 1, high); ++y)
        pixels.push_back({from.y == to.y ? from.x : Round(CrossingOf(from, to, y)), y});
    return pixels;
}

// Even-odd rule: sorted crossings pair up into inside spans. An edge counts when just one end is
// at or below the row, so horizontal edges never reach CrossingOf. For the triangle (0,0), (4,4),
// (8,0), row 0 gives 0 to 8 and row 4 nothing; its tip comes from the edges.
void AddInsideOfRow(std::span<const POINTL> corners, LONG y, std::vector<RECTL>& parts)
{
    std::vector<LONG> crossings;
    POINTL from = corners.back();
    for (POINTL to : corners) {
        if ((from.y <= y) != (to.y <= y))
            crossings.push_back(Round(CrossingOf(from, to, y)));
        from = to;
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t index = 0; index + 1 < crossings.size(); index += 2)
        parts.push_back(Spanning({crossings[index], y}, {crossings[index + 1], y}));
}

} // namespace

std::vector<POINTL> LinePixels(POINTL from, POINTL to, const RECTL& within)
{
    if (std::abs(to.y - from.y) >= std::abs(to.x - from.x))
        return SteepLinePixels(from, to, within.yBottom, within.yTop);
    // A flat line is walked as a steep one with x and y swapped, then swapped back. `within`
    // limits only the axis that is walked.
    std::vector<POINTL> pixels = SteepLinePixels(Transposed(from), Transposed(to), within.xLeft, within.xRight);
    std::transform(pixels.begin(), pixels.end(), pixels.begin(), Transposed);
    return pixels;
}

Region RoundedBox(const RECTL& box, SIZEL rounding)
{
    const double radiusX = std::min(rounding.cx, box.Width()) / 2.0;
    const double radiusY = std::min({rounding.cy, box.Height(), Image::kMaxSide}) / 2.0;
    if (radiusX <= 0 || radiusY <= 0)
        return box;
    std::vector<RECTL> parts;
    // Unites nested boxes, each one row shorter at top and bottom and wider as the corner curve
    // opens. With both radii 4 the side insets are 2, 1, 0, 0, 0. The half samples the ellipse at
    // the middle of a row.
    for (LONG row = 0; row < radiusY + 1; ++row) {
        const double height = std::max(0.0, 1 - (row + 0.5) / radiusY);
        parts.push_back(box.Inflated(-Round(radiusX * (1 - std::sqrt(1 - height * height))), -row));
    }
    return Region::Union(parts);
}

Region Polygon(std::span<const POINTL> corners)
{
    if (corners.empty())
        return {};
    std::vector<RECTL> parts;
    RECTL bounds;
    POINTL from = corners.back();
    for (POINTL to : corners) {
        bounds = bounds.United(Spanning(from, to));
        // A straight edge, or a lone corner, is one rectangle instead of one for each pixel.
        if (from.x == to.x || from.y == to.y) {
            parts.push_back(Spanning(from, to));
        } else {
            for (POINTL pixel : LinePixels(from, to, kDrawable))
                parts.push_back(Spanning(pixel, pixel));
        }
        from = to;
    }
    // Bounds the number of rows scanned, however far away the corners lie.
    bounds = bounds.Intersected(kDrawable);
    for (LONG y = bounds.yBottom; y < bounds.yTop; ++y)
        AddInsideOfRow(corners, y, parts);
    return Region::Union(parts);
}

// A pixel is inside if it stays in the figure when that moves one step to each of four sides;
// diagonals do not count. A 3 by 3 square keeps its centre inside, leaving 8 outline pixels.
Region OutlineOf(const Region& figure)
{
    Region inside = figure;
    for (POINTL side : {POINTL{1, 0}, POINTL{-1, 0}, POINTL{0, 1}, POINTL{0, -1}})
        inside.Intersect(figure.Moved(side));
    return figure.Subtracted(inside);
}

std::vector<POINTL> ArcPoints(POINTL center, const ARCPARAMS& shape, double scale, double start, double sweep)
{
    // A sweep of 90 degrees takes 18 steps and gives up to 19 points; a sweep of 0 still takes one
    // step, whose two equal points are merged below.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kDegreesPerArcStep)));
    std::vector<POINTL> points;
    for (int step = 0; step <= steps; ++step) {
        const double angle = (start + sweep * step / steps) * std::numbers::pi / 180;
        const double x = scale * std::cos(angle);
        const double y = scale * std::sin(angle);
        points.push_back(
            {Round(center.x + shape.lP * x + shape.lR * y), Round(center.y + shape.lS * x + shape.lQ * y)});
    }
    // Only neighbours are merged, so a full circle can still end on its first point.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

} // namespace platform
