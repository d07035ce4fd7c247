// When and where the list is painted, its cursor, and the inverted frames.

#include "base/time/ticks.h"
#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/paint/painter.h"
#include "ovlist/paint/window_space.h"
#include "ovlist/private_messages.h"

using namespace ovlist;

void COVList::OnPaint()
{
    if (m_painting)
        return;
    RECTL update;
    const WindowSpace space(WinBeginPaint(m_window, NULLHANDLE, &update), WinEndPaint);
    ScopedValue painting(m_painting, true);
    const ULONG start = RyGetUlongTime();
    Paint(space, update, Repaint::Later);
    DrawCursor();
    Notify(OVLN_PAINTTIME, MPFROMLONG(RyGetTime(start)));
}

void COVList::Paint(HPS hps, const RECTL& update, Repaint occasion)
{
    CRyTrapFrame frame("COVList::Paint");
    const bool reportIsDue = !m_clippedCells.empty();
    Painter(*this, hps, update, occasion).Paint();
    if (!reportIsDue && !m_clippedCells.empty())
        WinPostMsg(m_window, OVLM_P_CLIPPEDCELLS, 0, 0);
}

void COVList::InvalidateRect(const RECTL& rect, Repaint when)
{
    if (rect.IsEmpty())
        return;
    if (when == Repaint::Later || m_painting) {
        WinInvalidateRect(m_window, &rect, false);
        return;
    }
    const WindowSpace space(m_window);
    const ClipScope clip(space, rect);
    ScopedValue painting(m_painting, true);
    Paint(space, rect, when);
}

void COVList::InvalidateRegion(const SRegion* range)
{
    if (!range)
        InvalidateAll();
    else if (range->colFrom == 0 && range->colTo == OVL_ALL)
        InvalidateRow(RowsOf(*range));
    else
        InvalidateRect(QueryRowRect(RowsOf(*range)).Intersected(QueryColRect(ColumnsOf(*range))), Repaint::Later);
}

void COVList::InvalidateRow(Range rows)
{
    InvalidateRect(QueryRowRect(rows), Repaint::Later);
}

void COVList::InvalidateCell(LONG row, Range cols, Repaint when)
{
    InvalidateRect(QueryRowRect({row, row}).Intersected(QueryColRect(cols)), when);
}

// The body from that row on, with the grid line above it, and all that is below the body.
void COVList::InvalidateFrom(LONG row)
{
    const Span band = m_rows.ScrollBand();
    const LONG top =
        row > Rows().header ? std::clamp(m_rows.YFromRow(row - 1), std::min(band.from, band.to), band.to) : band.to;
    InvalidateRect(RectOf(View().Across(), {View().area.yBottom, top}), Repaint::Later);
}

// An immediate repaint may have left a frame of its own on the cursor row.
void COVList::InvalidateCursor()
{
    InvalidateRow({m_cursor.row, m_cursor.row});
    DrawCursor();
}

void COVList::DrawCursor()
{
    if (!m_hasFocus)
        return;
    RECTL frame = View().area.Inflated(-1, -1);
    RECTL clip = View().area;
    if (Rows().Body().Contains(m_cursor.row) && Columns().Scrolled().Contains(m_cursor.col)) {
        frame = IsCellMode() ? QueryCellRect(m_cursor) : RectOf(View().Across(), m_rows.CellSpan(m_cursor.row));
        clip = RectOf(IsCellMode() ? m_columns.ScrollBand() : View().Across(), m_rows.BodyBand());
    }
    if (frame.Intersected(clip).IsEmpty()) {
        WinDestroyCursor(m_window);
        return;
    }
    WinCreateCursor(
        m_window, frame.xLeft, frame.yBottom, frame.Width(), frame.Height(), CURSOR_HALFTONE | CURSOR_FRAME, &clip);
    WinShowCursor(m_window, true);
}

// OVL_BEYOND stands for the whole data area. The marks of a drop above or below make a line of the frame.
void COVList::EmphasisBox(Canvas& canvas, LONG row, ULONG kinds, const RECTL& clip) const
{
    if (kinds == 0 || (row != OVL_BEYOND && !m_rows.IsRowViewable(row)))
        return;
    Span height = row == OVL_BEYOND ? View().Upward() : m_rows.CellSpan(row);
    if (kinds & OVLC_TARGETBELOW)
        height.to = height.from + 1;
    else if (kinds & OVLC_TARGETABOVE)
        height.from = height.to - 1;
    const RECTL band = RectOf(View().Across(), row == OVL_BEYOND ? View().Upward() : m_rows.BandOf(row));
    canvas.EmphasisBox(RectOf(View().Across(), height), clip.Intersected(band), kinds, m_charSize.cy);
}

// The frames invert, so the same drawing puts one up and takes it down.
void COVList::ListEmphasis(ULONG kind, bool on)
{
    if (on == ((m_appearance.listEmphasis & kind) != 0))
        return;
    m_appearance.listEmphasis ^= kind;
    if (m_painting)
        return InvalidateAll();
    const WindowSpace space(m_window);
    Canvas canvas(space);
    EmphasisBox(canvas, OVL_BEYOND, kind, View().area);
}
