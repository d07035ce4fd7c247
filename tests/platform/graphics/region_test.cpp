/*
 * Region arithmetic is checked against a plain model: a region and a set of pixels go through the
 * same random operations and must agree after every round. The region is carried from one round to
 * the next, so its shape grows complicated. A fixed seed repeats the same sequence in each run.
 */
#include "platform/graphics/region.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using platform::Region;

namespace {

using Pixels = std::multiset<std::pair<LONG, LONG>>;

// The result is a multiset so that overlapping rectangles show up: a pixel covered twice is
// counted twice and no longer matches the model.
Pixels PixelsOf(const Region& region)
{
    Pixels pixels;
    for (const RECTL& part : region.Rectangles()) {
        for (LONG y = part.yBottom; y < part.yTop; ++y) {
            for (LONG x = part.xLeft; x < part.xRight; ++x)
                pixels.emplace(x, y);
        }
    }
    return pixels;
}

} // namespace

TEST(Region, AgreesWithASetOfPixelsUnderRandomOperations)
{
    std::mt19937 random(1);
    const auto number = [&](LONG limit) { return static_cast<LONG>(random() % limit); };
    const auto rectangle = [&] {
        // Widths and heights run from -1 to 10, so empty and inverted rectangles occur as well.
        return RECTL::At({number(10) - 5, number(10) - 5}, {number(12) - 1, number(12) - 1});
    };

    Region region;
    for (int round = 0; round < 2000; ++round) {
        const RECTL parts[] = {rectangle(), rectangle()};
        // Zero, one or two of the parts are used, so the other operand may be empty.
        const Region other = Region::Union({parts, static_cast<std::size_t>(number(3))}).Moved({number(3), -number(3)});
        const Pixels left = PixelsOf(region);
        const Pixels right = PixelsOf(other);
        Pixels expected;
        const auto into = std::inserter(expected, expected.end());
        switch (number(4)) {
        case 0:
            region.Intersect(other);
            std::set_intersection(left.begin(), left.end(), right.begin(), right.end(), into);
            break;
        case 1:
            region.Subtract(other);
            std::set_difference(left.begin(), left.end(), right.begin(), right.end(), into);
            break;
        default: region.Unite(other); std::set_union(left.begin(), left.end(), right.begin(), right.end(), into);
        }
        ASSERT_EQ(PixelsOf(region), expected) << round;
        ASSERT_EQ(region.IsEmpty(), expected.empty());
        ASSERT_EQ(region.Contains({1, 1}), expected.contains({1, 1}));
    }
}
