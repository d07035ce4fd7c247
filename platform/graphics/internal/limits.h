// Callers may pass any coordinates. Held within these limits, far outside every surface, no sum or product overflows.
#pragma once

#include "platform/graphics/geometry.h"

namespace platform {

inline constexpr LONG kMaxCoordinate = 1 << 27;

constexpr POINTL Limited(POINTL point)
{
    return {std::clamp(point.x, -kMaxCoordinate, kMaxCoordinate), std::clamp(point.y, -kMaxCoordinate, kMaxCoordinate)};
}

constexpr RECTL Limited(const RECTL& rectangle)
{
    const POINTL low = Limited(rectangle.Origin());
    const POINTL high = Limited(POINTL{rectangle.xRight, rectangle.yTop});
    return {low.x, low.y, high.x, high.y};
}

// The rectangle that holds both pixels.
constexpr RECTL Spanning(POINTL first, POINTL second)
{
    first = Limited(first);
    second = Limited(second);
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x) + 1,
        std::max(first.y, second.y) + 1};
}

} // namespace platform
