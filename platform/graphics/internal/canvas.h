// Sets the pixels of a surface, through an origin and a clip, and notes the damage. Lives for one drawing call.
#pragma once

#include "platform/graphics/surface.h"

#include <array>

namespace platform {

// Eight rows of eight pixels, from the bottom; bit 0 is the leftmost.
using Pattern = std::array<BYTE, 8>;
inline constexpr Pattern kSolid{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr Pattern kHalftone{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

struct Brush {
    Pixel color = 0;
    bool inverts = false;
    Pattern pattern = kSolid;
    POINTL patternOrigin;
};

// How much of each pixel of `area` a shape covers, 0 to 255, from the bottom row up.
struct Mask {
    RECTL area;
    std::vector<BYTE> coverage;
};

class Canvas {
public:
    enum class Blending { Copy, ByOpacity };

    // The clip is in the surface's coordinates and must outlive the canvas. Without a surface nothing is drawn.
    Canvas(Surface* surface, POINTL origin, std::span<const RECTL> clip);
    ~Canvas();

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void ClipTo(const RECTL& area);
    // Nothing outside this can be drawn.
    RECTL Reach() const { return m_limit.Moved(POINTL{} - m_origin); }

    void Fill(const RECTL& area, const Brush& brush);
    void Fill(const Region& area, const Brush& brush);
    void Stamp(const Mask& mask, POINTL position, Pixel color);
    void Draw(const Image& image, const RECTL& source, const RECTL& target, Blending blending);

    static const Image& PixelsOf(const Surface& surface) { return surface.m_image; }

private:
    // Calls paint(pixels, point, count) for each visible run of the area; the point is the first pixel's.
    template <typename Paint>
    void ForEachRun(const RECTL& area, Paint paint);

    Surface* m_surface;
    POINTL m_origin;
    std::span<const RECTL> m_clip;
    RECTL m_limit;
    RECTL m_touched;
};

} // namespace platform
