// The selection and the two emphasis sets.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"

using namespace ovlist;

namespace {

SRegion BlockOf(CellPosition cell)
{
    return {cell.row, cell.row, cell.col, cell.col};
}

Membership Opposite(Membership membership)
{
    return membership == Membership::In ? Membership::Out : Membership::In;
}

Range RowsBetween(LONG one, LONG other)
{
    return {std::min(one, other), std::max(one, other)};
}

} // namespace

// The selection counts for nothing while the selection mode is 0, even if the set still holds
// blocks. Outside cell mode the lookup asks for OVL_ALL instead of the cell's own column.
bool COVList::IsSelected(CellPosition cell) const
{
    return SelectionMode() != 0 && m_selection.Find(cell.row, IsCellMode() ? cell.col : OVL_ALL);
}

void COVList::Select(const SRegion& block, ULONG origin, Membership membership)
{
    CRyTrapFrame frame("COVList::Select");
    // A single selection is emptied before anything else, so an inserted block replaces the old
    // one instead of joining it.
    if (SelectionMode() == OVLS_SINGLESEL)
        m_selection.Clear(origin);
    // Rows outside the body are cut off here, which lets callers pass blocks that reach beyond it,
    // as SelectAll does.
    const Range rows = RowsOf(block).Within(Rows().Body());
    const SRegion cells{rows.first, rows.last, block.colFrom, block.colTo};
    if (membership == Membership::In)
        m_selection.Insert(cells, origin);
    else
        m_selection.Delete(cells, origin);
    // The block goes on as it was given, not as it was cut, so that a coupled list fits it to its
    // own body rows.
    Mirror(OVLCP_SELECTION, [&](COVList& other) { other.Select(block, origin | OVLO_COUPLED, membership); });
}

// The rows from the anchor to the cell get the state, and those that the last extension reached beyond them lose it.
void COVList::ExtendSelection(CellPosition cell, ULONG origin, Membership membership)
{
    // Without an anchor the extension starts at the cursor row with both ends on it, so there is
    // no earlier reach to take back.
    if (m_anchor.row == OVL_NONE)
        m_anchor = {m_cursor.row, m_cursor.row};
    // The old reach has to be read before it is overwritten, since it decides which rows lose the
    // state. The anchor row itself stays put. With anchor 5, old reach 8 and new row 3, before is
    // 5 to 8 and now is 3 to 5: rows 6 to 8 lose the state and rows 3 to 5 get it.
    const LONG previousRow = std::exchange(m_anchor.extendedTo, cell.row);
    const Range before = RowsBetween(m_anchor.row, previousRow);
    const Range now = RowsBetween(m_anchor.row, cell.row);
    // Empty ranges must not reach Select, which would clear a single selection before looking at
    // the rows.
    auto set = [&](Range rows, Membership state) {
        if (!rows.IsEmpty())
            Select({rows.first, rows.last, cell.col, cell.col}, origin, state);
    };
    set({before.first, now.first - 1}, Opposite(membership));
    set({now.last + 1, before.last}, Opposite(membership));
    // The range includes the row where the old one began, so a first extension also gives the
    // state to the anchor row.
    if (now.first < before.first)
        set({now.first, before.first}, membership);
    if (now.last > before.last)
        set({before.last, now.last}, membership);
}

void COVList::SelectAll(ULONG origin, Membership membership)
{
    Select({0, kMaxExtent}, origin, membership);
    // A message can have selected rows outside the body.
    if (membership == Membership::Out)
        m_selection.Clear(origin);
}

void COVList::SelectOnly(CellPosition cell, ULONG origin)
{
    // In single selection, Select does the clearing itself. A cell that is both cursor and
    // selected is left alone there, which spares a clear and an insert with the same outcome.
    if (SelectionMode() != OVLS_SINGLESEL)
        SelectAll(origin, Membership::Out);
    else if (cell == m_cursor && IsSelected(cell))
        return;
    Select(BlockOf(cell), origin, Membership::In);
}

void COVList::ToggleSelection(CellPosition cell, ULONG origin)
{
    // The state is read before Select runs, because Select may clear the set that answers the
    // question.
    Select(BlockOf(cell), origin, IsSelected(cell) ? Membership::Out : Membership::In);
}

// Null for a kind without a set, such as OVLK_CURSOR. The two emphasis queries use that to tell
// the cursor apart, while ChangeSet dereferences the result and so needs one of the three kinds.
CRegion* COVList::SetOfKind(ULONG kind)
{
    switch (kind) {
    case OVLK_SELECTION: return &m_selection;
    case OVLK_EMPHASIS1: return &m_emphasis1;
    case OVLK_EMPHASIS2: return &m_emphasis2;
    default: return nullptr;
    }
}

bool COVList::SetEmphasis(const SRegion* given, ULONG kinds, ULONG state)
{
    const SRegion range = given ? *given : SRegion{OVL_NONE, OVL_NONE, OVL_NONE, OVL_NONE};
    if (kinds & OVLK_CURSOR) {
        // The cursor can be placed but not taken away. A refusal here returns before any of the
        // sets has changed.
        if (!(state & OVLK_CURSOR) || range.rowFrom < 0)
            return false;
        // Columns().left is the number of left fixed columns, and so also the index of the first
        // column after them.
        SetCursor({range.rowFrom, Columns().left}, OVLO_MESSAGE);
        VScroll(m_rows.QueryRowViewable(m_cursor.row));
    }

    // The kinds say which sets change and the state says how. With selection and emphasis 1 in
    // kinds but only emphasis 1 in state, the range is deselected and gets emphasis 1, and
    // emphasis 2 stays as it is.
    for (ULONG kind : {OVLK_SELECTION, OVLK_EMPHASIS1, OVLK_EMPHASIS2}) {
        const Membership membership = state & kind ? Membership::In : Membership::Out;
        if (!(kinds & kind))
            continue;
        if (kind == OVLK_SELECTION && !given)
            SelectAll(OVLO_MESSAGE, membership);
        else if (kind != OVLK_SELECTION && range.rowFrom == OVL_NONE)
            ListEmphasis(kind, membership == Membership::In);
        else
            ChangeSet(kind, range, membership);
    }
    return true;
}

// Works on the set directly: unlike Select, it neither cuts the range to the body rows nor calls
// Mirror.
void COVList::ChangeSet(ULONG kind, const SRegion& range, Membership membership)
{
    CRegion& set = *SetOfKind(kind);
    // A removal returns before the clear below, so taking out some other range leaves a single
    // selection in place.
    if (membership == Membership::Out) {
        set.Delete(range, OVLO_MESSAGE);
        return;
    }
    if (kind == OVLK_SELECTION && SelectionMode() == OVLS_SINGLESEL)
        set.Clear(OVLO_MESSAGE);
    set.Insert(range, OVLO_MESSAGE);
}

LONG COVList::QueryEmphasis(SRegion* range, ULONG kind)
{
    if (Rows().body == 0 || (kind == OVLK_SELECTION && SelectionMode() == 0))
        return OVL_NONE;
    // The range is both question and answer. It is written only when something was found, so the
    // caller's values survive an answer of OVL_NONE.
    auto answer = [range](const SRegion* found) {
        if (found && range)
            *range = *found;
        return found ? found->rowFrom : OVL_NONE;
    };
    const SRegion cursor{m_cursor.row, m_cursor.row, 0, 0};
    const CRegion* set = SetOfKind(kind);
    if (!set)
        return answer(kind == OVLK_CURSOR ? &cursor : nullptr);
    if (kind == OVLK_SELECTION && SelectionMode() == OVLS_SINGLESEL)
        return answer(set->Get(0));
    // Without a range there is no position to search from, so a block is reported only when it is
    // the sole one.
    if (!range)
        return answer(set->Count() == 1 ? set->Get(0) : nullptr);

    const SRegion* found = set->FindOrFollowing(range->rowFrom, range->colFrom);
    if (!found)
        return OVL_NONE;
    // The column that was asked for counts only in its own row.
    const LONG firstCol = found->rowFrom > range->rowFrom ? found->colFrom : std::max(range->colFrom, found->colFrom);
    // The answer is cut to start at the position asked for. For row 5, column 2 and a block of
    // rows 3 to 8 and columns 0 to 4, it is rows 5 to 8 and columns 2 to 4. Asked from row 1, the
    // same block comes back whole.
    const SRegion rest{std::max(range->rowFrom, found->rowFrom), found->rowTo, firstCol, found->colTo};
    return answer(&rest);
}

LONG COVList::QueryEmphasisCount(bool ranges, ULONG kind)
{
    const CRegion* set = SetOfKind(kind);
    // The cursor has no set and counts as one as long as there are body rows.
    if (Rows().body == 0 || !set)
        return Rows().body > 0 && kind == OVLK_CURSOR ? 1 : 0;
    return ranges ? static_cast<LONG>(set->Count()) : set->CountRows();
}

ULONG COVList::QueryCellState(CellPosition cell)
{
    // Outside cell mode the whole cursor row has the cursor state, whatever column is asked for.
    ULONG state = cell.row == m_cursor.row && (!IsCellMode() || cell.col == m_cursor.col) ? OVLK_CURSOR : 0;
    for (ULONG kind : {OVLK_SELECTION, OVLK_EMPHASIS1, OVLK_EMPHASIS2})
        state |= SetOfKind(kind)->Find(cell.row, IsCellMode() ? cell.col : OVL_ALL) ? kind : 0;
    return state;
}
