// Points, sizes and rectangles. The origin is the lower left; a rectangle holds its left and bottom edges but not its
// right and top ones.
#pragma once

#include "platform/kernel/types.h"

#include <algorithm>

struct POINTL {
    LONG x = 0;
    LONG y = 0;

    bool operator==(const POINTL&) const = default;
    constexpr POINTL operator+(POINTL other) const { return {x + other.x, y + other.y}; }
    constexpr POINTL operator-(POINTL other) const { return {x - other.x, y - other.y}; }
};

struct SIZEL {
    LONG cx = 0;
    LONG cy = 0;

    bool operator==(const SIZEL&) const = default;
};

struct RECTL {
    LONG xLeft = 0;
    LONG yBottom = 0;
    LONG xRight = 0;
    LONG yTop = 0;

    static constexpr RECTL At(POINTL origin, SIZEL size)
    {
        return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    }

    bool operator==(const RECTL&) const = default;

    constexpr LONG Width() const { return xRight - xLeft; }
    constexpr LONG Height() const { return yTop - yBottom; }
    constexpr POINTL Origin() const { return {xLeft, yBottom}; }
    constexpr SIZEL Size() const { return {Width(), Height()}; }
    // The half of an odd side is cut: a width of 5 starting at 10 has its centre at 12.
    constexpr POINTL Center() const { return {xLeft + Width() / 2, yBottom + Height() / 2}; }
    // An inverted rectangle counts as empty too, such as one that Inflated has shrunk too far.
    constexpr bool IsEmpty() const { return xRight <= xLeft || yTop <= yBottom; }

    constexpr bool Contains(POINTL point) const
    {
        // With left 0 and right 10, x from 0 to 9 is inside, so rectangles that merely share an
        // edge share no point.
        return point.x >= xLeft && point.x < xRight && point.y >= yBottom && point.y < yTop;
    }

    constexpr RECTL Moved(POINTL by) const { return {xLeft + by.x, yBottom + by.y, xRight + by.x, yTop + by.y}; }
    constexpr RECTL Inflated(LONG dx, LONG dy) const { return {xLeft - dx, yBottom - dy, xRight + dx, yTop + dy}; }

    constexpr RECTL Intersected(const RECTL& other) const
    {
        RECTL common{std::max(xLeft, other.xLeft), std::max(yBottom, other.yBottom), std::min(xRight, other.xRight),
            std::min(yTop, other.yTop)};
        // Rectangles that do not meet would give negative sides; they yield the zero rectangle
        // instead, so the result's Width and Height are never negative.
        return common.IsEmpty() ? RECTL{} : common;
    }

    constexpr RECTL United(const RECTL& other) const
    {
        // An empty rectangle is left out, as its corners would stretch the result: the zero
        // rectangle joined with 100..110 would otherwise start at 0.
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        // The smallest rectangle around both, which may cover points that lie in neither.
        return {std::min(xLeft, other.xLeft), std::min(yBottom, other.yBottom), std::max(xRight, other.xRight),
            std::max(yTop, other.yTop)};
    }
};
