// A space's way from a colour value to a pixel.
#pragma once

#include "platform/graphics/image.h"

#include <array>
#include <optional>

namespace platform {

struct ColorTable {
    static constexpr LONG kSize = 16;
    static constexpr std::array<Pixel, kSize> kStandard{0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF,
        0xFFFF00, 0x000000, 0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xCCCCCC};

    std::array<Pixel, kSize> entries = kStandard;
    bool rgbMode = false;

    std::optional<Pixel> Resolve(LONG color) const;
    LONG NearestIndex(Pixel rgb) const;
};

} // namespace platform
