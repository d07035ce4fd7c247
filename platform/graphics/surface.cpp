/*
 * Keeps an image together with a short list of rectangles that changed since it was last handed
 * over. Resize and Scroll change the image and record the damage themselves, Invert draws through
 * a Canvas, and Flush passes image and list on and then empties the list. AddDamage takes no lock
 * and relies on its caller to hold it.
 */
#include "platform/graphics/surface.h"

#include "platform/graphics/colors.h"
#include "platform/graphics/internal/canvas.h"
#include "platform/graphics/internal/drawing_lock.h"

namespace platform {

namespace {

// Presenting a few pixels too many is cheaper than presenting one more rectangle.
constexpr std::size_t kMaxDamageRectangles = 16;
constexpr LONG kCheapPixels = 256;

LONG Area(const RECTL& rectangle)
{
    return rectangle.Width() * rectangle.Height();
}

Pixel BlankPixel()
{
    return static_cast<Pixel>(StandardColor(SYSCLR_DIALOGBACKGROUND));
}

} // namespace

Surface::Surface(SIZEL size, std::function<void()> onDamage)
    : m_image(size, BlankPixel())
    , m_onDamage(std::move(onDamage))
{
}

Surface::Surface(Image image)
    : m_image(std::move(image))
{
}

SIZEL Surface::Size() const
{
    DrawingLock lock;
    return m_image.Size();
}

Pixel Surface::PixelAt(POINTL point) const
{
    DrawingLock lock;
    return m_image.At(point);
}

void Surface::Resize(SIZEL size)
{
    DrawingLock lock;
    if (size == m_image.Size())
        return;
    m_image = m_image.Resized(size, BlankPixel());
    // Called for its callback, which must still run if there was no damage. The assignment then
    // drops older rectangles, which may reach beyond a smaller image.
    AddDamage(m_image.Bounds());
    m_damage.assign(1, m_image.Bounds());
}

void Surface::Scroll(const Region& destination, POINTL offset)
{
    DrawingLock lock;
    const Region target = destination.Intersected(m_image.Bounds());
    if (target.IsEmpty())
        return;
    // Sources lie at the destination less the offset: with an offset of (0, 10), rows 20 to 30 are
    // read from rows 10 to 20.
    const POINTL back = POINTL{} - offset;
    // One part of a region may be another's source, so several parts are read from a copy.
    const Image copy = target.IsRectangle() ? Image() : m_image;
    for (const RECTL& part : target.Rectangles())
        m_image.Copy(target.IsRectangle() ? m_image : copy, part.Moved(back), offset);
    AddDamage(target.Bounds());
}

void Surface::Invert(const Region& area, Inversion inversion)
{
    DrawingLock lock;
    const RECTL all = m_image.Bounds();
    Canvas(this, {}, {&all, 1})
        .Fill(area, {.inverts = true, .pattern = inversion == Inversion::Solid ? kSolid : kHalftone});
}

void Surface::Flush(const std::function<void(const Image&, std::span<const RECTL>)>& present)
{
    DrawingLock lock;
    if (m_damage.empty())
        return;
    // The list is cleared only after the call, so damage survives if `present` throws.
    present(m_image, m_damage);
    m_damage.clear();
}

void Surface::AddDamage(const RECTL& area)
{
    // Must come before the list grows, because an empty list is what marks the first damage.
    if (m_damage.empty() && m_onDamage)
        m_onDamage();

    // Pixels that a merged rectangle would cover beyond the two; negative where they overlap. Two
    // 10 by 10 squares side by side with a gap of 5 waste 250 - 200 = 50 and merge; with a gap of
    // 30 they waste 300 and stay apart.
    const auto waste = [&](const RECTL& known) { return Area(known.United(area)) - Area(known) - Area(area); };
    const auto nearest = std::min_element(m_damage.begin(), m_damage.end(),
        [&](const RECTL& first, const RECTL& second) { return waste(first) < waste(second); });
    // A full list merges with the cheapest neighbour whatever the waste, so it never exceeds its
    // limit.
    if (nearest != m_damage.end() && (waste(*nearest) <= kCheapPixels || m_damage.size() == kMaxDamageRectangles))
        *nearest = nearest->United(area);
    else
        m_damage.push_back(area);
}

} // namespace platform
