// Adding a range to, or cutting it out of, ranges that lie in bands: those that share a row share all their rows, and
// they are sorted by row and then by column. Only in that form can a cell be found by binary search.
#pragma once

#include "ovlist/layout/metrics.h"
#include "ovlist/records.h"

namespace ovlist {

enum class Membership { Out, In };

struct RangeEdit {
    std::vector<SRegion> result;  // in bands, with what touches joined
    std::vector<SRegion> changed; // exactly the cells that came or went
};

RangeEdit EditRanges(const std::vector<SRegion>& ranges, const SRegion& range, Membership membership, LONG columnCount);

inline Range RowsOf(const SRegion& range)
{
    return {range.rowFrom, range.rowTo};
}

inline Range ColumnsOf(const SRegion& range)
{
    return {range.colFrom, range.colTo == OVL_ALL ? kMaxExtent : range.colTo};
}

} // namespace ovlist
