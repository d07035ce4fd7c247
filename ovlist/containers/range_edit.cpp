/*
 * Computes what a set of cells looks like after a rectangle is added or cut out, and which cells
 * that changes. EditRanges groups the sorted ranges into bands of equal rows, splits them at the
 * edges of the edited rows and hands the pieces from the top down to two BandWriters, one for the
 * result and one for the changes. The writers join pieces that touch and turn them back into
 * ranges. Nothing is kept between calls, and input that is not sorted in bands would give wrong
 * results.
 */
#include "ovlist/containers/range_edit.h"

namespace ovlist {

namespace {

// Sorted and apart from one another.
using Columns = std::vector<Range>;

struct Band {
    Range rows;
    Columns columns;
};

// Before a range that starts at 0 this gives {0, -1}, which is empty and is dropped by Append.
Range Before(Range range)
{
    return {0, range.first - 1};
}

Range After(Range range)
{
    return {range.last + 1, kMaxExtent};
}

// Ranges must come in ascending order without overlap. {3, 5} after {0, 2} makes {0, 5}, while {4,
// 5} would stay separate.
void Append(Columns& columns, Range range)
{
    if (range.IsEmpty())
        return;
    if (!columns.empty() && columns.back().last + 1 == range.first)
        columns.back().last = range.last;
    else
        columns.push_back(range);
}

void AppendWithin(Columns& target, const Columns& source, Range limits)
{
    for (Range range : source)
        Append(target, range.Within(limits));
}

// The gaps between the ranges: {2, 3} and {7, 7} give {0, 1}, {4, 6} and {8, kMaxExtent}.
Columns Inverse(const Columns& columns)
{
    Columns gaps;
    LONG next = 0;
    for (Range range : columns) {
        Append(gaps, {next, range.first - 1});
        next = range.last + 1;
    }
    Append(gaps, {next, kMaxExtent});
    return gaps;
}

std::vector<Band> ToBands(const std::vector<SRegion>& ranges)
{
    std::vector<Band> bands;
    for (const SRegion& range : ranges) {
        if (bands.empty() || bands.back().rows != RowsOf(range))
            bands.push_back({RowsOf(range), {}});
        Append(bands.back().columns, ColumnsOf(range));
    }
    return bands;
}

// Collects bands from the top down.
class BandWriter {
public:
    explicit BandWriter(LONG columnCount)
        : m_columnCount(columnCount)
    {
    }

    // Rows must arrive in ascending order. A range from column 0 is kept whatever the column
    // count, so whole rows can be in the set of a list that has no columns.
    void Add(Range rows, Columns columns)
    {
        // Cutting the last column out of "all columns" leaves a rest that holds no cell.
        std::erase_if(columns, [this](Range range) { return range.first > 0 && range.first >= m_columnCount; });
        if (rows.IsEmpty() || columns.empty())
            return;
        // Rows 0 to 4 and 5 to 9 with equal columns become one band, which keeps the number of
        // ranges small after repeated edits.
        if (!m_bands.empty() && m_bands.back().rows.last + 1 == rows.first && m_bands.back().columns == columns)
            m_bands.back().rows.last = rows.last;
        else
            m_bands.push_back({rows, std::move(columns)});
    }

    std::vector<SRegion> Ranges() const
    {
        std::vector<SRegion> ranges;
        for (const Band& band : m_bands) {
            for (Range cols : band.columns)
                ranges.push_back(
                    {band.rows.first, band.rows.last, cols.first, cols.last == kMaxExtent ? OVL_ALL : cols.last});
        }
        return ranges;
    }

private:
    LONG m_columnCount;
    std::vector<Band> m_bands;
};

} // namespace

RangeEdit EditRanges(const std::vector<SRegion>& ranges, const SRegion& range, Membership membership, LONG columnCount)
{
    const Range editedRows = RowsOf(range);
    const Range editedColumns = ColumnsOf(range).Within({0, kMaxExtent});
    BandWriter result(columnCount);
    BandWriter changed(columnCount);

    // Handles rows that share the same columns. With columns {0, 5}, adding {4, 8} keeps {0, 8}
    // and reports {6, 8}; cutting out {4, 8} keeps {0, 3} and reports {4, 5}.
    auto edit = [&](Range rows, const Columns& columns) {
        Columns kept;
        AppendWithin(kept, columns, Before(editedColumns));
        Append(kept, membership == Membership::In ? editedColumns : Range());
        AppendWithin(kept, columns, After(editedColumns));
        result.Add(rows.Within(editedRows), kept);

        Columns flipped;
        AppendWithin(flipped, membership == Membership::In ? Inverse(columns) : columns, editedColumns);
        changed.Add(rows.Within(editedRows), flipped);
    };

    // A band is cut into the part above the edit, the part inside and the part below. For rows 2
    // to 8 and an edit of rows 4 to 5, these are 2 to 3, 4 to 5 and 6 to 8. Gaps between bands are
    // edited as rows without columns, since an added range may fill them.
    LONG nextRow = 0;
    for (const Band& band : ToBands(ranges)) {
        edit({nextRow, band.rows.first - 1}, {});
        result.Add(band.rows.Within(Before(editedRows)), band.columns);
        edit(band.rows, band.columns);
        result.Add(band.rows.Within({editedRows.last + 1, band.rows.last}), band.columns);
        nextRow = band.rows.last + 1;
    }
    // The edited rows below the last band, or all of them if there was no band.
    edit({nextRow, editedRows.last}, {});
    return {result.Ranges(), changed.Ranges()};
}

} // namespace ovlist
