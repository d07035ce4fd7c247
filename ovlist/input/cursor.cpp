// The cursor, and what its moves do to the selection.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"

using namespace ovlist;

void COVList::SetCursor(CellPosition cell, ULONG origin)
{
    CRyTrapFrame frame("COVList::SetCursor");
    Mirror(OVLCP_CURSOR, [&](COVList& other) {
        // A list that is sent the selection too must not select by the move, or a toggle would happen twice.
        ScopedValue guard(other.m_coupling.guard, other.m_coupling.guard | (m_coupling.flags & OVLCP_SELECTION));
        other.SetCursor(cell, origin | OVLO_COUPLED);
    });
    if (origin & OVLO_KEYBOARD) {
        if (!m_keyboard.shift)
            m_anchor = {};
        else if (m_anchor.row == OVL_NONE)
            m_anchor = {m_cursor.row, m_cursor.row};
    }

    cell = NearestSelectable(cell);
    const bool selects = cell.IsValid() && !(m_coupling.guard & OVLCP_SELECTION);
    if (selects && (origin & OVLO_KEYBOARD))
        SelectByKey(cell, origin);
    else if (selects && (origin & OVLO_MOUSE))
        SelectByMouse(cell, origin);
    MoveCursor(cell, origin);
}

// No cell for no row, and none when there are no body rows or no scrolled columns.
CellPosition COVList::NearestSelectable(CellPosition cell) const
{
    const Range rows = Rows().Body();
    const Range cols = Columns().Scrolled();
    if (cell.row < 0 || rows.IsEmpty() || cols.IsEmpty())
        return {};
    return {std::clamp(cell.row, rows.first, rows.last),
        IsCellMode() ? std::clamp(cell.col, cols.first, cols.last) : cols.first};
}

void COVList::MoveCursor(CellPosition cell, ULONG origin)
{
    if (cell == m_cursor)
        return;
    auto report = [this, origin](ULONG state) {
        SOVListChange change{{m_cursor.row, m_cursor.row, m_cursor.col, m_cursor.col}, origin | OVLK_CURSOR, state};
        InvalidateCursor();
        if (m_cursor.IsValid())
            Notify(OVLN_SELECT, MPFROMP(&change));
    };
    report(0);
    m_cursor = NearestSelectable(cell);
    report(OVLK_CURSOR);

    if (IsCellMode() && EditTrigger() == OVLOPT_EDITONCURSOR && !m_constructing)
        OpenEdit(m_cursor, origin | OVLEDIT_FOLLOWS);
}

// After the rows or the columns have changed.
void COVList::KeepCursorInRange()
{
    const Range cols = Columns().Scrolled();
    const bool lostColumn = m_cursor.IsValid() && !cols.Contains(m_cursor.col);
    CellPosition wanted = m_cursor;
    if (lostColumn)
        wanted = {m_cursor.col > cols.last ? Rows().BodyEnd() : 0, cols.first};
    else if (!Rows().Body().Contains(m_cursor.row))
        wanted = {std::max(m_cursor.row, 0), cols.first};
    if (NearestSelectable(wanted) != m_cursor)
        SetCursor(wanted, lostColumn ? OVLO_COLUMNS : OVLO_INTERNAL);
}

void COVList::SelectByKey(CellPosition cell, ULONG origin)
{
    if (SelectionMode() == OVLS_SINGLESEL && m_selection.Count() > 0)
        SelectOnly(cell, origin);
    else if (SelectionMode() == OVLS_EXTENDEDSEL && m_anchor.row != OVL_NONE)
        ExtendSelection(cell, origin);
    else if (SelectionMode() == OVLS_EXTENDEDSEL && cell.row != m_cursor.row)
        SelectOnly(cell, origin);
}

void COVList::SelectByMouse(CellPosition cell, ULONG origin)
{
    const bool dragging = m_mouse.button == ButtonState::Dragging;
    if (SelectionMode() == OVLS_SINGLESEL)
        SelectOnly(cell, origin);
    else if (SelectionMode() == OVLS_MULTIPLESEL && !dragging)
        ToggleSelection(cell, origin);
    else if (SelectionMode() == OVLS_EXTENDEDSEL && !dragging)
        SelectByExtendedClick(cell, origin);
    else if (SelectionMode() == OVLS_EXTENDEDSEL && cell != m_cursor)
        ExtendSelection(cell, origin, IsKey(VK_CTRL) && IsSelected(cell) ? Membership::Out : Membership::In);
}

// A plain click on a selected cell keeps the selection, so that all of it can be dragged.
void COVList::SelectByExtendedClick(CellPosition cell, ULONG origin)
{
    if (IsKey(VK_SHIFT))
        ExtendSelection(cell, origin);
    else if (IsKey(VK_CTRL))
        ToggleSelection(cell, origin);
    else if (!IsSelected(cell))
        SelectOnly(cell, origin);
}
