/*
 * A Sheet pairs a surface with a presentation space that covers it, so tests can draw with Gpi
 * calls and read the result from the surface. The drawing helpers move to a start point, draw, and
 * report a failed call as a test failure. Picture and Ink read the pixels directly, past the space
 * and its clipping.
 */
#include "tests/platform/graphics/sheet.h"

namespace test {

namespace {
constexpr platform::Pixel kWhite = 0xFFFFFF;
}

Sheet::Sheet(SIZEL size, const char* font)
    : surface(std::make_shared<platform::Surface>(size))
    , hps(platform::CreateWindowSpace({surface, {}, RECTL::At({}, size)}, {font}))
{
    platform::UseRgbColors(hps);
    Clear();
}

Sheet::~Sheet()
{
    GpiDestroyPS(hps);
}

void Sheet::Clear()
{
    const RECTL all = RECTL::At({}, surface->Size());
    WinFillRect(hps, &all, CLR_WHITE);
}

void Sheet::Box(POINTL from, POINTL to, LONG control, LONG rounding)
{
    GpiMove(hps, &from);
    EXPECT_TRUE(GpiBox(hps, control, &to, rounding, rounding));
}

// Needs at least two points: the first is the start, and the rest go to GpiPolyLine.
void Sheet::Lines(const std::vector<POINTL>& points)
{
    GpiMove(hps, points.data());
    EXPECT_TRUE(GpiPolyLine(hps, static_cast<LONG>(points.size()) - 1, &points[1]));
}

void Sheet::Text(POINTL start, std::string_view text)
{
    EXPECT_TRUE(GpiCharStringAt(hps, &start, static_cast<LONG>(text.size()), text.data()));
}

Rows Sheet::Picture() const
{
    const SIZEL size = surface->Size();
    Rows rows;
    // y grows upwards, so the top row is the last one.
    for (LONG y = size.cy - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (LONG x = 0; x < size.cx; ++x) {
            const platform::Pixel pixel = surface->PixelAt({x, y});
            row += pixel == kWhite ? '.' : pixel == 0 ? '#' : 'o';
        }
    }
    return rows;
}

RECTL Sheet::Ink() const
{
    const SIZEL size = surface->Size();
    RECTL ink;
    for (LONG y = 0; y < size.cy; ++y) {
        for (LONG x = 0; x < size.cx; ++x) {
            // Right and top lie one past the last pixel: a lone pixel at (5, 10) gives {5, 10, 6,
            // 11}.
            if (surface->PixelAt({x, y}) != kWhite)
                ink = ink.United(RECTL::At({x, y}, {1, 1}));
        }
    }
    return ink;
}

} // namespace test
