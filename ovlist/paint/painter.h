// One paint of a list. What it creates on the presentation space is of use only as long as that, so it ends with it.
#pragma once

#include "ovlist/list.h"
#include "ovlist/paint/canvas.h"
#include "ovlist/paint/cell_text.h"

class COVList::Painter {
public:
    Painter(COVList& list, HPS hps, const RECTL& update, Repaint occasion);

    void Paint();

private:
    using Group = ovlist::Group;
    using Span = ovlist::Span;

    void DrawFrameAndCorner();
    void DrawTextRow();
    void DrawBand(Span band);
    void DrawRow(LONG row, Span band);
    void DrawGroup(LONG row, Group group, RowStyle& style);
    void DrawVLines();
    void DrawVBoxes(Span height);
    void DrawFrames(LONG row);
    void Fill(Span x, Span y, LONG color);
    LONG TableColor(ULONG index) const { return m_list.m_appearance.ColorOr(index, m_list.m_background); }

    // The columns of a group that the update rectangle meets.
    Range ColumnsToPaint(Group group) const;

    COVList& m_list;
    const ovlist::RowLayout& m_rows;
    const ovlist::ColumnLayout& m_columns;
    ovlist::Canvas m_canvas;
    ovlist::FontSelector m_fonts;
    RECTL m_update;
    RECTL m_clip; // the update rectangle within the data area
    Repaint m_occasion;
    ovlist::RowTexts m_texts;
};

// Paints one cell, with the owner's help where its column asks for that.
class COVList::CellPainter {
public:
    CellPainter(COVList& list, ovlist::Canvas& canvas, ovlist::FontSelector& fonts, const RowStyle& row,
        CellPosition cell, const RECTL& clip);

    void DrawCell(ovlist::CompiledCell elements);

private:
    bool AskOwner(POINTL textPosition, const std::string* text);
    void DrawBackground(const SCellAttr& attributes);
    void GrowEmptyButton();
    void DrawItem(const ovlist::CellItem& item, const SCellAttr& attributes);
    void AddClippedCell(SIZEL needed);

    COVList& m_list;
    ovlist::Canvas& m_canvas;
    ovlist::FontSelector& m_fonts;
    CellPosition m_cell;
    ULONG m_flags;
    ovlist::CellStyle m_style;
    RECTL m_rect;
    RECTL m_textRect; // that of the cell's text
    RECTL m_content;
    RECTL m_paintClip;
    RECTL m_clip;
    bool m_isButton;
    bool m_hasBackground = false;
};
