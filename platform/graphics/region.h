// A set of pixels as a value.
#pragma once

#include "platform/graphics/geometry.h"

#include <memory>
#include <span>
#include <vector>

namespace platform {

class Region {
public:
    Region() = default;
    Region(const RECTL& rectangle); // implicit: a rectangle serves wherever a region does
    static Region Union(std::span<const RECTL> rectangles);

    bool IsEmpty() const { return m_bounds.IsEmpty(); }
    bool IsRectangle() const { return !m_shape; }
    RECTL Bounds() const { return m_bounds; }
    bool Contains(POINTL point) const;

    // They do not overlap, and are sorted from the bottom up and then from the left.
    std::vector<RECTL> Rectangles() const;

    Region United(const Region& other) const;
    Region Intersected(const Region& other) const;
    Region Subtracted(const Region& other) const;
    Region Moved(POINTL by) const;

    void Unite(const Region& other) { *this = United(other); }
    void Intersect(const Region& other) { *this = Intersected(other); }
    void Subtract(const Region& other) { *this = Subtracted(other); }
    void Move(POINTL by) { *this = Moved(by); }

    bool operator==(const Region& other) const;

private:
    class Shape;

    explicit Region(std::shared_ptr<const Shape> shape);
    std::shared_ptr<Shape> CopyShape() const;
    bool PlainlyCovers(const Region& other) const;

    RECTL m_bounds;
    std::shared_ptr<const Shape> m_shape; // null for one rectangle, the common case, which so allocates nothing
};

} // namespace platform
