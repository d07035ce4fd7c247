// The pointer: its shape, the cells it enters, title buttons, and selecting by dragging.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/private_messages.h"
#include "platform/graphics/gpi.h"

using namespace ovlist;

namespace {

// How far a position lies outside a span: negative before it, positive behind it.
LONG DistanceFrom(Span span, LONG position)
{
    // For a span from 10 to 20 the end is outside: 9 gives -1, 10 to 19 give 0, and 20 gives 1.
    return position >= span.to ? position - span.to + 1 : std::min(0, position - span.from);
}

} // namespace

void COVList::OnMouseMove(POINTL point)
{
    const CellPosition cell = HitTest(point);
    TrackPointer(cell);
    Notify(OVLN_POINTERCOL, MPFROMLONG(cell.col));

    bool sizes = m_borderDrag.has_value();
    if (m_mouse.onTitleButtons) {
        // Moving off the title row releases the button on screen, and moving back presses it again
        // while the mouse button is held.
        PressTitle(cell.row == 0 ? cell.col : OVL_NONE);
    } else if (m_mouse.button != ButtonState::Up) {
        // Any move with the button down makes it a drag, which SelectByMouse treats differently
        // from a click. While auto-scrolling is on, moves leave the cursor alone, so that jitter
        // of the mouse does not speed it up.
        m_mouse.button = ButtonState::Dragging;
        if (m_borderDrag)
            ColSizing(point.x);
        else if (!m_mouse.autoScrolls)
            MouseSetCursor(point);
    } else {
        sizes = TrackBorders(cell.row, point.x);
    }
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, sizes ? SPTR_SIZEWE : SPTR_ARROW, false));
}

// Returns whether there is a border to drag.
bool COVList::TrackBorders(LONG row, LONG x)
{
    if (!CanSizeColumnsAt(row))
        return false;
    const Split split = QuerySplitSide(x);
    Notify(OVLN_SPLITHOVER, MPFROM2SHORT(static_cast<LONG>(split.side), split.col));
    return split.IsDraggable();
}

void COVList::TrackPointer(CellPosition cell)
{
    // An empty enteredCell counts as a change, so the same cell is reported again after
    // LeavePointerCell has run.
    if (m_mouse.enteredCell && cell == m_mouse.lastHit)
        return;
    LeavePointerCell();
    SOVListCell entered = FillCellStructSel(cell);
    m_mouse.lastHit = cell;
    // Stored before the notification, so the later leave report describes the cell as it was when
    // entered.
    m_mouse.enteredCell = entered;
    Notify(OVLN_POINTERENTER, MPFROMP(&entered));
}

void COVList::LeavePointerCell()
{
    // Emptied before the owner is told, so one entry gives one leave report even if the handler
    // causes another call.
    if (std::optional<SOVListCell> left = std::exchange(m_mouse.enteredCell, {}))
        Notify(OVLN_POINTERLEAVE, MPFROMP(&*left));
}

void COVList::OnButtonDown(POINTL point)
{
    CloseEdit(OVLO_MOUSE);
    // The hit test follows the close, because the owner's handler for the end of an edit may
    // change the layout.
    const CellPosition cell = HitTest(point);
    // With Shift held the earlier anchor stays, so that the click extends from it.
    if (!IsKey(VK_SHIFT))
        m_anchor = cell.row >= 0 ? Anchor{cell.row, cell.row} : Anchor();

    // A draggable border wins over the cell beneath it, a border that cannot be dragged swallows
    // the click, and only then do titles and body rows count.
    const Split split = CanSizeColumnsAt(cell.row) ? QuerySplitSide(point.x) : Split();
    if (split.IsDraggable()) {
        XMoveInit(point.x, split);
        Capture();
    } else if (split.side != Side::None) {
        return;
    } else if (IsTitleButton(cell.row)) {
        WinSetCapture(HWND_DESKTOP, m_window);
        // The button state stays Up for a title press, so OnMouseMove and OnButtonUp have to test
        // this flag as well.
        m_mouse.onTitleButtons = true;
        PressTitle(cell.col);
    } else {
        TakeFocus();
        if (!Rows().Body().Contains(cell.row))
            return;
        // Pull works only while the button is not Up, so the state is set before the cursor is
        // moved.
        Capture();
        MouseSetCursor(point);
    }
}

void COVList::Capture()
{
    WinSetCapture(HWND_DESKTOP, m_window);
    m_mouse.button = ButtonState::Pressed;
}

void COVList::OnButtonUp()
{
    m_borderDrag.reset();
    if (m_mouse.button != ButtonState::Up || m_mouse.onTitleButtons)
        WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    m_mouse.button = ButtonState::Up;
    m_mouse.onTitleButtons = false;
    SetAutoScroll(false);
    if (!IsKey(VK_SHIFT))
        m_anchor = {};

    // Read before PressTitle clears it. It is OVL_NONE when the pointer has left the titles, so
    // letting go elsewhere reports no click.
    const LONG released = m_mouse.pressedTitle;
    PressTitle(OVL_NONE);
    if (released != OVL_NONE)
        SingleEmphasisNotify(OVLN_BUTTONUP, {0, released}, 0);
}

void COVList::OnDoubleClick(POINTL point)
{
    const CellPosition cell = HitTest(point);
    SingleEmphasisNotify(OVLN_DBLCLK, cell, OVLO_MOUSE);
    // The second press of a quick pair on a title counts as a press of its own, so fast clicking
    // loses none.
    if (IsTitleButton(cell.row))
        OnButtonDown(point);
    else
        SingleEmphasisNotify(OVLN_ENTER, cell, OVLO_MOUSE);
}

void COVList::TakeFocus()
{
    if (m_hasFocus)
        return;
    WinSetActiveWindow(HWND_DESKTOP, m_window);
    WinSetFocus(HWND_DESKTOP, m_window);
}

void COVList::PressTitle(LONG col)
{
    col = Columns().All().Contains(col) ? col : OVL_NONE;
    const LONG previous = std::exchange(m_mouse.pressedTitle, col);
    if (previous == col)
        return;
    InvalidateCell(0, {previous, previous}, Repaint::Now);
    InvalidateCell(0, {col, col}, Repaint::Now);
}

void COVList::MouseSetCursor(POINTL point)
{
    CRyTrapFrame frame("COVList::MouseSetCursor");
    if (Rows().Body().IsEmpty() || Columns().Scrolled().IsEmpty())
        return SetCursor({}, OVLO_MOUSE);
    if (IsStuckAtEdge(point))
        return;
    // The row comes first: a pointer within the body rows stops auto-scrolling, and the column may
    // then have to start it again.
    const LONG row = RowForPointer(point.y);
    // Upward pulling can pass row 0, and NearestSelectable takes a negative row for no cell at
    // all. Row 3 pulled up by 8 gives -5, which becomes 0 and is then moved to the first body row.
    SetCursor({std::max(row, 0), IsCellMode() ? ColumnForPointer(point.x) : Columns().left}, OVLO_MOUSE);
    ScrollIntoView({m_cursor.row, IsCellMode() ? m_cursor.col : OVL_NONE});
}

// Whether the pointer pulls the cursor beyond an end that it has reached.
bool COVList::IsStuckAtEdge(POINTL point) const
{
    // Window coordinates grow upwards, so a pointer above the area belongs to the first row and
    // one below the scroll band to the last.
    const bool stuckVertically = (point.y > View().area.yTop && m_cursor.row == Rows().Body().first)
        || (point.y < m_rows.ScrollBand().from && m_cursor.row == Rows().Body().last);
    const Range cols = Columns().Scrolled();
    return stuckVertically
        && (!IsCellMode() || m_cursor.col == (point.x > View().area.Width() ? cols.last : cols.first));
}

// Outside the body the cursor moves by a row for every pixel, so the list scrolls the faster the farther the pointer
// is.
LONG COVList::RowForPointer(LONG y)
{
    const LONG row = m_rows.RowFromY(y);
    if (Rows().Body().Contains(row)) {
        SetAutoScroll(false);
        return row;
    }
    const Span band = m_rows.ScrollBand();
    // When the rows end above the bottom of the band, the empty space under the last row counts as
    // outside.
    const LONG bottom = std::max(band.from, m_rows.YFromRow(Rows().Body().last));
    // Subtracted because rows are numbered downwards while y grows upwards: 4 pixels below the
    // bottom give -4, and the row goes up by 4.
    return m_cursor.row - Pull(DistanceFrom({bottom, band.to}, y));
}

LONG COVList::ColumnForPointer(LONG x)
{
    const LONG col = m_columns.ColFromX(x);
    return Columns().Scrolled().Contains(col) ? col : m_cursor.col + Pull(DistanceFrom(m_columns.ScrollBand(), x));
}

// A pointer outside pulls only while the button is down, and then goes on pulling without a move.
LONG COVList::Pull(LONG distance)
{
    if (m_mouse.button == ButtonState::Up || distance == 0)
        return 0;
    SetAutoScroll(true);
    return distance;
}

void COVList::SetAutoScroll(bool on)
{
    // Repeated calls with the same value end here, so a running timer is not restarted by each
    // pull.
    if (std::exchange(m_mouse.autoScrolls, on) == on)
        return;
    const HAB anchor = WinQueryAnchorBlock(m_window);
    if (on)
        WinStartTimer(anchor, m_window, kAutoScrollTimer, WinQuerySysValue(HWND_DESKTOP, SV_SCROLLRATE));
    else
        WinStopTimer(anchor, m_window, kAutoScrollTimer);
}
