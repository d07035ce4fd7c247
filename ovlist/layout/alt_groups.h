// Alternating groups: a sequence of attributes and heights that repeats down the body rows.
#pragma once

#include "ovlist/layout/metrics.h"
#include "ovlist/markup/attributes.h"

struct SAltAttr : SCellAttr {
    LONG rows = 1;
    ULONG flags = OVLALT_FONTHEIGHT;
    LONG height = 0;

    // Filled by the layout. Both count from the start of a period.
    LONG firstRow = 0;
    LONG offset = 0;
    LONG rowHeight = 0;
    LONG pitch = 0;
};

namespace ovlist {

struct AltPosition {
    ULONG cycle = 0;
    ULONG group = OVL_NOALTGROUP;
    ULONG row = 0;

    bool operator==(const AltPosition&) const = default;
};

// Reads an SOVListAltData. Nothing when it is cut off, a group has no rows or its attributes do not parse.
std::optional<std::vector<SAltAttr>> ParseAltData(platform::ByteView data, char tag);

// The body rows from the top down. Without alternating groups they are one plain group of one row.
class BodyPattern {
public:
    void SetGroups(std::vector<SAltAttr> groups);

    // The padding is what a row needs besides its text: margins and grid line.
    void Measure(LONG rowHeight, LONG padding);

    const SAltAttr& GroupOf(LONG bodyRow) const;
    AltPosition PositionOf(LONG bodyRow) const;

    // Between a row and the distance of its top from that of the first row.
    LONG OffsetOf(LONG bodyRow) const;
    LONG RowAt(LONG offset) const;

private:
    std::vector<SAltAttr> m_groups{1};
    bool m_alternates = false;
    LONG m_periodRows = 1;
    LONG m_periodHeight = 0;
};

} // namespace ovlist
