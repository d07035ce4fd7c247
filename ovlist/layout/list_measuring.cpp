// Rectangles and hit tests, the widths of texts, and bringing a part of a text into view.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/paint/cell_text.h"
#include "ovlist/paint/window_space.h"

using namespace ovlist;

namespace {

constexpr int kWideningPasses = 20;

// Where a range of characters lies. A range that goes on beyond the text ends with it.
std::optional<Span> MarkTextPos(HPS hps, CellText& text, std::uint64_t first, std::uint64_t end)
{
    std::optional<Span> marked;
    std::uint64_t runStart = 0;
    while (const std::optional<CellItem> item = text.Next()) {
        auto xOf = [&](std::uint64_t character) {
            return item->position.x + QueryElemText(hps, item->text.substr(0, character - runStart)).size.cx;
        };
        const std::uint64_t runEnd = runStart + item->text.size();
        if (!marked && first < runEnd)
            marked = Span{xOf(first), 0};
        if (marked)
            marked->to = xOf(end);
        if (marked && end <= runEnd)
            break;
        runStart = runEnd;
    }
    return marked;
}

} // namespace

RECTL COVList::QueryCellRect(CellPosition cell) const
{
    return RectOf(cell.row == OVL_TEXTROW ? View().Across() : m_columns.CellSpan(cell.col), m_rows.CellSpan(cell.row));
}

CellPosition COVList::HitTest(POINTL point) const
{
    return {m_rows.RowFromY(point.y), m_columns.ColFromX(point.x)};
}

RECTL COVList::QueryRowRect(Range rows) const
{
    return RectOf(View().Across(), m_rows.VisibleSpan(rows));
}

RECTL COVList::QueryColRect(Range cols) const
{
    return RectOf(m_columns.VisibleSpan(cols), View().Upward());
}

RECTL COVList::VisibleCellRect(CellPosition cell) const
{
    return QueryCellRect(cell).Intersected(CellBands(cell));
}

// Where the cell's group of columns and its band of rows overlap.
RECTL COVList::CellBands(CellPosition cell) const
{
    return RectOf(cell.row == OVL_TEXTROW ? View().Across() : m_columns.BandOf(cell.col), m_rows.BandOf(cell.row));
}

bool COVList::IsTitleButton(LONG row) const
{
    return row == 0 && m_metrics.HasTitleButtons();
}

// A column that the owner draws has no buttons, whatever the owner answers.
bool COVList::DrawsTitleButton(CellPosition cell) const
{
    return IsTitleButton(cell.row) && (m_columns.ColFlags(cell.col) & OVLCF_OWNERDRAWMASK) != OVLCF_OWNERDRAW;
}

// The cell inside its grid lines, or inside the frame of its title button, which gives way a little when pressed.
RECTL COVList::TextRect(CellPosition cell) const
{
    const RECTL rect = QueryCellRect(cell);
    if (!DrawsTitleButton(cell))
        return rect;
    const POINTL pressed = cell.col == m_mouse.pressedTitle ? POINTL{1, -1} : POINTL{};
    return rect.Inflated(-kButtonFrame, -kButtonFrame).Moved(pressed);
}

// The room for a cell's text.
RECTL COVList::ContentBox(CellPosition cell) const
{
    return TextRect(cell).Inflated(-m_metrics.margins.cx, -m_metrics.margins.cy);
}

LONG COVList::QueryTextSpace(std::string_view text) const
{
    CRyTrapFrame frame("COVList::QueryTextSpace");
    return QueryElemText(WindowSpace(m_window), text).size.cx + 2 * m_metrics.margins.cx;
}

LONG COVList::QueryTextWidth(CompiledCell cell) const
{
    CRyTrapFrame frame("COVList::QueryTextWidth");
    const WindowSpace space(m_window);
    FontSelector fonts(space);
    const CellStyle plain;
    const RECTL bodyCell{.yTop = *m_rows.Height(OVLA_BODY) + 2 * m_metrics.margins.cy};
    return CellText(fonts, cell, plain, bodyCell, m_metrics.margins).Width() + 2 * m_metrics.margins.cx;
}

bool COVList::ScrollTextIntoView(ShowRequest request)
{
    CRyTrapFrame frame("COVList::ScrollTextIntoView");
    const SOVListTextRange& range = request.range;
    const CellPosition cell{Saturated(range.row), Saturated(range.col)};
    if (cell.row >= RowCount() || cell.col >= ColumnCount() || m_painting)
        return false;
    const ULONG flags = m_columns.ColFlags(cell.col);
    if ((flags & OVLCF_OWNERDRAW) || ((flags & OVLCF_HIDDEN) && !request.allowHidden))
        return false;
    if (flags & OVLCF_HIDDEN) {
        const SOVListCol shown{.flags = flags & ~OVLCF_HIDDEN};
        ChangeColData({range.col, range.col, OVLCOL_FLAGS}, &shown);
    }

    m_showRequest = request;
    std::optional<Span> marked = CheckCell(range);
    for (int pass = 1; marked && pass < kWideningPasses && WidenToHold(cell.col, *marked); ++pass)
        marked = CheckCell(range);
    if (!marked)
        return false;

    VScroll(m_rows.QueryRowViewable(cell.row));
    if (Columns().Scrolled().Contains(cell.col))
        HScroll(m_columns.DistanceToShow(*marked));
    return true;
}

// False when it does already.
bool COVList::WidenToHold(LONG col, Span span)
{
    const Span slot = m_columns.Slot(col);
    if (span.from < slot.from)
        return SetColWidth(col, slot.to - span.from);
    return span.to > slot.to && SetColWidth(col, span.to - slot.from);
}

// Nothing while the text has not arrived, or when it does not reach the range.
std::optional<Span> COVList::CheckCell(const SOVListTextRange& range)
{
    const CellPosition cell{Saturated(range.row), Saturated(range.col)};
    RowTexts texts;
    const RowStyle row = CheckRow(cell, texts);
    if (texts.cells.used == 0 || cell.col >= ColumnCount())
        return {};
    // The text is here, so no answer of the data thread needs to replay the request.
    m_showRequest.reset();

    platform::ByteView stream = texts.cells.View();
    return CheckText(TakeCell(stream), StyleOfCell(row, cell), TextRect(cell), range);
}

// Fetches the cell's text, and returns the style that painting would give its row.
COVList::RowStyle COVList::CheckRow(CellPosition cell, RowTexts& texts)
{
    GetData(cell.row, {cell.col, cell.col}, OVLD_SHOWTEXT, texts);
    RowStyle row = SelectRowAttrs(cell.row);
    TagsToAttr(texts.rowElements.View(), row.attributes);
    return row;
}

std::optional<Span> COVList::CheckText(
    CompiledCell elements, const CellStyle& style, const RECTL& textRect, const SOVListTextRange& range) const
{
    const WindowSpace space(m_window);
    FontSelector fonts(space);
    CellText text(fonts, elements, style, textRect, m_metrics.margins);
    return MarkTextPos(space, text, range.firstChar, std::uint64_t{range.firstChar} + range.charCount);
}
