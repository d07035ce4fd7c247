// How the rows divide into areas and the columns into groups.
#pragma once

#include "ovlist/layout/metrics.h"
#include "ovlist/records.h"

#include <array>

namespace ovlist {

inline constexpr LONG kMaxBodyRows = kMaxExtent / 2;

struct RowCounts {
    LONG header = 0; // with the title row
    LONG body = 0;
    LONG footer = 0;
    bool hasTitle = false;

    LONG BodyEnd() const { return header + body; }
    LONG Total() const { return BodyEnd() + footer; }
    LONG TitleRows() const { return hasTitle ? 1 : 0; }
    Range All() const { return {0, Total() - 1}; }
    Range Body() const { return {header, BodyEnd() - 1}; }

    ULONG AreaOf(LONG row) const
    {
        if (row >= 0 && row < header)
            return row < TitleRows() ? OVLA_TITLE : OVLA_HEADER;
        return footer > 0 && row >= BodyEnd() ? OVLA_FOOTER : OVLA_BODY;
    }

    // Rows that owners pass may be anything, so these two count modulo 2^32.
    ULONG BodyRowFromRow(ULONG row) const { return row - FirstRowOf(AreaOf(static_cast<LONG>(row))); }
    ULONG RowFromBodyRow(ULONG row, ULONG flags) const { return row + FirstRowOf(flags & OVLA_MASK); }

private:
    ULONG FirstRowOf(ULONG area) const
    {
        if (area == OVLA_TITLE || area == OVLA_HEADER)
            return 0;
        return area == OVLA_FOOTER ? BodyEnd() : header;
    }
};

// The areas from top to bottom as 0 to 3: the order of the colour table and of the column flags.
constexpr ULONG AreaIndex(ULONG area)
{
    return area == OVLA_TITLE ? 0 : area == OVLA_HEADER ? 1 : area == OVLA_FOOTER ? 3 : 2;
}

enum class Group : ULONG { Left = OVLCLR_LEFT, Scrolled = OVLCLR_SCROLLED, Right = OVLCLR_RIGHT };
inline constexpr std::array kGroups{Group::Left, Group::Scrolled, Group::Right};

struct ColumnCounts {
    LONG left = 0;
    LONG scrolled = 0;
    LONG right = 0;

    bool operator==(const ColumnCounts&) const = default;

    LONG FirstRight() const { return left + scrolled; }
    LONG Total() const { return FirstRight() + right; }
    Range All() const { return {0, Total() - 1}; }
    Range Scrolled() const { return Of(Group::Scrolled); }

    Range Of(Group group) const
    {
        if (group == Group::Left)
            return {0, left - 1};
        return group == Group::Scrolled ? Range{left, FirstRight() - 1} : Range{FirstRight(), Total() - 1};
    }

    Group GroupOf(LONG col) const
    {
        return col < left ? Group::Left : col < FirstRight() ? Group::Scrolled : Group::Right;
    }
};

} // namespace ovlist
