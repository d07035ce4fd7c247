// A white surface with a space in RGB mode, whose pixels read as text.
#pragma once

#include "platform/graphics/gpi.h"
#include "platform/graphics/surface.h"

#include <gmock/gmock.h>

namespace test {

// From the top: a dot is white, '#' is black and 'o' any other colour.
using Rows = std::vector<std::string>;

class Sheet {
public:
    explicit Sheet(SIZEL size, const char* font = "10.Helv");
    ~Sheet();

    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    void Clear();
    void Box(POINTL from, POINTL to, LONG control = DRO_FILL, LONG rounding = 0);
    void Lines(const std::vector<POINTL>& points);
    void Text(POINTL start, std::string_view text);

    Rows Picture() const;
    RECTL Ink() const; // around all that is not white

    const std::shared_ptr<platform::Surface> surface;
    const HPS hps;
};

} // namespace test
