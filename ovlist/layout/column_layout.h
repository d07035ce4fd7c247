// Where the columns lie. From the left: the left fixed group, the scrolled group, the right fixed group.
// A column's slot is its cells and its grid line, which lies left of a right fixed column and right of any other.
#pragma once

#include "ovlist/layout/counts.h"

struct SOVListColumn {
    ULONG flags = 0;
    LONG x = 0; // from the start of the left group, or of the right group for its columns
    LONG width = 0;

    bool IsHidden() const { return (flags & OVLCF_HIDDEN) != 0; }
};

namespace ovlist {

class ColumnLayout {
public:
    ColumnLayout(const Metrics& metrics, const Viewport& viewport);

    // Columns that exist already keep their width and flags, those of the right group counted from its start, so that
    // new scrolled columns come in before it; with as many columns as before, each keeps its own. Measure must follow,
    // as after any change of the metrics.
    void SetCounts(const ColumnCounts& counts);
    void SetColumn(LONG col, LONG width, ULONG flags);
    void Measure();

    const ColumnCounts& Counts() const { return m_counts; }
    const SOVListColumn& Column(LONG col) const { return m_table[col]; }
    ULONG ColFlags(LONG col) const { return m_table[col].flags; }

    LONG GroupWidth(Group group) const { return m_groupWidths[static_cast<ULONG>(group)]; }
    LONG FixedWidth() const { return GroupWidth(Group::Left) + GroupWidth(Group::Right); }
    LONG DataWidth() const { return Saturated(std::int64_t{FixedWidth()} + GroupWidth(Group::Scrolled)); }
    bool IsRightPinned() const;

    // The part of the viewport in which a group shows.
    Span Band(Group group) const;
    Span BandOf(LONG col) const { return Band(m_counts.GroupOf(col)); }

    // The scrolled band and whatever it would take up if its columns were wider.
    Span ScrollBand() const;

    // The part of the viewport without any column.
    Span Gap() const;

    Span Slot(LONG col) const;
    Span CellSpan(LONG col) const;
    LONG XCol(LONG col) const; // from the left edge of the viewport
    LONG CxCol(LONG col) const;
    LONG CxCol1(LONG col) const; // what is left for the text
    LONG CxColLine(LONG col) const;

    // A column, OVL_NONE or OVL_BEYOND.
    LONG ColFromX(LONG x) const;
    LONG TopCol() const { return ColFromX(ScrollBand().from); }

    // The column of a group at x, even where it does not show, or OVL_BEYOND.
    LONG FindCol(LONG x, Group group) const;

    // The columns of a group that show in a span.
    Range ColumnsIn(Group group, Span span) const;

    // What shows of these columns.
    Span VisibleSpan(Range cols) const;

    // How far to scroll for all of a scrolled column, or a part of one, to show. Its start comes first.
    LONG QueryColViewable(LONG col) const;
    LONG DistanceToShow(Span span) const;

    // The nearest column that is not hidden, looking from col in the direction of step; OVL_NONE without one.
    LONG NextVisible(LONG col, LONG step) const;

private:
    LONG RightStart() const;
    int CmpColsPos(LONG col, LONG x) const;

    const Metrics& m_metrics;
    const Viewport& m_viewport;
    ColumnCounts m_counts;
    std::vector<SOVListColumn> m_table;
    std::array<LONG, kGroups.size()> m_groupWidths{};
    LONG m_lastLeft = OVL_NONE; // both the last that is not hidden
    LONG m_lastScrolled = OVL_NONE;
};

} // namespace ovlist
