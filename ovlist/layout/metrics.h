// What the layouts of rows and of columns both work from.
#pragma once

#include "ovlist/list_template.h"
#include "ovlist/styles.h"

#include <cstdint>

namespace ovlist {

// Sums of sizes stop here, so that no count or width an owner passes makes a coordinate overflow.
inline constexpr LONG kMaxExtent = 1 << 29;
inline constexpr LONG kMaxPixels = 0xFFFF;

constexpr LONG Saturated(std::int64_t value)
{
    return static_cast<LONG>(std::clamp<std::int64_t>(value, -kMaxExtent, kMaxExtent));
}

// For counts and sizes from an owner, which are unsigned.
constexpr LONG AtMost(ULONG value, LONG limit)
{
    return static_cast<LONG>(std::min<ULONG>(value, limit));
}

// Pixels along one axis; "to" is not part of it.
struct Span {
    LONG from = 0;
    LONG to = 0;

    LONG Size() const { return to - from; }
    bool IsEmpty() const { return to <= from; }
    bool Contains(LONG position) const { return position >= from && position < to; }
    Span Within(Span other) const { return {std::max(from, other.from), std::min(to, other.to)}; }
};

inline RECTL RectOf(Span x, Span y)
{
    return {x.from, y.from, x.to, y.to};
}

// Rows or columns; "last" is part of it.
struct Range {
    LONG first = 0;
    LONG last = -1;

    bool operator==(const Range&) const = default;

    LONG Count() const { return last - first + 1; }
    bool IsEmpty() const { return last < first; }
    bool Contains(LONG index) const { return index >= first && index <= last; }
    Range Within(Range other) const { return {std::max(first, other.first), std::min(last, other.last)}; }
};

// The part of the window that shows data, and how far the data is scrolled in it.
struct Viewport {
    RECTL area;
    POINTL scroll;

    Span Across() const { return {area.xLeft, area.xRight}; }
    Span Upward() const { return {area.yBottom, area.yTop}; }
};

struct Metrics {
    ULONG style = OVLS_NOTITLE;
    GridLines lines;
    SIZEL margins{2, 2};

    bool HasStyle(ULONG bit) const { return (style & bit) != 0; }
    bool HasTitleButtons() const { return (style & OVLS_TITLEMASK) == OVLS_TITLEBUTTONS; }
};

inline constexpr LONG kButtonFrame = 1;

} // namespace ovlist
