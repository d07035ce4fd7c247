// Lays out the elements of one cell. Painting and the search for a text range both walk it, so they cannot disagree.
#pragma once

#include "ovlist/markup/attributes.h"
#include "ovlist/paint/font_selector.h"

namespace ovlist {

struct CellStyle {
    SCellAttr attributes;      // what the cell starts with, both colours set
    bool colorsLocked = false; // the highlight colours win over colour tags
};

enum class ItemKind { Nothing, Text, TriangleDown, TriangleUp, RaisedButton, PressedButton, Pointer, Bitmap };

struct CellItem {
    ItemKind kind = ItemKind::Nothing;
    SIZEL size;
    LONG descender = 0;
    std::string_view text;
    LHANDLE handle = NULLHANDLE;
    POINTL position; // of a text its baseline, of anything else its lower left corner
};

// In the font that is selected.
CellItem QueryElemText(HPS hps, std::string_view text);

class CellText {
public:
    // The text rectangle is the cell inside its lines, or inside its title button. Symbols take their size from its
    // height, and the text aligns at its top or bottom; across, the text keeps the margins.
    CellText(FontSelector& fonts, CompiledCell cell, const CellStyle& style, const RECTL& textRect, SIZEL margins);

    // Each tag that aligns horizontally starts a new part of the cell. This is the width of the widest.
    LONG Width() const { return m_width; }

    // Where a text of that width starts by the cell's own alignment.
    LONG AlignedStart() const { return AlignedX(m_width); }

    // The next thing to draw. Its font is selected, and State has its attributes.
    std::optional<CellItem> Next();
    const SCellAttr& State() const { return m_state; }

private:
    enum class Parts { First, All };

    void ApplyTag(const Element& tag, SCellAttr& state) const;
    std::optional<CellItem> Measure(const Element& element, SCellAttr& state) const;
    std::optional<CellItem> JumpTag(const Element& element, SCellAttr& state) const;
    CellItem QueryElemButton(ULONG symbol) const;
    LONG QueryTextWidth(CompiledCell elements, Parts parts) const;
    LONG AlignedX(LONG width) const;
    LONG AlignedY(const CellItem& item) const;

    FontSelector& m_fonts;
    const CellStyle& m_style;
    RECTL m_textRect;
    RECTL m_box; // without the margins
    CompiledCell m_rest;
    SCellAttr m_state;
    LONG m_width;
    std::optional<LONG> m_x;
    bool m_alignAnew = false;
};

} // namespace ovlist
