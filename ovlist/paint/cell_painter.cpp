/*
 * Paints a single cell. The constructor works out the cell's flags, style and rectangles, and
 * DrawCell then walks the elements through CellText and draws each item as it comes. The
 * background waits until the first item is known; m_hasBackground records that it is done, whether
 * by DrawBackground or by the owner. m_clip bounds the drawing and changes on the way: an empty
 * title button widens it, a button frame narrows it. Cells whose content does not fit are noted in
 * the list's m_clippedCells.
 */
#include "base/trap/trap_frame.h"
#include "ovlist/paint/painter.h"

using namespace ovlist;

namespace {

// An empty title button reaches a pixel into the lines around its cell.
constexpr LONG kEmptyButtonGrowth = 2;

} // namespace

// m_clip starts as the visible part of the cell within the area being painted. The uncut clip is
// kept as m_paintClip because GrowEmptyButton has to build a larger m_clip from it.
COVList::CellPainter::CellPainter(
    COVList& list, Canvas& canvas, FontSelector& fonts, const RowStyle& row, CellPosition cell, const RECTL& clip)
    : m_list(list)
    , m_canvas(canvas)
    , m_fonts(fonts)
    , m_cell(cell)
    , m_flags(list.ShiftedColFlags(cell))
    , m_style(list.StyleOfCell(row, cell))
    , m_rect(list.QueryCellRect(cell))
    , m_textRect(list.TextRect(cell))
    , m_content(list.ContentBox(cell))
    , m_paintClip(clip)
    , m_clip(list.VisibleCellRect(cell).Intersected(clip))
    , m_isButton(list.DrawsTitleButton(cell))
{
}

void COVList::CellPainter::DrawCell(CompiledCell elements)
{
    CRyTrapFrame frame("COVList::DrawCell");
    // Measured before the early returns, since the report for a cell without width needs the width
    // of its text.
    CellText text(m_fonts, elements, m_style, m_textRect, m_list.m_metrics.margins);
    if (m_rect.Width() < 1)
        return AddClippedCell({text.Width(), 0});
    // Comes after the width test: a cell without width has an empty clip too, and would otherwise
    // leave without its report.
    if (m_clip.IsEmpty())
        return;

    // An owner that answers true has supplied the background, so DrawBackground does nothing for
    // this cell, not even the button frame. The items are still drawn on top.
    if ((m_flags & OVLCF_OWNERDRAWMASK) == OVLCF_OWNERDRAW)
        m_hasBackground = AskOwner(m_content.Origin(), nullptr);
    // Here a true answer ends the cell: no background, items or report follow. A refusal falls
    // through to the ordinary drawing.
    if ((m_flags & OVLCF_OWNERDRAWTEXT) && !elements.empty()) {
        const std::string plainText = CopyText(elements);
        if (AskOwner({text.AlignedStart(), m_content.yBottom}, &plainText))
            return;
    }

    // Done after the owner was asked, so the owner sees the rectangle before it grows.
    if (elements.empty() && m_isButton)
        GrowEmptyButton();

    // The background is that of the first thing drawn, so that tags before it colour the whole cell.
    while (const std::optional<CellItem> item = text.Next()) {
        // The height is tested for each item, but the width is that of the widest part of the
        // whole cell.
        if (item->size.cy > m_content.Height() || text.Width() > m_content.Width())
            AddClippedCell({text.Width(), item->size.cy});
        // Must come before DrawItem, because it also takes the button frame out of m_clip.
        DrawBackground(text.State());
        DrawItem(*item, text.State());
    }
    // Paints a cell that had no items, in the colours its tags left behind. After an item it does
    // nothing.
    DrawBackground(text.State());
}

// Whatever the owner sets on the presentation space is taken back.
bool COVList::CellPainter::AskOwner(POINTL textPosition, const std::string* text)
{
    // Set before the structure is filled, which reads both colours back from the canvas.
    m_canvas.SetForeColor(m_style.attributes.fg);
    m_canvas.SetBackColor(m_style.attributes.bg);
    m_fonts.SetFont(m_style.attributes.fontName, m_style.attributes.fontFlags);

    const SOVListCell cell = m_list.FillCellStructSel(m_cell);
    const LONG frameWidth = m_isButton ? kButtonFrame : 0;
    SOVListDrawItem item{.hwnd = m_list.m_window,
        .hps = m_canvas.Space(),
        .background = m_list.m_background,
        .foreground = m_list.m_foreground,
        .highlightForeground = m_list.m_appearance.highlightForeground,
        .highlightBackground = m_list.m_appearance.highlightBackground,
        .currentForeground = m_canvas.ForeColor(),
        .currentBackground = m_canvas.BackColor(),
        .cellRect = m_rect,
        .textRect = m_rect.Inflated(-frameWidth, -frameWidth),
        .textPosition = textPosition,
        .area = m_list.Rows().AreaOf(m_cell.row),
        .col = static_cast<ULONG>(m_cell.col),
        .colFlags = m_flags,
        .state = cell.flags & (OVLC_CURSOR | OVLC_SELECTED),
        .row = static_cast<ULONG>(cell.row),
        .text = text ? text->c_str() : nullptr,
        .textLength = text ? static_cast<ULONG>(text->size()) : 0};
    const ClipScope scope(item.hps, m_clip);
    const HWND owner = WinQueryWindow(item.hwnd, QW_OWNER);
    // The message is sent, not posted, so the item and the text it points to live until the owner
    // has answered. Without an owner the result is false and the list draws the cell itself.
    return owner
        && WinSendMsg(owner, WM_DRAWITEM, MPFROMSHORT(WinQueryWindowUShort(item.hwnd, QWS_ID)), MPFROMP(&item));
}

void COVList::CellPainter::DrawBackground(const SCellAttr& attributes)
{
    // Only the first call gets past this, and none does if the owner drew the background.
    if (std::exchange(m_hasBackground, true))
        return;
    m_canvas.FillBox(m_rect, m_clip, attributes.bg);
    if (attributes.pattern)
        m_canvas.FillPattern(m_clip, attributes.pattern, m_content.Origin());
    if (!m_isButton)
        return;
    m_canvas.DrawButton(
        m_rect, m_clip, attributes.bg, m_cell.col == m_list.m_mouse.pressedTitle ? Relief::Pressed : Relief::Raised);
    // Keeps the items off the frame just drawn. The frame itself needed the wider clip.
    m_clip = m_clip.Intersected(m_rect.Inflated(-kButtonFrame, -kButtonFrame));
}

void COVList::CellPainter::GrowEmptyButton()
{
    const LONG growth = kEmptyButtonGrowth - kButtonFrame;
    m_rect = m_rect.Inflated(growth, growth);
    // The old clip ended at the old rectangle and would cut off the added edge, so it is built
    // anew.
    m_clip = m_rect.Intersected(m_list.CellBands(m_cell)).Intersected(m_paintClip);
}

void COVList::CellPainter::DrawItem(const CellItem& item, const SCellAttr& attributes)
{
    // Taking off the button frame can leave a narrow title with no room inside.
    if (m_clip.IsEmpty())
        return;
    const LONG background = attributes.bg;
    switch (item.kind) {
    case ItemKind::Nothing: return;
    case ItemKind::Text:
        m_canvas.SetForeColor(attributes.fg);
        return m_canvas.CharStringPosAtLong(item.position, m_clip, item.text);
    case ItemKind::TriangleDown:
        return m_canvas.DrawTriangle(item.position, item.size.cy, m_clip, background, Pointing::Down);
    case ItemKind::TriangleUp:
        return m_canvas.DrawTriangle(item.position, item.size.cy, m_clip, background, Pointing::Up);
    // Buttons fill the cell's rectangle, whatever position and size the item has.
    case ItemKind::RaisedButton: return m_canvas.DrawButton(m_rect, m_clip, background, Relief::Raised);
    case ItemKind::PressedButton: return m_canvas.DrawButton(m_rect, m_clip, background, Relief::Pressed);
    case ItemKind::Pointer: return m_canvas.DrawPointer(item.position, m_clip, item.handle);
    case ItemKind::Bitmap: return m_canvas.DrawBitmap(RECTL::At(item.position, item.size), m_clip, item.handle);
    }
}

// COVList::Paint posts OVLM_P_CLIPPEDCELLS only when the collection was empty before the painting,
// so entries added to a filled one cause no further message.
void COVList::CellPainter::AddClippedCell(SIZEL needed)
{
    const SOVListCell cell = m_list.FillCellStructSel(m_cell);
    m_list.m_clippedCells.push_back(
        {cell.row, cell.col, cell.flags, m_content.Width(), m_content.Height(), needed.cx, needed.cy});
}
