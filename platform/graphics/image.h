// A plain buffer of pixels.
#pragma once

#include "platform/graphics/geometry.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// 0x00RRGGBB. Only the pictures of icons use the top byte, for their opacity (not premultiplied).
using Pixel = std::uint32_t;
inline constexpr Pixel kRgbMask = 0x00FFFFFF;
inline constexpr Pixel kOpaque = 0xFF000000;

// Row 0 is the bottom row, as everywhere in the layer.
class Image {
public:
    static constexpr LONG kMaxSide = 16384;

    Image() = default;
    explicit Image(SIZEL size, Pixel fill = 0); // each side is clamped to 0..kMaxSide

    SIZEL Size() const { return m_size; }
    RECTL Bounds() const { return RECTL::At({}, m_size); }

    Pixel* Row(LONG y) { return m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_size.cx; }
    const Pixel* Row(LONG y) const { return m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_size.cx; }
    Pixel At(POINTL point) const { return Bounds().Contains(point) ? Row(point.y)[point.x] : 0; }

    // Copies `area` of `source` to that area moved by `offset`, as far as both exist. `source` may be this image.
    void Copy(const Image& source, const RECTL& area, POINTL offset = {});
    // Keeps a copy up to date: takes over the changed areas of `source`, or all of it when the sizes differ.
    void Follow(const Image& source, std::span<const RECTL> changed);
    Image Resized(SIZEL size, Pixel fill) const; // the lower left part stays

    bool operator==(const Image&) const = default;

private:
    SIZEL m_size;
    std::vector<Pixel> m_pixels;
};

// Reads a picture written as text, which is also the form of an RT_POINTER resource: a line for each colour, then the
// rows from the top, all of one length. A dot is transparent. Empty lines and leading blanks do not count.
//
//     r=FF0000
//     w=FFFFFF
//     .rr.
//     rwwr
std::optional<Image> ParsePicture(std::string_view text);

} // namespace platform
