/*
 * Keeps a set of cells as sorted ranges and tells the owner about changes. Insert and Delete fetch
 * the ranges near the edit, let EditRanges compute the new ones and swap them in through Replace.
 * The changed cells are queued in m_announcements as repaints and notifications, and EndUpdate
 * delivers them once the list is consistent. Since the owner may call back into the set,
 * m_announcing leaves the delivery to the outermost call.
 */
#include "ovlist/containers/region.h"

#include "base/trap/trap_frame.h"
#include "ovlist/messages.h"
#include "ovlist/scoped_value.h"

using namespace ovlist;
using Operation = CUpdate::Operation;

namespace {

struct CellKey {
    LONG row;
    LONG col;
};

int Compare3(Range range, LONG index)
{
    return index < range.first ? -1 : index > range.last ? 1 : 0;
}

bool IntersectRows(const SRegion& range, Range rows)
{
    return !RowsOf(range).Within(rows).IsEmpty();
}

} // namespace

// The latest step comes out first; Replace and EndUpdate depend on that order.
std::optional<CUpdate::Step> CUpdate::Pop()
{
    if (m_steps.empty())
        return {};
    const Step step = m_steps.back();
    m_steps.pop_back();
    return step;
}

CRegion::CRegion(Owner& owner, ULONG kind)
    : CSortList(sizeof(SRegion))
    , m_owner(owner)
    , m_kind(kind)
{
}

bool CRegion::Insert(const SRegion& range, ULONG flags, Announce announce)
{
    CRyTrapFrame frame("CRegion::Insert");
    if (range.rowFrom < 0)
        return false;
    // In row mode the columns of the range are ignored and whole rows are added.
    const Cells added = m_owner.IsCellMode() ? UpdateInsertCell(range) : UpdateInsertRow(RowsOf(range));
    if (announce == Announce::Yes)
        QueueAnnouncements(added, Membership::In, flags);
    EndUpdate();
    // Tells whether this call added cells, even if the owner changed the set again while it was
    // being notified.
    return !added.empty();
}

bool CRegion::Delete(const SRegion& range, ULONG flags, Announce announce)
{
    CRyTrapFrame frame("CRegion::Delete");
    const Cells removed = m_owner.IsCellMode() ? UpdateDeleteCell(range) : UpdateDeleteRow(RowsOf(range));
    if (announce == Announce::Yes)
        QueueAnnouncements(removed, Membership::Out, flags);
    EndUpdate();
    return !removed.empty();
}

bool CRegion::Clear(ULONG flags, Announce announce)
{
    return Delete({0, kMaxExtent}, flags, announce);
}

void CRegion::Move(LONG row, LONG delta)
{
    CRyTrapFrame frame("CRegion::Move");
    if (delta == 0)
        return;
    // With row 5 and a delta of -2, rows 5 and 6 leave the set and the rows from 7 on move up by
    // 2. The owner must still report the old row count, because Change clips to it.
    if (delta < 0)
        QueueAnnouncements(UpdateDeleteRow({row, row - delta - 1}), Membership::Out, 0);

    const Cells following = RangesIn({row, m_owner.RowCount()});
    Cells moved;
    for (const SRegion& range : following) {
        // A range across the insertion point is split: rows 3 to 8 with two rows inserted at 5
        // become 3 to 4 and 7 to 10. Moved ranges are not announced.
        if (range.rowFrom < row)
            moved.push_back({range.rowFrom, row - 1, range.colFrom, range.colTo});
        moved.push_back({std::max(range.rowFrom, row) + delta, range.rowTo + delta, range.colFrom, range.colTo});
    }
    Replace(following, moved);
    EndUpdate();
}

const SRegion* CRegion::Find(LONG row, LONG col) const
{
    const CellKey key{row, col};
    Cursor cursor;
    return Count() && CSortList::Find(&key, 0, &cursor) ? &At<SRegion>(cursor) : nullptr;
}

// On a miss, IndexOf gives the position of the next range, so this returns the one that follows,
// or null behind the last.
const SRegion* CRegion::FindOrFollowing(LONG row, LONG col) const
{
    return Get(IndexOf(row, col));
}

const SRegion* CRegion::Get(ULONG index) const
{
    return static_cast<const SRegion*>(CSortList::Get(index));
}

LONG CRegion::CountRows() const
{
    LONG rows = 0;
    for (ULONG index = 0; index < Count(); ++index) {
        // Ranges of one band share their rows, so just the first of them counts. Two column ranges
        // in rows 2 to 4 and one in row 7 make 4 rows.
        if (index == 0 || Get(index)->rowFrom != Get(index - 1)->rowFrom)
            rows += RowsOf(*Get(index)).Count();
    }
    return rows;
}

int CRegion::Compare(const void* key, UWORD, const void* element) const
{
    const CellKey& cell = *static_cast<const CellKey*>(key);
    const SRegion& range = *static_cast<const SRegion*>(element);
    const int order = Compare3(RowsOf(range), cell.row);
    // With OVL_ALL the row alone decides, so any range of the band may be the one found.
    return order != 0 || cell.col == OVL_ALL ? order : Compare3(ColumnsOf(range), cell.col);
}

ULONG CRegion::IndexOf(LONG row, LONG col) const
{
    // A negative column is searched as 0, which leads to the first range of the row and not to one
    // in the middle of its band.
    const CellKey key{row, std::max(col, 0)};
    ULONG index = 0;
    CSortList::Find(&key, 0, &index);
    return index;
}

CRegion::Cells CRegion::RangesIn(Range rows) const
{
    Cells ranges;
    // The ranges are sorted by row, so the first one outside the rows ends the search. They are
    // returned whole, even where they reach beyond `rows`.
    for (ULONG index = IndexOf(rows.first, 0); Get(index) && IntersectRows(*Get(index), rows); ++index)
        ranges.push_back(*Get(index));
    return ranges;
}

CRegion::Cells CRegion::Change(SRegion range, Membership membership)
{
    const Range rows = RowsOf(range).Within({0, m_owner.RowCount() - 1});
    if (rows.IsEmpty() || ColumnsOf(range).Within({0, kMaxExtent}).IsEmpty())
        return {};
    range.rowFrom = rows.first;
    range.rowTo = rows.last;

    // One more row on either side brings in the neighbours that merely touch, so they can be
    // joined: with rows 2 to 4 in the set, adding 5 to 9 gives a single range from 2 to 9.
    const Cells touching = RangesIn({rows.first - 1, rows.last + 1});
    RangeEdit edit = EditRanges(touching, range, membership, m_owner.ColumnCount());
    if (!edit.changed.empty())
        Replace(touching, edit.result);
    // A member of a local object is not moved implicitly on return; without the move it would be
    // copied.
    return std::move(edit.changed);
}

void CRegion::QueueAnnouncements(const Cells& changed, Membership membership, ULONG flags)
{
    for (const SRegion& range : changed) {
        // The frames of the emphasis sets go round whole rows.
        const SRegion repainted = m_kind == OVLK_SELECTION ? range : SRegion{range.rowFrom, range.rowTo};
        m_announcements.Push(Operation::Repaint, {repainted});
        // The last two values are the mask of what changed and its new state: the kind if the
        // cells came, 0 if they went.
        m_announcements.Push(Operation::Notify, {range, flags | m_kind, membership == Membership::In ? m_kind : 0});
    }
}

void CRegion::Replace(const Cells& oldRanges, const Cells& newRanges)
{
    // The insertions are pushed first so that the deletions run first. Old and new ranges can
    // overlap, and a deletion by first cell could otherwise hit a new range.
    CUpdate steps;
    for (const SRegion& range : newRanges)
        steps.Push(Operation::Insert, {range});
    for (const SRegion& range : oldRanges)
        steps.Push(Operation::Delete, {range});
    RunUpdates(steps);
}

void CRegion::RunUpdates(CUpdate& steps)
{
    while (std::optional<CUpdate::Step> step = steps.Pop()) {
        const SRegion& range = step->range;
        const CellKey firstCell{range.rowFrom, range.colFrom};
        switch (step->operation) {
        case Operation::Delete: CSortList::Del(&firstCell, 0); break;
        case Operation::Insert: CSortList::Insert(&firstCell, 0, &range); break;
        case Operation::Repaint: m_owner.InvalidateRegion(&range); break;
        // The step is a copy of its own, so the owner may change the set meanwhile, but the
        // pointer is valid only during the call.
        case Operation::Notify: m_owner.Notify(OVLN_SELECT, MPFROMP(&step->range)); break;
        }
    }
}

// An owner may change the set while it is being told. Those changes are told after the earlier ones, so that replaying
// all notifications always gives the set.
void CRegion::EndUpdate()
{
    // Called from within a notification: the new announcements stay queued, and the loop of the
    // outer call picks them up.
    if (m_announcing)
        return;
    ScopedValue announcing(m_announcing, true);
    while (!m_announcements.IsEmpty()) {
        // Moving the steps to a second stack reverses them, so the oldest runs first. It also
        // empties the queue, so steps added during the delivery wait for the next round.
        CUpdate oldestOnTop;
        while (const std::optional<CUpdate::Step> step = m_announcements.Pop())
            oldestOnTop.Push(step->operation, step->range);
        RunUpdates(oldestOnTop);
    }
}
