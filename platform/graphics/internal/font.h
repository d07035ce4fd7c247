// One face at one size. Cairo shapes each of the 256 characters once; from then on text is sums and stamps.
#pragma once

#include "platform/graphics/fonts.h"
#include "platform/graphics/internal/canvas.h"

#include <optional>
#include <string_view>

struct _cairo_scaled_font;

namespace platform {

inline constexpr LONG kDotsPerInch = 96;

struct Face {
    const char* name;
    const char* family;
    const char* hostFamily;
    USHORT selection = 0; // FATTR_SEL_BOLD and FATTR_SEL_ITALIC
    USHORT type = FM_TYPE_KERNING;
};

std::span<const Face> AllFaces();
const Face* FindFace(std::string_view name);

struct FontChoice {
    const Face* face = nullptr;
    USHORT selection = 0; // FATTR_SEL_ flags on top of the face's own
    SIZEL em;             // pixels

    // From "size.face.attributes". What is missing or unknown is the system font's.
    static FontChoice Parse(std::string_view nameAndSize);

    bool operator==(const FontChoice&) const = default;
};

class Font {
public:
    // Shared between all spaces.
    static std::shared_ptr<Font> Get(const FontChoice& choice);

    explicit Font(const FontChoice& choice);

    LONG Ascent() const { return m_ascent; }
    LONG Descent() const { return m_descent; }
    LONG LineHeight() const { return m_ascent + m_descent; }
    FONTMETRICS Metrics();

    // Shapes these characters now in place of at their first use.
    void Prepare(std::string_view characters);

    LONG Advance(char character);
    LONG Width(std::string_view text);

    // Returns where the text ends.
    POINTL Draw(Canvas& canvas, POINTL start, std::string_view text, Pixel color);
    // The bar under the part of a line from `start` that is `width` long.
    RECTL UnderscoreOf(POINTL start, LONG width) const;

private:
    const Mask& GlyphOf(char character);
    Mask Render(char character) const;
    LONG MeasureAdvance(char character) const;
    RECTL Bar(POINTL start, LONG width, LONG height) const;

    FontChoice m_choice;
    std::shared_ptr<_cairo_scaled_font> m_font;
    LONG m_ascent = 0;
    LONG m_descent = 0;
    std::array<std::optional<SHORT>, 256> m_advances;
    std::array<std::unique_ptr<Mask>, 256> m_glyphs;
};

} // namespace platform
