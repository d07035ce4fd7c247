/*
 * Does set arithmetic on pixels, with a plain rectangle where one is enough and a Cairo region
 * where it is not. The operations first try to answer from the bounds; failing that, they change a
 * copy of the shape and build a new Region from it. That constructor goes back to a rectangle when
 * it can, so a region with a shape has at least two parts, and its bounds enclose them.
 */
#include "platform/graphics/region.h"

#include "platform/graphics/internal/limits.h"

#include <cairo.h>

namespace platform {

namespace {

cairo_rectangle_int_t ToCairo(const RECTL& rectangle)
{
    // Limited, so that width and height fit: at most 1 << 28 each.
    const RECTL limited = Limited(rectangle);
    // The bottom edge goes in as Cairo's y. Cairo sorts by rising y, and so Rectangles runs from
    // the bottom up.
    return {limited.xLeft, limited.yBottom, limited.Width(), limited.Height()};
}

RECTL FromCairo(const cairo_rectangle_int_t& rectangle)
{
    return RECTL::At({rectangle.x, rectangle.y}, {rectangle.width, rectangle.height});
}

} // namespace

// Never changed once a Region holds it, so copies share it, also between threads.
class Region::Shape {
public:
    // Takes over the reference, which the destructor gives back.
    explicit Shape(cairo_region_t* region)
        : m_region(region)
    {
    }
    ~Shape() { cairo_region_destroy(m_region); }

    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    cairo_region_t* Get() const { return m_region; }

private:
    cairo_region_t* m_region;
};

// Whatever its coordinates, an empty rectangle becomes the same default one, so all empty regions
// compare equal.
Region::Region(const RECTL& rectangle)
    : m_bounds(rectangle.IsEmpty() ? RECTL{} : rectangle)
{
}

Region::Region(std::shared_ptr<const Shape> shape)
{
    const int count = cairo_region_num_rectangles(shape->Get());
    if (count == 0)
        return;
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(shape->Get(), &extents);
    m_bounds = FromCairo(extents);
    if (count > 1)
        m_shape = std::move(shape);
}

Region Region::Union(std::span<const RECTL> rectangles)
{
    if (rectangles.size() == 1)
        return rectangles.front();
    std::vector<cairo_rectangle_int_t> parts;
    for (const RECTL& rectangle : rectangles) {
        // A rectangle wholly beyond the limits shrinks to nothing when limited, and is left out.
        if (!Limited(rectangle).IsEmpty())
            parts.push_back(ToCairo(rectangle));
    }
    return Region(
        std::make_shared<Shape>(cairo_region_create_rectangles(parts.data(), static_cast<int>(parts.size()))));
}

std::shared_ptr<Region::Shape> Region::CopyShape() const
{
    const cairo_rectangle_int_t bounds = ToCairo(m_bounds);
    // The caller gets a shape of its own to change, while the one that regions share stays as it
    // is.
    return std::make_shared<Shape>(
        m_shape ? cairo_region_copy(m_shape->Get()) : cairo_region_create_rectangle(&bounds));
}

bool Region::Contains(POINTL point) const
{
    return m_bounds.Contains(point) && (!m_shape || cairo_region_contains_point(m_shape->Get(), point.x, point.y));
}

std::vector<RECTL> Region::Rectangles() const
{
    if (!m_shape)
        return IsEmpty() ? std::vector<RECTL>() : std::vector{m_bounds};
    std::vector<RECTL> rectangles(cairo_region_num_rectangles(m_shape->Get()));
    for (std::size_t index = 0; index < rectangles.size(); ++index) {
        cairo_rectangle_int_t part;
        cairo_region_get_rectangle(m_shape->Get(), static_cast<int>(index), &part);
        rectangles[index] = FromCairo(part);
    }
    return rectangles;
}

bool Region::PlainlyCovers(const Region& other) const
{
    // Looks at the other's bounds alone, so it is cheap, but it can hold only where this region is
    // one rectangle.
    return IsRectangle() && m_bounds.Intersected(other.m_bounds) == other.m_bounds;
}

Region Region::United(const Region& other) const
{
    if (PlainlyCovers(other))
        return *this;
    if (other.PlainlyCovers(*this) || IsEmpty())
        return other;
    auto shape = CopyShape();
    cairo_region_union(shape->Get(), other.CopyShape()->Get());
    return Region(shape);
}

Region Region::Intersected(const Region& other) const
{
    const RECTL common = m_bounds.Intersected(other.m_bounds);
    // For two rectangles the common part of the bounds is the whole answer.
    if (common.IsEmpty() || (IsRectangle() && other.IsRectangle()))
        return common;
    if (other.PlainlyCovers(*this))
        return *this;
    auto shape = CopyShape();
    cairo_region_intersect(shape->Get(), other.CopyShape()->Get());
    return Region(shape);
}

Region Region::Subtracted(const Region& other) const
{
    if (m_bounds.Intersected(other.m_bounds).IsEmpty())
        return *this;
    if (other.PlainlyCovers(*this))
        return {};
    auto shape = CopyShape();
    cairo_region_subtract(shape->Get(), other.CopyShape()->Get());
    return Region(shape);
}

Region Region::Moved(POINTL by) const
{
    // Limited first, so that an offset within the same limits cannot overflow the sum.
    if (!m_shape)
        return Limited(m_bounds).Moved(by);
    auto shape = CopyShape();
    cairo_region_translate(shape->Get(), by.x, by.y);
    return Region(shape);
}

bool Region::operator==(const Region& other) const
{
    // Cairo divides equal sets of pixels into equal rectangles, so the lists can be compared.
    // Differing bounds spare making them.
    return m_bounds == other.m_bounds && Rectangles() == other.Rectangles();
}

} // namespace platform
