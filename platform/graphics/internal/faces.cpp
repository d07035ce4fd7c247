// The faces on offer, and their names.

#include "platform/graphics/internal/font.h"

#include <charconv>
#include <strings.h>

namespace platform {

namespace {

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";
constexpr USHORT kBoldItalic = FATTR_SEL_BOLD | FATTR_SEL_ITALIC;

// The first entry doubles as the fallback for unknown names, and Font::Metrics derives lMatch from
// a face's position, so reordering changes both.
constexpr Face kFaces[] = {
    {"System Proportional", "System Proportional", kSans},
    {"Helv", "Helv", kSans},
    {"Helv Bold", "Helv", kSans, FATTR_SEL_BOLD},
    {"Helv Italic", "Helv", kSans, FATTR_SEL_ITALIC},
    {"Helv Bold Italic", "Helv", kSans, kBoldItalic},
    {"Tms Rmn", "Tms Rmn", kSerif},
    {"Tms Rmn Bold", "Tms Rmn", kSerif, FATTR_SEL_BOLD},
    {"Tms Rmn Italic", "Tms Rmn", kSerif, FATTR_SEL_ITALIC},
    {"Tms Rmn Bold Italic", "Tms Rmn", kSerif, kBoldItalic},
    {"Courier", "Courier", kMono, 0, FM_TYPE_FIXED},
    {"Courier Bold", "Courier", kMono, FATTR_SEL_BOLD, FM_TYPE_FIXED},
    {"Courier Italic", "Courier", kMono, FATTR_SEL_ITALIC, FM_TYPE_FIXED},
    {"Courier Bold Italic", "Courier", kMono, kBoldItalic, FM_TYPE_FIXED},
};

constexpr std::pair<const char*, USHORT> kAttributes[] = {
    {"Bold", FATTR_SEL_BOLD},
    {"Italic", FATTR_SEL_ITALIC},
    {"Outline", FATTR_SEL_OUTLINE},
    {"Strikeout", FATTR_SEL_STRIKEOUT},
    {"Underscore", FATTR_SEL_UNDERSCORE},
};

constexpr LONG kPointsPerInch = 72;

// Comparing sizes first rules out mere prefixes and keeps strncasecmp inside `given`, which need
// not end in a null.
bool SameName(std::string_view given, std::string_view known)
{
    return given.size() == known.size() && strncasecmp(given.data(), known.data(), known.size()) == 0;
}

// Cuts "10.Helv.Bold" into "10" and leaves "Helv.Bold". The last field has no dot to skip, so the
// prefix is capped at the text's size.
std::string_view TakeField(std::string_view& text)
{
    const std::string_view field = text.substr(0, text.find('.'));
    text.remove_prefix(std::min(text.size(), field.size() + 1));
    return field;
}

} // namespace

std::span<const Face> AllFaces()
{
    return kFaces;
}

const Face* FindFace(std::string_view name)
{
    for (const Face& face : kFaces) {
        if (SameName(name, face.name))
            return &face;
    }
    return nullptr;
}

FontChoice FontChoice::Parse(std::string_view nameAndSize)
{
    const std::string_view size = TakeField(nameAndSize);
    USHORT points = 0;
    // Without leading digits, or with a number too large for USHORT, points stays 0 and the system
    // font is parsed instead. kSystemFont must therefore start with a size above 0, or the
    // recursion would not end.
    std::from_chars(size.data(), size.data() + size.size(), points);
    if (points == 0)
        return Parse(kSystemFont);

    // Adding half the divisor rounds to the nearest pixel: 10 points give (960 + 36) / 72 = 13.
    const LONG pixels = (points * kDotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
    const Face* face = FindFace(TakeField(nameAndSize));
    // An unknown face still keeps the requested size and attributes.
    FontChoice choice{face ? face : &kFaces[0], 0, {pixels, pixels}};
    while (!nameAndSize.empty()) {
        const std::string_view attribute = TakeField(nameAndSize);
        // Attributes may come in any order; unknown ones add no flag.
        for (const auto& [name, flag] : kAttributes)
            choice.selection |= SameName(attribute, name) ? flag : 0;
    }
    return choice;
}

} // namespace platform
