/*
 * Creates logical fonts for those public fonts whose face name is in a fixed list, and selects one
 * of them with a size. RyCreateLogFonts has to run on a space before RySetCharSet can find the ids
 * there; otherwise the default font is used.
 */
#include "winframe/drawing/fonts.h"

#include "base/trap/trap_frame.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// In the order of their ids.
constexpr std::array<std::string_view, 8> kFaces{"Helv", "Helv Bold", "Helv Italic", "Helv Bold Italic", "Tms Rmn",
    "Tms Rmn Bold", "Tms Rmn Italic", "Tms Rmn Bold Italic"};

std::vector<FONTMETRICS> PublicFonts(HPS space)
{
    LONG count = 0;
    // Asked for no fonts, GpiQueryFonts returns how many there are. An error is negative and
    // counts as none.
    count = std::max(GpiQueryFonts(space, QF_PUBLIC, nullptr, &count, sizeof(FONTMETRICS), nullptr), 0);
    std::vector<FONTMETRICS> fonts(count);
    GpiQueryFonts(space, QF_PUBLIC, nullptr, &count, sizeof(FONTMETRICS), fonts.data());
    return fonts;
}

bool IsProportionalOutline(const FONTMETRICS& font)
{
    // Both fields must match exactly, so a font with any further flag is passed over.
    return font.fsType == FM_TYPE_KERNING && font.fsDefn == (FM_DEFN_OUTLINE | FM_DEFN_IFI | FM_DEFN_GENERIC);
}

} // namespace

LONG RyCreateLogFonts(HPS space)
{
    CRyTrapFrame frame("RyCreateLogFonts");
    LONG created = 0;
    for (const FONTMETRICS& font : PublicFonts(space)) {
        const auto* face = std::find(kFaces.begin(), kFaces.end(), font.szFacename);
        if (face == kFaces.end() || !IsProportionalOutline(font))
            continue;
        // The id follows from the position in kFaces, so that list and the enumeration must keep
        // the same order: "Helv Italic" at position 2 gets id 3, kFontHelvItalic.
        if (_CreateLogFont(space, &font, kFontHelv + static_cast<LONG>(face - kFaces.begin())) != 0)
            ++created;
    }
    return created;
}

LONG _CreateLogFont(HPS space, const FONTMETRICS* metrics, LONG fontId)
{
    CRyTrapFrame frame("_CreateLogFont");
    FATTRS attributes{.fsSelection = metrics->fsSelection,
        .lMatch = metrics->lMatch,
        .idRegistry = metrics->idRegistry,
        .usCodePage = metrics->usCodePage,
        .lMaxBaselineExt = metrics->lMaxBaselineExt,
        .lAveCharWidth = metrics->lAveCharWidth,
        .fsType = metrics->fsType};
    // One character less than the field holds, so the zero in the last place always ends the name.
    std::copy_n(metrics->szFacename, FACESIZE - 1, attributes.szFacename);
    return GpiCreateLogFont(space, nullptr, fontId, &attributes);
}

ULONG RySetCharSet(HPS space, LONG fontId)
{
    CRyTrapFrame frame("RySetCharSet");
    if (GpiSetCharSet(space, fontId))
        return kCharSetSelected;
    return GpiSetCharSet(space, LCID_DEFAULT) ? kCharSetDefault : kCharSetFailed;
}

bool RySetCharSize(HPS space, LONG size)
{
    CRyTrapFrame frame("RySetCharSize");
    // The box takes 16.16 fixed-point numbers: a size of 12 becomes 0x000C0000.
    const SIZEF box{MAKEFIXED(size, 0), MAKEFIXED(size, 0)};
    return GpiSetCharBox(space, &box);
}
