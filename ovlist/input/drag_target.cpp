// Drag and drop: the start of a drag, and the row that a drop would land on.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/paint/canvas.h"
#include "ovlist/paint/window_space.h"

using namespace ovlist;

namespace {

// Turns the drag messages that reach the list into records for the owner, and marks the row that a
// drop would land on. OnDragOver proposes a target from the pointer, lets the owner change it in a
// notification, and passes the outcome to SetDropTarget, which draws the box. The result stays in
// m_dropTarget between messages; OnDragEnd copies its bits into the last record and then clears
// it.
constexpr LONG kEdgePercent = 30;

// Null when the information cannot be accessed.
using AccessedDragInfo = std::unique_ptr<DRAGINFO, bool (*)(DRAGINFO*)>;

AccessedDragInfo Access(DRAGINFO* info)
{
    // A unique_ptr holding null skips its deleter, so the information is freed only when access to
    // it succeeded.
    return {DrgAccessDraginfo(info) ? info : nullptr, DrgFreeDraginfo};
}

// Keeps a window above its siblings for as long as a scope lasts, without anything being repainted for it.
class Lifted {
public:
    explicit Lifted(HWND window)
        : m_window(window)
        , m_parent(WinQueryWindow(window, QW_PARENT))
        , m_above(WinQueryWindow(window, QW_PREV))
    {
        // Pending painting has to be done now, because PutBehind validates the windows and would
        // otherwise discard it.
        WinUpdateWindow(m_parent);
        PutBehind(HWND_TOP);
    }
    ~Lifted() { PutBehind(m_above ? m_above : HWND_TOP); }
    Lifted(const Lifted&) = delete;
    Lifted& operator=(const Lifted&) = delete;

private:
    void PutBehind(HWND sibling) const
    {
        WinSetWindowPos(m_window, sibling, 0, 0, 0, 0, SWP_ZORDER);
        WinValidateRect(m_parent, nullptr, false);
        WinValidateRect(m_window, nullptr, true);
    }

    HWND m_window;
    HWND m_parent;
    HWND m_above;
};

RECTL RectInParent(HWND window)
{
    // The position is relative to the parent, so the rectangles of siblings can be compared
    // directly.
    SWP position;
    WinQueryWindowPos(window, &position);
    return position.Rect();
}

} // namespace

POINTL COVList::FromDesktop(POINTL point) const
{
    WinMapWindowPoints(HWND_DESKTOP, m_window, &point, 1);
    return point;
}

SOVListDragCell COVList::DragCellAt(POINTL point, DRAGINFO* info) const
{
    return {FillCellStructSel(HitTest(point)), point.x, point.y, info};
}

void COVList::OnBeginDrag(POINTL point)
{
    SOVListDragCell record = DragCellAt(point, nullptr);
    Notify(OVLN_BEGINDRAG, MPFROMP(&record));
}

ULONG COVList::TargetBits(LONG row, LONG y) const
{
    if (row < 0)
        return OVLC_TARGET;
    const Span slot = m_rows.Slot(row);
    // For a slot from 100 to 120 the edge is 6: y below 106 means below the row, y above 114 means
    // above it, and the rest is the row itself. Window coordinates grow upwards.
    const LONG edge = slot.Size() * kEdgePercent / 100;
    return OVLC_TARGET | (y < slot.from + edge ? OVLC_TARGETBELOW : y > slot.to - edge ? OVLC_TARGETABOVE : 0);
}

MRESULT COVList::OnDragOver(DRAGINFO* info, POINTL desktopPoint)
{
    CRyTrapFrame frame("COVList::OnDragOver");
    const POINTL point = FromDesktop(desktopPoint);
    const CellPosition hit = HitTest(point);
    const AccessedDragInfo accessed = Access(info);
    SOVListDragCell record = DragCellAt(point, accessed.get());
    record.cell.flags = (record.cell.flags & ~OVLC_TARGETMASK) | TargetBits(hit.row, point.y);
    Notify(OVLN_DRAGOVER, MPFROMP(&record));

    DropTarget target;
    // The record is read back after the notification, so an owner that clears OVLC_TARGET refuses
    // the drop here and the box goes away.
    if (const SOVListCell& cell = record.cell; cell.flags & OVLC_TARGET) {
        const auto row =
            static_cast<LONG>(cell.row < 0 ? cell.row : Rows().RowFromBodyRow(cell.row, cell.flags & ~OVLC_TARGETMASK));
        target = {{row < RowCount() ? row : hit.row, hit.col}, cell.flags & OVLC_TARGETMASK};
    }
    SetDropTarget(target.Exists() ? target : DropTarget());
    return m_dropTarget.Exists() ? Notify(OVLN_DRAGTARGET, MPFROMP(&record)) : 0;
}

void COVList::OnDragEnd(USHORT code, DRAGINFO* info)
{
    const AccessedDragInfo accessed = Access(info);
    if (!accessed)
        return SetDropTarget({});
    if (m_dropTarget.Exists()) {
        SOVListDragCell record = DragCellAt(FromDesktop({info->xDrop, info->yDrop}), info);
        // The bits are copied before the target is cleared, and the box is gone before the owner
        // acts on the drop.
        record.cell.flags |= m_dropTarget.bits;
        SetDropTarget({});
        Notify(code, MPFROMP(&record));
    }
    if (code != OVLN_DRAGLEAVE)
        DrgDeleteDraginfoStrHandles(info);
}

void COVList::SetDropTarget(const DropTarget& target)
{
    // Drag-over messages keep coming while the pointer rests, so an unchanged target must not be
    // drawn again.
    if (target == m_dropTarget)
        return;
    // Declared before the drawing objects and so destroyed after them: the window returns to its
    // place among its siblings only when the drawing is over.
    std::optional<Lifted> lifted;
    if (m_overlapped)
        lifted.emplace(m_window);
    const WindowSpace space(DrgGetPS(m_window), DrgReleasePS);
    Canvas canvas(space);
    EmphasisBox(canvas, m_dropTarget.cell.row, m_dropTarget.bits, View().area);
    m_dropTarget = target;
    EmphasisBox(canvas, m_dropTarget.cell.row, m_dropTarget.bits, View().area);
}

// A combo box does not count: its rectangle holds the list that is mostly not dropped down.
bool COVList::IsOverlapped() const
{
    const RECTL own = RectInParent(m_window);
    // Only siblings in front of the list can cover it, so the walk goes from the list towards the
    // top.
    for (HWND above = WinQueryWindow(m_window, QW_PREV); above; above = WinQueryWindow(above, QW_PREV)) {
        if (!HasClass(above, WC_COMBOBOX) && !RectInParent(above).Intersected(own).IsEmpty())
            return true;
    }
    return false;
}
