// Inserting, removing and refreshing rows, and their heights.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"

using namespace ovlist;

// Clamps the row into the body, its end included: with one header row and ten body rows, row 0
// becomes 1 and row 50 becomes 11, which appends. The count is cut so that the body stays within
// kMaxBodyRows; a full body takes no more rows, and the result is still true.
bool COVList::InsertRow(LONG row, ULONG count)
{
    CRyTrapFrame frame("COVList::InsertRow");
    row = std::clamp(row, Rows().header, Rows().BodyEnd());
    const LONG added = AtMost(count, kMaxBodyRows - Rows().body);
    m_selection.Move(row, added);
    SetBodyRows(Rows().body + added, row);
    return true;
}

bool COVList::RemoveRow(LONG row, ULONG count)
{
    CRyTrapFrame frame("COVList::RemoveRow");
    if (!Rows().Body().Contains(row))
        return false;
    SOVListRows removed{row, AtMost(count, Rows().BodyEnd() - row)};
    const CellPosition oldCursor = m_cursor;
    // The marks move before SetBodyRows, which deletes marks past the new end; in the other order
    // it would delete marks of rows that survive.
    m_selection.Move(row, -removed.count);
    SetBodyRows(std::max(0, Rows().body - removed.count), row);
    // A cursor that lay beyond the new end has moved already.
    if (removed.count > 0 && oldCursor.row > row && m_cursor == oldCursor)
        SetCursor({m_cursor.row - 1, m_cursor.col}, OVLO_MESSAGE);
    // The message carries the address of a local, valid only until this method returns.
    Notify(OVLN_ROWSREMOVED, MPFROMP(&removed));
    return true;
}

bool COVList::UpdateRow(LONG row, ULONG count)
{
    CRyTrapFrame frame("COVList::UpdateRow");
    if (!Rows().All().Contains(row))
        return false;
    // With 12 rows, row 10 and a count of 5 give rows 10 to 11; a count of 0 gives an empty range
    // that ends at row 9.
    const Range rows{row, row + AtMost(count, RowCount() - row) - 1};
    m_source->ClearCache(rows);
    InvalidateRow(rows);
    return true;
}

void COVList::RefreshCells(LONG row, Range cols)
{
    m_source->ClearCache({row, row});
    InvalidateCell(row, cols);
}

bool COVList::SetRowCount(ULONG bodyRows, bool keepCache)
{
    const LONG count = AtMost(bodyRows, kMaxBodyRows);
    if (count == Rows().body)
        return false;
    // With one header row and ten body rows, growing to 15 with the cache kept starts the change
    // at row 11, and shrinking to 6 starts it at row 7. Without the cache the change starts at the
    // first body row.
    SetBodyRows(count, Rows().header + (keepCache ? std::min(count, Rows().body) : 0));
    return true;
}

// The rows before the one named keep their texts and, unless their heights had been set, their pixels.
void COVList::SetBodyRows(LONG count, LONG firstChangedRow)
{
    // Compared before and after the change: if the lower edge of the row before and the fixed
    // height are unmoved, repainting from the first changed row is enough.
    auto placeOfRows = [&] { return std::pair(m_rows.Slot(firstChangedRow - 1).from, m_rows.FixedHeight()); };
    const auto oldPlace = placeOfRows();
    m_source->ClearCache({firstChangedRow, kMaxExtent});
    RowCounts counts = Rows();
    counts.body = count;
    RowCountChanged(counts);
    RetestScrollBars(OVLR_ROWCOUNT);
    if (placeOfRows() == oldPlace)
        InvalidateFrom(firstChangedRow);
    else
        InvalidateAll();
}

void COVList::RowCountChanged(const RowCounts& counts)
{
    CRyTrapFrame frame("COVList::RowCountChanged");
    for (CRegion* set : {&m_selection, &m_emphasis1, &m_emphasis2}) {
        if (counts.BodyEnd() < Rows().BodyEnd())
            set->Delete({counts.BodyEnd(), kMaxExtent}, OVLO_INTERNAL, CRegion::Announce::No);
        if (counts.header > Rows().header)
            set->Delete({0, counts.header - 1}, OVLO_INTERNAL, CRegion::Announce::No);
    }
    // Footer rows take new numbers when the body's end moves, so cached texts from the lower of
    // the two ends on no longer fit.
    if (counts.BodyEnd() != Rows().BodyEnd())
        m_source->ClearCache({std::min(counts.BodyEnd(), Rows().BodyEnd()), kMaxExtent});

    m_rows.SetCounts(counts);
    ResetRowHeights();
    FontChanged();
    Publish();
    if (m_edit.IsOpen() && !IsCellEditable(m_edit.cell))
        CloseEdit(OVLO_INTERNAL | OVLEDIT_CANCELLED);
    KeepCursorInRange();
}

// A title row that comes or goes moves all other rows, and what marks them moves along.
void COVList::FollowTitleRow(LONG shift)
{
    if (shift == 0)
        return;
    for (CRegion* set : {&m_selection, &m_emphasis1, &m_emphasis2})
        set->Move(0, shift);
    for (LONG* row : {&m_cursor.row, &m_anchor.row, &m_anchor.extendedTo}) {
        if (*row >= 0)
            *row += shift;
    }
}

void COVList::ResetRowHeights()
{
    m_rows.SetRowHeights(m_charSize.cy);
    m_rows.SetHeight(OVLA_TEXTROW, m_rows.HasText() ? m_charSize.cy : 0);
}

void COVList::SetRowHeight(ULONG area, LONG height)
{
    const std::optional<LONG> oldHeight = m_rows.Height(area);
    // An unknown area has no height and ends here, before SetHeight could throw for it.
    if (!oldHeight || *oldHeight == height)
        return;
    m_rows.SetHeight(area, height);
    FontChanged();
    RetestScrollBars(OVLR_ROWHEIGHT);
    InvalidateAll();
}
