// The widths, flags and titles of the columns.

#include "base/text/text_functions.h"
#include "base/trap/trap_frame.h"
#include "ovlist/list.h"

using namespace ovlist;

// Without enough column records, the columns stay as they are.
void COVList::SetColData(const ColumnCounts& counts, platform::ByteView columns)
{
    // SetCounts comes first because the loop addresses the columns by index up to the new total.
    CRyTrapFrame frame("COVList::SetColData");
    // A border drag outlasts the owner's updates, unless its columns may be gone.
    if (m_borderDrag && counts != Columns())
        OnButtonUp();
    m_columns.SetCounts(counts);
    if (columns.size() >= counts.Total() * sizeof(SOVListCol)) {
        platform::ByteReader reader(columns);
        for (LONG col = 0; col < counts.Total(); ++col) {
            // The width goes into a variable first: the evaluation order of arguments is
            // unspecified, so two reads inside one call could swap width and flags.
            const auto width = reader.Read<USHORT>();
            m_columns.SetColumn(col, width, reader.Read<ULONG>());
        }
    }
    // Needed without records too, since the counts alone can change the layout.
    m_columns.Measure();

    // QueryColTitles indexes the titles by column without a check, so their number has to follow
    // the column count. With 3 titles and 5 columns, two empty titles are added.
    if (m_supplier.titles && std::ssize(*m_supplier.titles) != counts.Total()) {
        // The resize works on a copy, so another holder of the shared pointer keeps the vector it
        // had.
        auto titles = std::make_shared<Titles>(*m_supplier.titles);
        titles->resize(counts.Total());
        m_supplier.titles = titles->empty() ? nullptr : titles;
    }
}

Range COVList::ExistingColumns(const SOVListColRange& range) const
{
    const Range cols = Range{Saturated(range.first), Saturated(range.last)}.Within(Columns().All());
    return cols.IsEmpty() ? Range() : cols;
}

// `columns` starts with the entry for range.first. A property that range.what does not select
// keeps its old value. The result counts the existing columns in the range, whether or not their
// values differed.
ULONG COVList::ChangeColData(const SOVListColRange& range, const SOVListCol* columns)
{
    if (range.what == 0)
        return 0;
    const Range cols = ExistingColumns(range);
    bool moved = false;
    for (LONG col = cols.first; col <= cols.last; ++col) {
        const SOVListCol wanted = columns[col - cols.first];
        const SOVListColumn old = m_columns.Column(col);
        m_columns.SetColumn(col, range.what & OVLCOL_WIDTHS ? wanted.width : old.width,
            range.what & OVLCOL_FLAGS ? wanted.flags : old.flags);
        // The comparison uses what was stored, not what was asked for. Width and hiding shift the
        // columns behind; other flags need no more than the repaint below.
        moved |= m_columns.Column(col).width != old.width || m_columns.Column(col).IsHidden() != old.IsHidden();
    }
    if (moved) {
        m_columns.Measure();
        RetestScrollBars(OVLR_COLDATA);
    }
    InvalidateAll();
    return cols.Count();
}

ULONG COVList::QueryColData(const SOVListColRange& range, SOVListCol* columns) const
{
    const Range cols = ExistingColumns(range);
    for (LONG col = cols.first; col <= cols.last; ++col)
        columns[col - cols.first] = {static_cast<USHORT>(m_columns.Column(col).width), m_columns.ColFlags(col)};
    return cols.Count();
}

ULONG COVList::SetColWidth(ULONG col, LONG textWidth)
{
    // ChangeColData would clip the column as well, but CxColLine is asked about it before that.
    if (col >= static_cast<ULONG>(ColumnCount()))
        return 0;
    // A text of 50 pixels with margins of 3 and a line of 1 gives 50 + 6 + 1 = 57.
    const LONG width = textWidth + 2 * m_metrics.margins.cx + m_columns.CxColLine(static_cast<LONG>(col));
    const SOVListCol column{static_cast<USHORT>(std::clamp(width, 0, kMaxPixels))};
    return ChangeColData({col, col, OVLCOL_WIDTHS}, &column);
}

void COVList::ReadTitles(platform::ByteView data)
{
    if (data.empty())
        return;
    platform::ByteReader reader(data);
    Titles titles(ColumnCount());
    // A title is stored as a ULONG length followed by that many characters, and the inner read
    // moves the reader on to the characters.
    for (std::string& title : titles)
        title = platform::AsText(reader.ReadBytes(reader.Read<ULONG>()));
    m_supplier.titles = std::make_shared<Titles>(std::move(titles));
}

ULONG COVList::SetColTitles(const SOVListColRange& range, const SLenText* titles)
{
    const Range cols = ExistingColumns(range);
    // Null titles pass even with an empty range: they drop the titles of all columns, and the
    // result is 0.
    if (titles && cols.IsEmpty())
        return 0;
    const std::span<const SLenText> given(titles, titles ? cols.Count() : 0);
    const bool hasText = std::any_of(given.begin(), given.end(), [](const SLenText& title) { return title.len > 0; });
    if (hasText) {
        Titles changed = m_supplier.titles ? *m_supplier.titles : Titles(ColumnCount());
        std::transform(given.begin(), given.end(), changed.begin() + cols.first, std::mem_fn(&SLenText::View));
        m_supplier.titles = std::make_shared<Titles>(std::move(changed));
    } else {
        m_supplier.titles.reset();
    }
    Publish();
    UpdateRow(0, 1);
    return hasText ? cols.Count() : 0;
}

ULONG COVList::QueryColTitles(const SOVListColRange& range, SLenText* titles) const
{
    const Range cols = ExistingColumns(range);
    for (LONG col = cols.first; col <= cols.last; ++col) {
        const std::string_view title = m_supplier.titles ? (*m_supplier.titles)[col] : std::string_view();
        SLenText& target = titles[col - cols.first];
        // Without a buffer the caller just learns the length: "Name" sets len to 4, so the buffer
        // can be sized for a second call.
        target.len = target.text && target.len ? RyCopyString({target.text, target.len}, title)
                                               : static_cast<ULONG>(title.size());
    }
    return cols.Count();
}
