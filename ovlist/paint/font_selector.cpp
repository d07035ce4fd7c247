/*
 * Selects fonts on a presentation space and creates each logical font when it is first asked for.
 * SetFont turns name and flags into a font string, which is the key in m_fonts; CreateFont adds
 * what is not there yet. m_name and m_flags stand for what is selected on the space, so other code
 * that draws on it has to restore the character set it found. Outline fonts also need a character
 * box, which is set at each selection.
 */
#include "ovlist/paint/font_selector.h"

#include "base/text/string.h"
#include "base/text/text_functions.h"
#include "ovlist/markup/attributes.h"

#include <cstdlib>

namespace ovlist {

namespace {

// Ids run from 1 to 254. After that no font is created, and new ones fall back to the default.
constexpr LONG kLastFontId = 254;
constexpr ULONG kLargestSize = 1000;
constexpr ULONG kTenths = 10;
constexpr double kPointsPerInch = 72.2818;

struct FontAttribute {
    ULONG flag;
    std::string_view suffix;
    USHORT selection;
};

// Read both ways: FontString appends the suffixes and AttributesFor looks for them. The fixed
// order gives each set of flags one key, so italic and bold always make ".Italic.Bold".
constexpr FontAttribute kFontAttributes[] = {
    {kUnderscore, ".Underscore", FATTR_SEL_UNDERSCORE},
    {kStrikeout, ".Strikeout", FATTR_SEL_STRIKEOUT},
    {kItalic, ".Italic", FATTR_SEL_ITALIC},
    {kBold, ".Bold", FATTR_SEL_BOLD},
    {kOutline, ".Outline", FATTR_SEL_OUTLINE},
};

std::string_view SizeAndFace(std::string_view fontString)
{
    // Cuts at the second dot, so "12.Face.Bold" gives "12.Face". With fewer dots the whole string
    // is kept.
    return fontString.substr(0, fontString.find('.', fontString.find('.') + 1));
}

bool IsOutline(const FONTMETRICS& font)
{
    return (font.fsDefn & FM_DEFN_OUTLINE) != 0;
}

FATTRS AttributesFor(const FONTMETRICS& font, std::string_view fontString)
{
    FATTRS attributes{.lMaxBaselineExt = font.lMaxBaselineExt, .lAveCharWidth = font.lAveCharWidth};
    RyCopyString(attributes.szFacename, font.szFacename);
    if (IsOutline(font)) {
        attributes.lMatch = font.lMatch;
        attributes.fsType = font.fsType;
    }
    for (const FontAttribute& attribute : kFontAttributes) {
        if (fontString.find(attribute.suffix) != std::string_view::npos)
            attributes.fsSelection |= attribute.selection;
    }
    return attributes;
}

} // namespace

FontSelector::FontSelector(HPS hps)
    : m_hps(hps)
{
}

void FontSelector::SetFont(std::string_view name, ULONG flags)
{
    // A new selector matches an empty name without flags at once, which relies on the space
    // starting with its default font.
    if (flags == m_flags && name == m_name)
        return;
    // Remembered even if the font cannot be had, so repeating the request does not search again.
    m_name = name;
    m_flags = flags;

    const SFontRecord* font = nullptr;
    if (flags || !name.empty()) {
        const std::string fontString = FontString(name, flags);
        font = m_fonts.Find(fontString);
        font = font ? font : CreateFont(fontString);
    }
    // Without a record, be it the plain own font or a failure, the default is selected.
    GpiSetCharSet(m_hps, font ? font->lcid : LCID_DEFAULT);
    // The box belongs to the space and not to the font, so it is set again whenever an outline
    // font is selected.
    if (font && font->isOutline)
        SetCharBox(font->size);
}

std::string FontSelector::FontString(std::string_view name, ULONG flags)
{
    if (name.empty() && m_ownFont.empty()) {
        FONTMETRICS metrics;
        // The metrics are those of the selected font, so the default must be selected first.
        // SetFont makes the final choice afterwards.
        GpiSetCharSet(m_hps, LCID_DEFAULT);
        GpiQueryFontMetrics(m_hps, sizeof metrics, &metrics);
        // The nominal size is in tenths of a point and is rounded: 84 gives 8, 85 gives 9.
        m_ownFont = RyFormat("%u.%s", (metrics.sNominalPointSize + kTenths / 2) / kTenths, metrics.szFacename);
    }
    // Suffixes in the name itself are dropped; only the flags decide the style.
    std::string fontString(SizeAndFace(name.empty() ? m_ownFont : name));
    for (const FontAttribute& attribute : kFontAttributes) {
        if (flags & attribute.flag)
            fontString += attribute.suffix;
    }
    return fontString;
}

const SFontRecord* FontSelector::CreateFont(const std::string& fontString)
{
    // Reading stops at the dot, so "12.Face" gives 12. Without leading digits the size is 0, which
    // is refused below.
    const auto size =
        static_cast<ULONG>(std::min<unsigned long>(std::strtoul(fontString.c_str(), nullptr, 10), kLargestSize));
    const std::string face(SizeAndFace(fontString).substr(fontString.find('.') + 1));
    const std::optional<FONTMETRICS> font = ChooseFont(face, size);
    if (!font || size == 0 || m_nextId > kLastFontId)
        return nullptr;

    const FATTRS attributes = AttributesFor(*font, fontString);
    GpiCreateLogFont(m_hps, nullptr, m_nextId, &attributes);
    m_fonts.Insert({m_nextId++, size, IsOutline(*font), fontString});
    // The pointer leads into m_fonts; SetFont uses it at once and does not keep it.
    return m_fonts.Find(fontString);
}

// A bitmap font made for this device and large enough, or else the first of the face.
std::optional<FONTMETRICS> FontSelector::ChooseFont(const std::string& face, ULONG size) const
{
    LONG count = 0;
    // Asked for no fonts, the call returns how many there are, or a negative value on error.
    count = GpiQueryFonts(m_hps, QF_PUBLIC, face.c_str(), &count, sizeof(FONTMETRICS), nullptr);
    if (count <= 0)
        return {};
    std::vector<FONTMETRICS> fonts(count);
    GpiQueryFonts(m_hps, QF_PUBLIC, face.c_str(), &count, sizeof(FONTMETRICS), fonts.data());
    // Takes the first that is large enough, not the nearest in size. A nominal size of 120 is 12
    // points and serves a request for 10.
    const auto fitting = std::find_if(fonts.begin(), fonts.end(), [&](const FONTMETRICS& font) {
        return !IsOutline(font) && SIZEL{font.sXDeviceRes, font.sYDeviceRes} == Resolution()
            && font.sNominalPointSize / kTenths >= size;
    });
    // The fallback may be an outline font or a bitmap font of another size.
    return fitting != fonts.end() ? *fitting : fonts.front();
}

void FontSelector::SetCharBox(ULONG size)
{
    auto pixels = [size](LONG dotsPerInch) {
        // FIXED has 16 bits of fraction, hence the factor. 10 points at 120 dots per inch make
        // about 16.6 pixels, and the fraction is kept.
        return static_cast<FIXED>(size * dotsPerInch / kPointsPerInch * MAKEFIXED(1, 0));
    };
    const SIZEL resolution = Resolution();
    const SIZEF box{pixels(resolution.cx), pixels(resolution.cy)};
    GpiSetCharBox(m_hps, &box);
}

SIZEL FontSelector::Resolution() const
{
    LONG values[2] = {};
    // Reads two consecutive capabilities, the horizontal and then the vertical font resolution.
    DevQueryCaps(GpiQueryDevice(m_hps), CAPS_HORIZONTAL_FONT_RES, std::size(values), values);
    return {values[0], values[1]};
}

} // namespace ovlist
