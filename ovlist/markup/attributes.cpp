/*
 * Turns markup tags into cell attributes, either from compiled elements or straight from an
 * attribute string. Both ways end in FoldTag, which knows just the tags that set something and
 * reports whether it took one. Inside a cell, a tag that it refuses is tried as one that goes back
 * to the defaults, while an attribute string with such a tag is refused as a whole. Merge lays one
 * set of attributes over another.
 */
#include "ovlist/markup/attributes.h"

#include "ovlist/control_data.h"
#include "ovlist/markup/escapes.h"

void SCellAttr::Merge(const SCellAttr& other)
{
    // Flags are only added, so the other set can switch bold on but not off. The pattern, colors
    // and font name replace the old ones if the other set has them.
    fontFlags |= other.fontFlags;
    valign |= other.valign;
    halign |= other.halign;
    if (other.pattern)
        pattern = other.pattern;
    if (other.fg != ovlist::kNoColor)
        fg = other.fg;
    if (other.bg != ovlist::kNoColor)
        bg = other.bg;
    if (!other.fontName.empty())
        fontName = other.fontName;
}

namespace ovlist {

namespace {

constexpr ULONG kRgbMask = 0xFFFFFF;

bool AlignVertically(char letter, SCellAttr& attributes)
{
    switch (letter) {
    case 'T': attributes.valign = OVLAL_TOP; return true;
    case 'B': attributes.valign = OVLAL_BOTTOM; return true;
    case 'C': attributes.valign = 0; return true;
    default: return false;
    }
}

bool AlignHorizontally(char letter, SCellAttr& attributes)
{
    switch (letter) {
    // Left carries kAlignedByTag, so that it can be told from no alignment tag at all.
    case 'L': attributes.halign = kAlignedByTag; return true;
    case 'R': attributes.halign = kAlignedByTag | OVLAL_RIGHT; return true;
    case 'H': attributes.halign = kAlignedByTag | OVLAL_CENTER; return true;
    default: return false;
    }
}

void UndoTag(USHORT tag, SCellAttr& attributes, const SCellAttr& defaults)
{
    switch (tag) {
    case Tag("R"): attributes = defaults; break;
    case Tag("Ap"): attributes.pattern = defaults.pattern; break;
    case Tag("Cf"): attributes.fg = defaults.fg; break;
    case Tag("Cb"): attributes.bg = defaults.bg; break;
    // The font flags are cleared and not set back. With bold in the defaults, Fb still ends
    // without bold, while R brings it back.
    case Tag("Fb"): attributes.fontFlags &= ~kBold; break;
    case Tag("Fi"): attributes.fontFlags &= ~kItalic; break;
    case Tag("Fo"): attributes.fontFlags &= ~kOutline; break;
    case Tag("Fs"): attributes.fontFlags &= ~kStrikeout; break;
    case Tag("Fu"): attributes.fontFlags &= ~kUnderscore; break;
    case Tag("Ff"): attributes.fontName = defaults.fontName; break;
    case Tag("Aa"):
    case Tag("Fa"):
        attributes.valign = defaults.valign;
        attributes.halign = defaults.halign;
        break;
    case Tag("a"):
        attributes.pattern = defaults.pattern;
        attributes.valign = defaults.valign;
        break;
    case Tag("c"):
        attributes.fg = defaults.fg;
        attributes.bg = defaults.bg;
        break;
    case Tag("f"):
        attributes.fontName = defaults.fontName;
        attributes.fontFlags = 0;
        attributes.valign = defaults.valign;
        break;
    }
}

// Takes one tag off the front of the text, which starts behind the tag character.
bool ParseTag(std::string_view& text, SCellAttr& attributes)
{
    if (text.size() < 2)
        return false;
    Element element{ElementType::LongTag, Tag(text), {}};
    text.remove_prefix(2);

    const TagArgument argument = ArgumentOf(element.tag);
    const bool isName = argument.type == ArgumentType::Name;
    // Without a semicolon find returns npos, which is larger than any text, so the test below
    // refuses the tag. From FF8.Helv;rest the name is 8.Helv, and rest is left over.
    const std::size_t size = isName ? text.find(';') : argument.size;
    if (size > text.size())
        return false;
    element.text = text.substr(0, size);
    text.remove_prefix(size + (isName ? 1 : 0));

    ULONG number = 0;
    if (argument.type == ArgumentType::Number) {
        // The digits become the binary form that Number reads. The element then points at a local
        // variable, so it has to be used up before this function returns.
        number = ParseHex(element.text);
        element.text = platform::AsText(platform::AsBytes(&number, sizeof number));
    }
    return FoldTag(element, attributes);
}

} // namespace

bool FoldTag(const Element& element, SCellAttr& attributes)
{
    switch (element.tag) {
    case Tag("AA"):
        // The two sets of letters do not overlap: H centers horizontally and C vertically.
        return AlignHorizontally(element.Letter(), attributes) || AlignVertically(element.Letter(), attributes);
    case Tag("AP"): attributes.pattern = element.Number(); return true;
    case Tag("CF"): attributes.fg = static_cast<LONG>(element.Number() & kRgbMask); return true;
    case Tag("CB"): attributes.bg = static_cast<LONG>(element.Number() & kRgbMask); return true;
    case Tag("FB"): attributes.fontFlags |= kBold; return true;
    case Tag("FI"): attributes.fontFlags |= kItalic; return true;
    case Tag("FO"): attributes.fontFlags |= kOutline; return true;
    case Tag("FS"): attributes.fontFlags |= kStrikeout; return true;
    case Tag("FU"): attributes.fontFlags |= kUnderscore; return true;
    case Tag("FF"): attributes.fontName = element.Name(); return true;
    default: return false;
    }
}

void FoldCellTag(const Element& element, SCellAttr& attributes, const SCellAttr& defaults)
{
    // FoldTag does not know FA, which takes just the vertical letters. An unknown letter changes
    // nothing.
    if (element.tag == Tag("FA"))
        AlignVertically(element.Letter(), attributes);
    else if (!FoldTag(element, attributes))
        UndoTag(element.tag, attributes, defaults);
}

bool IsHorizontalAlignment(const Element& element)
{
    const char letter = element.Letter();
    return element.tag == Tag("AA") && (letter == 'L' || letter == 'R' || letter == 'H');
}

void TagsToAttr(CompiledCell elements, SCellAttr& attributes)
{
    // The result is dropped, so elements that set nothing, undo tags among them, are passed over.
    while (const std::optional<Element> element = TakeElement(elements))
        FoldTag(*element, attributes);
}

std::optional<SCellAttr> ParseAttrString(std::string_view text, char tag)
{
    const std::string unescaped = UnescapeText(text);
    SCellAttr attributes;
    // Spaces may stand between tags, but any other stray character gives an empty result, even
    // after good tags. With ! as the tag character, "!FB !FI" gives bold and italic, "!FB x" gives
    // no attributes, and an empty text gives the default ones.
    for (std::string_view rest = unescaped; !rest.empty();) {
        const char character = rest.front();
        rest.remove_prefix(1);
        if (character != ' ' && (character != tag || !ParseTag(rest, attributes)))
            return {};
    }
    return attributes;
}

} // namespace ovlist
