/*
 * Works out where columns lie across the viewport and which column lies at a given x. SetCounts
 * and SetColumn change the table, and Measure then derives the positions and group widths that the
 * queries read. Scrolling needs no new Measure, because the stored positions leave it out and XCol
 * applies it on each call. Bands limit what shows of a group, while slots go on beneath the
 * neighbouring groups, so a hit test has to choose the group before it searches for the column.
 */
#include "ovlist/layout/column_layout.h"

namespace ovlist {

namespace {

constexpr LONG kNewColumnWidth = 70;

} // namespace

ColumnLayout::ColumnLayout(const Metrics& metrics, const Viewport& viewport)
    : m_metrics(metrics)
    , m_viewport(viewport)
{
}

void ColumnLayout::SetCounts(const ColumnCounts& counts)
{
    // With as many columns as before each keeps its own, whichever group it falls in now.
    if (counts.Total() == m_counts.Total()) {
        m_counts = counts;
        return;
    }
    const SOVListColumn added{.width = kNewColumnWidth};
    std::vector<SOVListColumn> table(counts.Total(), added);
    const auto keptLeft = static_cast<std::size_t>(std::min(counts.FirstRight(), m_counts.FirstRight()));
    const auto keptRight = static_cast<std::size_t>(std::min(counts.right, m_counts.right));
    std::copy_n(m_table.begin(), keptLeft, table.begin());
    // The right group is copied by its distance from its own start. Going from 1 left, 2 scrolled
    // and 1 right column to 4 scrolled ones, columns 0 to 2 stay, old column 3 becomes 5, and 3
    // and 4 are new.
    std::copy_n(m_table.begin() + m_counts.FirstRight(), keptRight, table.begin() + counts.FirstRight());
    // Only now may the old counts go, as the copies above still needed them.
    m_counts = counts;
    m_table = std::move(table);
}

void ColumnLayout::SetColumn(LONG col, LONG width, ULONG flags)
{
    m_table[col].width = std::clamp(width, 0, kMaxPixels);
    m_table[col].flags = flags;
}

void ColumnLayout::Measure()
{
    // Both must be known before the loop, since CxCol compares with the last scrolled column.
    m_lastLeft = NextVisible(m_counts.left - 1, -1);
    // If no scrolled column is visible, this search runs on into the left group. CxCol guards
    // against that by checking that the column is not a left one.
    m_lastScrolled = NextVisible(m_counts.FirstRight() - 1, -1);
    for (Group group : kGroups) {
        // Scrolled columns are placed after the left group, whose width must therefore be measured
        // first. The order of kGroups sees to that.
        const LONG start = group == Group::Scrolled ? GroupWidth(Group::Left) : 0;
        const Range cols = m_counts.Of(group);
        LONG x = start;
        for (LONG col = cols.first; col <= cols.last; ++col) {
            m_table[col].x = x;
            x = Saturated(x + CxCol(col));
        }
        m_groupWidths[static_cast<ULONG>(group)] = x - start;
    }
}

// The search includes col itself. A start outside the table, such as -1 when there are no left
// columns, gives OVL_NONE.
LONG ColumnLayout::NextVisible(LONG col, LONG step) const
{
    for (; m_counts.All().Contains(col); col += step) {
        if (!m_table[col].IsHidden())
            return col;
    }
    return OVL_NONE;
}

bool ColumnLayout::IsRightPinned() const
{
    return m_metrics.HasStyle(OVLS_PINRIGHTCOLS) || m_viewport.area.Width() < DataWidth();
}

LONG ColumnLayout::RightStart() const
{
    // In a viewport from 0 to 500 with a right group of 50, columns of 300 in all put its start at
    // 250, right after the others. Columns of 600 do not fit, so it starts at 450.
    const LONG end = IsRightPinned() ? m_viewport.area.xRight : m_viewport.area.xLeft + DataWidth();
    return end - GroupWidth(Group::Right);
}

Span ColumnLayout::ScrollBand() const
{
    return {m_viewport.area.xLeft + GroupWidth(Group::Left), m_viewport.area.xRight - GroupWidth(Group::Right)};
}

Span ColumnLayout::Band(Group group) const
{
    const LONG leftEnd = ScrollBand().from;
    if (group == Group::Left)
        return Span{m_viewport.area.xLeft, leftEnd}.Within(m_viewport.Across());
    // The band ends with the last scrolled column once that has been scrolled into the viewport,
    // and otherwise at the right group.
    if (group == Group::Scrolled)
        return ScrollBand().Within({leftEnd, leftEnd + GroupWidth(group) - m_viewport.scroll.x});
    // Where the fixed groups overlap, the left one wins. This band can then even end before it
    // starts.
    return {std::max(leftEnd, RightStart()), RightStart() + GroupWidth(group)};
}

Span ColumnLayout::Gap() const
{
    // With a pinned right group the free space lies before that group, otherwise after all
    // columns.
    if (IsRightPinned())
        return {std::max(Band(Group::Scrolled).to, ScrollBand().from), RightStart()};
    return {m_viewport.area.xLeft + DataWidth(), m_viewport.area.xRight};
}

LONG ColumnLayout::XCol(LONG col) const
{
    switch (m_counts.GroupOf(col)) {
    case Group::Left: return m_table[col].x;
    case Group::Scrolled: return m_table[col].x - m_viewport.scroll.x;
    default: return m_table[col].x + RightStart() - m_viewport.area.xLeft;
    }
}

LONG ColumnLayout::CxColLine(LONG col) const
{
    const GridLines& lines = m_metrics.lines;
    switch (m_counts.GroupOf(col)) {
    case Group::Left: return col == m_lastLeft ? lines.leftEdge : lines.left;
    case Group::Scrolled: return lines.scrolled;
    default: return col == m_counts.FirstRight() ? lines.rightEdge : lines.right;
    }
}

LONG ColumnLayout::CxCol(LONG col) const
{
    if (m_table[col].IsHidden())
        return 0;
    const bool losesLine = col == m_lastScrolled && col >= m_counts.left && m_metrics.HasStyle(OVLS_NOLASTVLINE);
    return std::max(0, m_table[col].width - (losesLine ? m_metrics.lines.scrolled : 0));
}

LONG ColumnLayout::CxCol1(LONG col) const
{
    // Below zero when the cell is narrower than its two margins.
    return CellSpan(col).Size() - 2 * m_metrics.margins.cx;
}

Span ColumnLayout::Slot(LONG col) const
{
    const LONG left = m_viewport.area.xLeft + XCol(col);
    return {left, left + CxCol(col)};
}

Span ColumnLayout::CellSpan(LONG col) const
{
    const Span slot = Slot(col);
    // Starts from the full width and not from CxCol, so a last column whose grid line is dropped
    // does not lose it twice. With a width of 70 and a line of 1, the cell is 69 wide either way
    // and only the slot shrinks from 70 to 69. A hidden column has an empty slot and so an empty
    // cell.
    const LONG width = std::clamp(m_table[col].width - CxColLine(col), 0, slot.Size());
    return m_counts.GroupOf(col) == Group::Right ? Span{slot.to - width, slot.to} : Span{slot.from, slot.from + width};
}

int ColumnLayout::CmpColsPos(LONG col, LONG x) const
{
    const Span slot = Slot(col);
    // The end of a slot belongs to the next column. The empty slot of a hidden column therefore
    // never yields 0, and FindCol passes over it.
    return x < slot.from ? -1 : x >= slot.to ? 1 : 0;
}

LONG ColumnLayout::FindCol(LONG x, Group group) const
{
    for (Range cols = m_counts.Of(group); !cols.IsEmpty();) {
        const LONG middle = cols.first + (cols.last - cols.first) / 2;
        const int order = CmpColsPos(middle, x);
        if (order == 0)
            return middle;
        cols = order < 0 ? Range{cols.first, middle - 1} : Range{middle + 1, cols.last};
    }
    return OVL_BEYOND;
}

LONG ColumnLayout::ColFromX(LONG x) const
{
    if (m_table.empty())
        return 0;
    if (x < m_viewport.area.xLeft)
        return OVL_NONE;
    if (x < ScrollBand().from)
        return FindCol(x, Group::Left);
    // The right group is asked first because scrolled columns can lie beneath it at the same x.
    return FindCol(x, GroupWidth(Group::Right) > 0 && x >= RightStart() ? Group::Right : Group::Scrolled);
}

Range ColumnLayout::ColumnsIn(Group group, Span span) const
{
    span = span.Within(Band(group));
    if (span.IsEmpty())
        return {};
    // The end of a span is exclusive, so the last column is the one at the pixel before it.
    return {FindCol(span.from, group), FindCol(span.to - 1, group)};
}

Span ColumnLayout::VisibleSpan(Range cols) const
{
    cols = cols.Within(m_counts.All());
    if (cols.IsEmpty())
        return {};
    auto intoBand = [this](LONG col, LONG x) {
        const Span band = BandOf(col);
        // Not std::clamp, which needs ordered bounds: the band of a covered right group can end
        // before it starts. Each end of the range is fitted to the band of its own group.
        return std::max(std::min(x, band.to), band.from);
    };
    return Span{intoBand(cols.first, Slot(cols.first).from), intoBand(cols.last, Slot(cols.last).to)}.Within(
        m_viewport.Across());
}

LONG ColumnLayout::QueryColViewable(LONG col) const
{
    return m_counts.Scrolled().Contains(col) ? DistanceToShow(Slot(col)) : 0;
}

LONG ColumnLayout::DistanceToShow(Span span) const
{
    const Span band = ScrollBand();
    // For a band from 100 to 300, a span from 280 to 340 gives 40, and one from 80 to 140 gives
    // -20. A span from 150 to 400 is too wide to fit and gives 50, which brings its start to the
    // edge of the band.
    return std::min(span.from - band.from, std::max(0, span.to - band.to));
}

} // namespace ovlist
