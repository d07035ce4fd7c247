// Everything around the cells, and the order of it all.

#include "ovlist/paint/painter.h"

#include "base/trap/trap_frame.h"

using namespace ovlist;

namespace {

// Looks at the heights only. Bands that merely touch, such as 10 to 20 and 20 to 30, do not count.
bool YIntersectRect(const RECTL& one, const RECTL& other)
{
    return std::max(one.yBottom, other.yBottom) < std::min(one.yTop, other.yTop);
}

} // namespace

// Two clips are kept: m_clip ends at the view area and serves the list's content, while m_update
// also reaches the corner between the scroll bars.
COVList::Painter::Painter(COVList& list, HPS hps, const RECTL& update, Repaint occasion)
    : m_list(list)
    , m_rows(list.m_rows)
    , m_columns(list.m_columns)
    , m_canvas(hps)
    , m_fonts(hps)
    , m_update(update)
    , m_clip(update.Intersected(list.View().area))
    , m_occasion(occasion)
{
}

void COVList::Painter::Paint()
{
    if (m_update.IsEmpty())
        return;
    DrawFrameAndCorner();
    DrawTextRow();

    const Viewport& view = m_list.View();
    if (m_list.ColumnCount() == 0) {
        // Without columns there are no cells to draw, so everything from the bottom up to the top
        // of the header gets the plain background.
        Fill(view.Across(), {view.area.yBottom, m_rows.HeaderBand().to}, m_list.m_background);
    } else {
        DrawVLines();
        const Span body = m_rows.BodyBand();
        const LONG lastRow = m_list.Rows().BodyEnd() - 1;
        // The space below the last body row, or the whole body if it has no rows. lastRow is used
        // only when there is one.
        DrawVBoxes(body.Within({body.from, m_list.Rows().body ? m_rows.Slot(lastRow).from : body.to}));
        // The space below the footer. Without a footer the span is empty and DrawVBoxes returns at
        // once.
        DrawVBoxes({view.area.yBottom, m_list.Rows().footer ? m_rows.FooterBand().from : view.area.yBottom});
        for (Span band : {m_rows.HeaderBand(), body, m_rows.FooterBand()})
            DrawBand(band);
    }

    // The frames invert what is on the screen, so they come last: anything drawn over them would
    // spoil them, and inverting again would then not take them away.
    const DropTarget& target = m_list.m_dropTarget;
    m_list.EmphasisBox(m_canvas, target.cell.row, target.bits, m_clip);
    m_list.EmphasisBox(m_canvas, OVL_BEYOND, m_list.m_appearance.listEmphasis, m_clip);
}

void COVList::Painter::Fill(Span x, Span y, LONG color)
{
    m_canvas.FillBox(RectOf(x, y), m_clip, color);
}

Range COVList::Painter::ColumnsToPaint(Group group) const
{
    return m_columns.ColumnsIn(group, {m_clip.xLeft, m_clip.xRight});
}

void COVList::Painter::DrawFrameAndCorner()
{
    m_canvas.FillBox(m_list.CornerBetweenBars(), m_update, WinQuerySysColor(HWND_DESKTOP, SYSCLR_SCROLLBAR, 0));
    if (m_list.m_inset > 0)
        m_canvas.DrawOutFrame(m_list.WindowRect(), m_list.m_background);
}

void COVList::Painter::DrawTextRow()
{
    const Span across = m_list.View().Across();
    if (m_clip.IsEmpty() || !YIntersectRect(RectOf(across, m_rows.TextBand()), m_clip))
        return;
    platform::ByteView stream = m_list.m_text.compiled.View();
    CellPainter(m_list, m_canvas, m_fonts, {}, {OVL_TEXTROW, 0}, m_clip).DrawCell(TakeCell(stream));
    // The grid line fills what the text band has below its row.
    Fill(across, {m_rows.TextBand().from, m_rows.YFromRow(OVL_TEXTROW)}, kGridColor);
}

// They run on through the empty space below the rows.
void COVList::Painter::DrawVLines()
{
    const Span height{m_clip.yBottom, m_rows.HeaderBand().to};
    for (Group group : kGroups) {
        const Range cols = ColumnsToPaint(group);
        for (LONG col = cols.first; col <= cols.last; ++col) {
            const Span slot = m_columns.Slot(col);
            const Span cells = m_columns.CellSpan(col);
            // In the right group the line lies left of the cells, elsewhere right of them. A right
            // slot from 100 to 150 with cells from 101 has its line from 100 to 101.
            const Span line = group == Group::Right ? Span{slot.from, cells.from} : Span{cells.to, slot.to};
            // Cut to the band of the group, so that a partly scrolled column does not draw into
            // its neighbours.
            Fill(line.Within(m_columns.Band(group)), height, kGridColor);
        }
    }
}

void COVList::Painter::DrawVBoxes(Span height)
{
    if (height.IsEmpty())
        return;
    for (Group group : kGroups) {
        const Range cols = ColumnsToPaint(group);
        // The colour is found by adding the group's number, so the OVLCLR_EMPTY entries must stay
        // in the order of Group.
        for (LONG col = cols.first; col <= cols.last; ++col)
            Fill(m_columns.CellSpan(col).Within(m_columns.Band(group)), height,
                TableColor(OVLCLR_EMPTY + static_cast<ULONG>(group)));
    }
    Fill(m_columns.Gap(), height, TableColor(OVLCLR_EMPTYGAP));
}

void COVList::Painter::DrawBand(Span band)
{
    const Range rows = m_rows.RowsIn(band.Within({m_clip.yBottom, m_clip.yTop}));
    // The row count is asked for again at each turn, because drawing a row calls the data handler
    // and the owner, and the range was worked out before that.
    for (LONG row = rows.first; row <= rows.last && row < m_list.RowCount(); ++row)
        DrawRow(row, band);
}

void COVList::Painter::DrawRow(LONG row, Span band)
{
    CRyTrapFrame frame("COVList::DrawRow");
    const ULONG area = m_list.Rows().AreaOf(row);
    const Span slot = m_rows.Slot(row);
    const Span cells = m_rows.CellSpan(row);
    // Footer rows have their line above the cells, all others below.
    const Span line = area == OVLA_FOOTER ? Span{cells.to, slot.to} : Span{slot.from, cells.from};
    Fill(m_list.View().Across(), line.Within(band), kGridColor);
    Fill(m_columns.Gap(), cells.Within(band), TableColor(OVLCLR_TITLEGAP + AreaIndex(area)));

    // Not constant, since DrawGroup folds the row's tags into it. What one group's tags set is
    // still there for the next group.
    RowStyle style = m_list.SelectRowAttrs(row);
    for (Group group : kGroups)
        DrawGroup(row, group, style);
    // After all groups, because the frames invert the finished row.
    DrawFrames(row);
}

// The data handler and the owner may change the columns under this loop.
void COVList::Painter::DrawGroup(LONG row, Group group, RowStyle& style)
{
    const Range cols = ColumnsToPaint(group);
    if (cols.IsEmpty())
        return;
    // m_texts is filled anew for each group, so the stream below holds only the cells of these
    // columns, beginning with cols.first.
    m_list.GetData(row, cols, OVLD_PAINT, m_texts);
    // Has to precede the cells, whose styles are derived from the row's.
    TagsToAttr(m_texts.rowElements.View(), style.attributes);
    platform::ByteView stream = m_texts.cells.View();
    for (LONG col = cols.first; col <= cols.last && col < m_list.ColumnCount(); ++col) {
        // Taken even for a column without width, or the later cells would be drawn one column off.
        const CompiledCell cell = TakeCell(stream);
        if (m_columns.CxCol(col) > 0)
            CellPainter(m_list, m_canvas, m_fonts, style, {row, col}, m_clip).DrawCell(cell);
    }
}

// Outside WM_PAINT the cursor is drawn as a frame of the row.
void COVList::Painter::DrawFrames(LONG row)
{
    const bool showsCursor = m_occasion == Repaint::Now && row == m_list.m_cursor.row && m_list.m_hasFocus;
    // All kinds go into a single call, and with none set EmphasisBox returns without drawing.
    const ULONG kinds = (showsCursor ? OVLK_CURSOR : 0) | (m_list.m_emphasis1.Find(row, OVL_ALL) ? OVLK_EMPHASIS1 : 0)
        | (m_list.m_emphasis2.Find(row, OVL_ALL) ? OVLK_EMPHASIS2 : 0);
    m_list.EmphasisBox(m_canvas, row, kinds, m_clip);
}
