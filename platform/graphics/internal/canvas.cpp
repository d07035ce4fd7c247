/*
 * Paints fills, glyph masks and images into a surface's pixels. Each paint call hands an area to
 * ForEachRun, which moves it by the origin, cuts it to the limit and the clip, and passes the
 * visible part of each row to a small lambda. Along the way it gathers the touched box, which the
 * destructor reports as damage in one piece, so the damage is not known before the canvas ends.
 */
#include "platform/graphics/internal/canvas.h"

#include "platform/graphics/internal/limits.h"

#include <cwchar>

namespace platform {

namespace {

// The weight stretches 0..255 to 0..256, so that full opacity gives exactly `over`: 255 becomes
// 256, 127 stays 127. The top byte of both pixels is dropped.
inline Pixel Blend(Pixel under, Pixel over, ULONG opacity)
{
    // Red and blue lie far enough apart to share one multiplication.
    const ULONG weight = opacity + (opacity >> 7);
    const ULONG redBlue = (over & 0xFF00FF) * weight + (under & 0xFF00FF) * (256 - weight);
    const ULONG green = (over & 0x00FF00) * weight + (under & 0x00FF00) * (256 - weight);
    return ((redBlue & 0xFF00FF00) | (green & 0x00FF0000)) >> 8;
}

// The C library fills with vector instructions at every optimisation level.
inline void FillRun(Pixel* pixels, LONG count, Pixel color)
{
    static_assert(sizeof(wchar_t) == sizeof(Pixel));
    std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(color), count);
}

// The product is taken in 64 bits, as two large LONGs would overflow. Going from 8 to 4, offsets 2
// and 3 both give 1.
LONG Scale(LONG value, LONG numerator, LONG denominator)
{
    return static_cast<LONG>(static_cast<std::int64_t>(value) * numerator / denominator);
}

} // namespace

Canvas::Canvas(Surface* surface, POINTL origin, std::span<const RECTL> clip)
    : m_surface(surface)
    , m_origin(origin)
    , m_clip(clip)
{
    for (const RECTL& part : clip)
        m_limit = m_limit.United(part);
    // Without a surface the limit is empty, so ForEachRun returns before it touches the null
    // pointer.
    m_limit = surface ? m_limit.Intersected(surface->m_image.Bounds()) : RECTL{};
}

Canvas::~Canvas()
{
    if (!m_touched.IsEmpty())
        m_surface->AddDamage(m_touched);
}

void Canvas::ClipTo(const RECTL& area)
{
    m_limit = m_limit.Intersected(Limited(area).Moved(m_origin));
}

// Clip rectangles are painted one after the other, so they must not overlap: a shared pixel would
// be inverted or blended twice.
template <typename Paint>
void Canvas::ForEachRun(const RECTL& area, Paint paint)
{
    const RECTL wanted = area.Moved(m_origin).Intersected(m_limit);
    if (wanted.IsEmpty())
        return;
    for (const RECTL& clip : m_clip) {
        const RECTL part = wanted.Intersected(clip);
        m_touched = m_touched.United(part);
        for (LONG y = part.yBottom; y < part.yTop; ++y)
            paint(m_surface->m_image.Row(y) + part.xLeft, POINTL{part.xLeft, y} - m_origin, part.Width());
    }
}

void Canvas::Fill(const RECTL& area, const Brush& brush)
{
    if (!brush.inverts && brush.pattern == kSolid) {
        ForEachRun(Limited(area), [&](Pixel* pixels, POINTL, LONG count) { FillRun(pixels, count, brush.color); });
        return;
    }
    ForEachRun(Limited(area), [&](Pixel* pixels, POINTL start, LONG count) {
        // The mask by 7 also wraps negative phases, -1 to 7, so the pattern continues unbroken on
        // both sides of its origin.
        const POINTL phase = start - brush.patternOrigin;
        const BYTE bits = brush.pattern[phase.y & 7];
        for (LONG x = 0; x < count; ++x) {
            if (bits >> ((phase.x + x) & 7) & 1)
                pixels[x] = brush.inverts ? pixels[x] ^ kRgbMask : brush.color;
        }
    });
}

void Canvas::Fill(const Region& area, const Brush& brush)
{
    for (const RECTL& part : area.Rectangles())
        Fill(part, brush);
}

void Canvas::Stamp(const Mask& mask, POINTL position, Pixel color)
{
    const RECTL area = mask.area.Moved(position);
    const BYTE* const first = mask.coverage.data();
    ForEachRun(area, [=](Pixel* pixels, POINTL start, LONG count) {
        // A clipped run may begin inside the mask, so its first byte is found from the distance to
        // the mask's lower left corner.
        const BYTE* coverage = first + (start.y - area.yBottom) * area.Width() + (start.x - area.xLeft);
        for (LONG x = 0; x < count; ++x) {
            if (coverage[x])
                pixels[x] = Blend(pixels[x], color, coverage[x]);
        }
    });
}

void Canvas::Draw(const Image& image, const RECTL& source, const RECTL& target, Blending blending)
{
    const RECTL bounds = image.Bounds();
    ForEachRun(target, [&](Pixel* pixels, POINTL start, LONG count) {
        // Offsets count from the whole target, not from the visible run, so clipping does not
        // shift which source pixels are picked. An empty target yields no pixels and hence no
        // division by zero.
        const POINTL offset = start - target.Origin();
        const LONG y = source.yBottom + Scale(offset.y, source.Height(), target.Height());
        for (LONG index = 0; index < count; ++index) {
            const LONG x = source.xLeft + Scale(offset.x + index, source.Width(), target.Width());
            if (!bounds.Contains({x, y}))
                continue;
            const Pixel pixel = image.Row(y)[x];
            pixels[index] = blending == Blending::Copy ? pixel & kRgbMask : Blend(pixels[index], pixel, pixel >> 24);
        }
    });
}

} // namespace platform
