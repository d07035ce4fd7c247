// Dragging the borders between columns.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"

using namespace ovlist;

namespace {

constexpr LONG kTolerance = 3;
constexpr LONG kNarrowestColumn = 4;

} // namespace

bool COVList::CanSizeColumnsAt(LONG row) const
{
    if (m_metrics.HasStyle(OVLS_NOCOLSIZING) || row == OVL_NONE || row == OVL_TEXTROW)
        return false;
    return !HasOption(OVLOPT_SIZEINTITLE) || (row == 0 && Rows().hasTitle);
}

// A border behind hidden columns belongs to the column that shows before them.
Split COVList::QuerySplitSide(LONG x) const
{
    const Split split = QuerySplitSide1(x);
    if (split.side != Side::Left || split.col == 0 || !m_columns.Column(split.col - 1).IsHidden())
        return split;
    // With columns 3 and 4 hidden, the left border of 5 becomes the right border of 2, so the drag
    // sizes a column that can be seen.
    const LONG before = m_columns.NextVisible(split.col - 1, -1);
    return before == OVL_NONE ? Split{Side::None, 0} : Split{Side::Right, before};
}

Split COVList::QuerySplitSide1(LONG x) const
{
    const LONG col = ColumnCount() ? m_columns.ColFromX(x) : OVL_NONE;
    if (col < 0)
        return col == OVL_BEYOND ? SplitBeyondColumns(x) : Split();

    const Group group = Columns().GroupOf(col);
    const Span slot = m_columns.Slot(col);
    const Span band = m_columns.Band(group);
    // A border can be gripped on its line and a few pixels beyond. With a line of 1 the reach is
    // 4, so a slot that starts at 100 answers for its left border from 100 to 103.
    const LONG reach = m_columns.CxColLine(col) + kTolerance;
    if (x - reach < band.from && slot.from < band.from) // the column's own border is scrolled away
        return Columns().left ? Split{Side::Left, Columns().left} : Split{Side::None, col};
    if (x - reach < slot.from)
        return {Side::Left, col};

    if (group == Group::Right) {
        // The outer edge of a pinned right group stays where it is and cannot be dragged.
        const bool isFixedEdge = slot.to == band.to && m_metrics.HasStyle(OVLS_PINRIGHTCOLS);
        return {x + kTolerance >= slot.to && !isFixedEdge ? Side::Right : Side::None, col};
    }
    const LONG ahead = m_columns.ColFromX(x + reach);
    if (ahead >= Columns().FirstRight() && !m_metrics.HasStyle(OVLS_PINRIGHTCOLS))
        return {Side::Left, ahead};
    return {x + (ahead == OVL_BEYOND ? kTolerance : reach) >= slot.to ? Side::Right : Side::None, col};
}

// Looks a few pixels back for a column that ends here, then ahead for one that begins. Behind the
// right group the result names column ColumnCount(), which does not exist and serves only as the
// number of the border, so it must not be used as an index.
Split COVList::SplitBeyondColumns(LONG x) const
{
    const LONG before = m_columns.ColFromX(x - kTolerance);
    if (before >= Columns().FirstRight())
        return {m_metrics.HasStyle(OVLS_PINRIGHTCOLS) ? Side::None : Side::Left, ColumnCount()};
    if (before >= 0)
        return {Side::Right, before};
    const LONG after = m_columns.ColFromX(x + kTolerance);
    return after >= 0 ? Split{Side::Left, after} : Split{Side::None, OVL_BEYOND};
}

void COVList::XMoveInit(LONG x, Split split)
{
    // Border n lies between columns n - 1 and n, so the right side of 4 and the left side of 5
    // both give 5. Hidden columns next to it are passed over.
    const LONG border = split.col + (split.side == Side::Right ? 1 : 0);
    BorderDrag drag{m_columns.NextVisible(border - 1, -1), m_columns.NextVisible(border, 1), x};
    drag.inRightGroup = drag.leftCol >= Columns().FirstRight()
        || (split.side == Side::Left && split.col >= Columns().FirstRight() && m_columns.IsRightPinned());
    // Widths during the drag are worked out from these, not from the last move, so limits that cut
    // one move short do not distort the next. CancelColSizing restores them.
    for (LONG col = 0; col < ColumnCount(); ++col)
        drag.startWidths.push_back(m_columns.Column(col).width);
    m_borderDrag = std::move(drag);
}

void COVList::ColSizing(LONG x)
{
    CRyTrapFrame frame("COVList::ColSizing");
    // The whole way since the drag began, not since the last move.
    const LONG distance = x - m_borderDrag->startX;
    if (m_borderDrag->inRightGroup)
        ColSizingFooter(distance, IsKey(VK_CTRL));
    else if (m_borderDrag->leftCol >= Columns().left)
        ColSizingBody(distance, IsKey(VK_CTRL));
    else if (m_borderDrag->leftCol != OVL_NONE)
        ColSizingHeader(distance, IsKey(VK_CTRL));
}

void COVList::ColSizingBody(LONG distance, bool control)
{
    const LONG neighbour = m_borderDrag->rightCol;
    // With Ctrl the neighbour gives or takes the difference, but not across the edge of the right
    // group.
    MoveBorder(distance, control && neighbour != OVL_NONE && neighbour < Columns().FirstRight());
}

// The left group may grow until it nearly meets the right group or the window's edge.
void COVList::ColSizingHeader(LONG distance, bool control)
{
    const LONG col = m_borderDrag->leftCol;
    const LONG grown = m_columns.Column(col).width - m_borderDrag->startWidths[col];
    const LONG room = std::max(0, m_columns.ScrollBand().Size() - kNarrowestColumn);
    // The distance counts from the start but the room from now, so growth already made is added.
    // From 50, now 70, with room for 30, the distance may reach 50 and the width 100.
    ColSizingBody(std::min(distance, grown + room), control);
}

// A right group that stays at the window's edge grows to the left, by the column right of the border.
void COVList::ColSizingFooter(LONG distance, bool control)
{
    const BorderDrag& drag = *m_borderDrag;
    const bool withinGroup = drag.leftCol >= Columns().FirstRight();
    const bool hasNeighbour = drag.rightCol != OVL_NONE;
    if (withinGroup && (control || !hasNeighbour || !m_metrics.HasStyle(OVLS_PINRIGHTCOLS)))
        return MoveBorder(distance, control && hasNeighbour);
    if (!hasNeighbour)
        return;
    const LONG room = std::max(0, m_columns.ScrollBand().Size() - kNarrowestColumn);
    // Moving left makes the distance negative and the column wider: from 80, a distance of -30
    // gives 110, as far as the scrolled band leaves room.
    const LONG width =
        std::min(drag.startWidths[drag.rightCol] - distance, m_columns.Column(drag.rightCol).width + room);
    ResizeColumns({{drag.rightCol, std::max(width, kNarrowestColumn)}});
}

void COVList::MoveBorder(LONG distance, bool takeFromNeighbour)
{
    const BorderDrag& drag = *m_borderDrag;
    LONG width = drag.startWidths[drag.leftCol] + distance;
    if (!takeFromNeighbour)
        return ResizeColumns({{drag.leftCol, std::max(width, kNarrowestColumn)}});

    const LONG both = m_columns.Column(drag.leftCol).width + m_columns.Column(drag.rightCol).width;
    // The sum stays the same, so borders further right do not move. Of 100 together the left
    // column gets 4 to 96. If both have only 3, it gets all 3 and the neighbour 0, never a
    // negative width.
    width = std::max(std::min(width, both - kNarrowestColumn), std::min(kNarrowestColumn, both));
    ResizeColumns({{drag.leftCol, width}, {drag.rightCol, both - width}});
}

// The scroll bars follow by a posted message, so that a burst of moves tests them once it is over.
void COVList::ResizeColumns(std::vector<SOVListColWidth> widths)
{
    // Moves that change nothing, such as those beyond a limit, cause neither a repaint nor a
    // notification.
    std::erase_if(
        widths, [this](SOVListColWidth wanted) { return wanted.width == m_columns.Column(wanted.col).width; });
    if (widths.empty())
        return;
    for (SOVListColWidth wanted : widths)
        m_columns.SetColumn(wanted.col, wanted.width, m_columns.ColFlags(wanted.col));
    m_columns.Measure();
    InvalidateAll();
    WinPostMsg(m_window, WM_SEM4, 0, 0);
    // The owner is told last, when all new widths are set and measured. The pointer is good only
    // during the call.
    for (SOVListColWidth& changed : widths)
        Notify(OVLN_COLWIDTH, MPFROMP(&changed));
}

void COVList::CancelColSizing()
{
    std::vector<SOVListColWidth> widths;
    for (LONG col = 0; col < ColumnCount(); ++col)
        widths.push_back({col, m_borderDrag->startWidths[col]});
    // The start widths are copied out before this, so nothing after it relies on the drag state.
    OnButtonUp();
    ResizeColumns(std::move(widths));
}
