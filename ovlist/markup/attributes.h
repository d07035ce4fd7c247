// Sets of cell attributes. They cascade: alternating group, selection, row-level tags, column, the cell's own tags.
#pragma once

#include "ovlist/markup/compiled_cell.h"

namespace ovlist {

inline constexpr ULONG kUnderscore = 0x01;
inline constexpr ULONG kStrikeout = 0x02;
inline constexpr ULONG kItalic = 0x04;
inline constexpr ULONG kBold = 0x08;
inline constexpr ULONG kOutline = 0x10;

// Set in halign by a tag: "left" then differs from "not set", and the text that follows is aligned anew.
inline constexpr ULONG kAlignedByTag = 0x80000000;

inline constexpr LONG kNoColor = -1;

} // namespace ovlist

struct SCellAttr {
    ULONG fontFlags = 0;
    ULONG valign = 0; // OVLAL_*
    ULONG halign = 0;
    ULONG pattern = 0;
    LONG fg = ovlist::kNoColor;
    LONG bg = ovlist::kNoColor;
    std::string fontName = {}; // "size.face"

    bool operator==(const SCellAttr&) const = default;

    // Takes over whatever the other set has set.
    void Merge(const SCellAttr& other);
};

namespace ovlist {

// Applies a tag that sets an attribute. False for every other element.
bool FoldTag(const Element& element, SCellAttr& attributes);

// Applies any tag; those that undo something take the value from the defaults.
void FoldCellTag(const Element& element, SCellAttr& attributes, const SCellAttr& defaults);

bool IsHorizontalAlignment(const Element& element);

void TagsToAttr(CompiledCell elements, SCellAttr& attributes);

// The text may hold only blanks and complete tags that set an attribute.
std::optional<SCellAttr> ParseAttrString(std::string_view text, char tag);

} // namespace ovlist
