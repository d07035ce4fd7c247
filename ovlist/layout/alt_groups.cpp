/*
 * Turns a packed description of row groups into a repeating pattern and converts between body rows
 * and vertical offsets. ParseAltData checks and reads the groups, and SetGroups numbers their rows
 * within one period. Measure must run after that, and again when the row height or padding
 * changes, because OffsetOf and RowAt work from the heights it stores. Both split their input into
 * whole periods and a remainder, so their cost does not grow with the number of rows.
 */
#include "ovlist/layout/alt_groups.h"

namespace ovlist {

namespace {

constexpr std::int64_t kScaleUnit = 10000;

LONG HeightOf(const SAltAttr& group, std::int64_t rowHeight)
{
    switch (group.flags & OVLALT_HEIGHTMASK) {
    case OVLALT_PIXELS: return group.height;
    case OVLALT_LINES: return std::min(Saturated(group.height * rowHeight), kMaxPixels);
    // The height is in ten-thousandths of the row height: 15000 with rows of 20 pixels gives 30.
    // The 64-bit row height keeps the product from overflowing before it is divided.
    case OVLALT_SCALED: return Saturated(group.height * rowHeight / kScaleUnit);
    default: return Saturated(rowHeight);
    }
}

std::optional<SCellAttr> AttributesAt(platform::ByteView data, ULONG offset, char tag)
{
    // Offset 0 means that the group has no attributes, which is valid and not a failure.
    if (offset == 0)
        return SCellAttr();
    platform::ByteReader reader(data);
    reader.Seek(offset);
    const std::string_view text = reader.ReadText();
    return reader.Failed() ? std::nullopt : ParseAttrString(text, tag);
}

} // namespace

std::optional<std::vector<SAltAttr>> ParseAltData(platform::ByteView data, char tag)
{
    platform::ByteReader reader(data);
    std::vector<SAltAttr> groups(reader.Read<BYTE>());
    for (SAltAttr& group : groups) {
        // The attribute text is read through a reader of its own, so this one keeps its place in
        // the group records. The reads must stay in this order, which is that of the fields.
        const std::optional<SCellAttr> attributes = AttributesAt(data, reader.Read<ULONG>(), tag);
        group.flags = reader.Read<ULONG>();
        group.rows = reader.Read<USHORT>();
        group.height = reader.Read<USHORT>();
        reader.ReadBytes(sizeof SOVListAltGroup().reserved);
        // A group without rows is refused because the length of the period, by which rows are
        // divided, is the sum of these counts.
        if (!attributes || group.rows == 0)
            return {};
        group.Merge(*attributes);
    }
    if (reader.Failed())
        return {};
    return groups;
}

void BodyPattern::SetGroups(std::vector<SAltAttr> groups)
{
    m_alternates = !groups.empty();
    // One default group stands in for an empty list, so the lookups find a group and a period of
    // at least one row.
    m_groups = m_alternates ? std::move(groups) : std::vector<SAltAttr>(1);
    m_periodRows = 0;
    for (SAltAttr& group : m_groups) {
        group.firstRow = m_periodRows;
        m_periodRows += group.rows;
    }
}

void BodyPattern::Measure(LONG rowHeight, LONG padding)
{
    m_periodHeight = 0;
    for (SAltAttr& group : m_groups) {
        group.rowHeight = HeightOf(group, rowHeight);
        group.pitch = group.rowHeight + padding;
        group.offset = m_periodHeight;
        m_periodHeight = Saturated(m_periodHeight + std::int64_t{group.rows} * group.pitch);
    }
}

const SAltAttr& BodyPattern::GroupOf(LONG bodyRow) const
{
    const LONG inPeriod = bodyRow % m_periodRows;
    // The search leaves out the last group, which is then the answer when no earlier one fits.
    // With groups of 2 and 3 rows, body row 7 is row 2 of its period and falls in the second
    // group.
    return *std::partition_point(m_groups.begin(), m_groups.end() - 1,
        [inPeriod](const SAltAttr& group) { return group.firstRow + group.rows <= inPeriod; });
}

AltPosition BodyPattern::PositionOf(LONG bodyRow) const
{
    if (!m_alternates)
        return {};
    const SAltAttr& group = GroupOf(bodyRow);
    return {static_cast<ULONG>(bodyRow / m_periodRows), static_cast<ULONG>(&group - m_groups.data()),
        static_cast<ULONG>(bodyRow % m_periodRows - group.firstRow)};
}

LONG BodyPattern::OffsetOf(LONG bodyRow) const
{
    const SAltAttr& group = GroupOf(bodyRow);
    const std::int64_t cycles = bodyRow / m_periodRows;
    const std::int64_t inGroup = bodyRow % m_periodRows - group.firstRow;
    // With groups of 2 and 3 rows and pitches of 20 and 30, a period is 130 high. Row 8 is one
    // period, the 40 of the first group and one row of 30 down: 200. RowAt(200) leads back to row
    // 8.
    return Saturated(cycles * m_periodHeight + group.offset + inGroup * group.pitch);
}

LONG BodyPattern::RowAt(LONG offset) const
{
    // Rows without any height never fill an offset, and the divisions below need a period that is
    // not zero.
    if (m_periodHeight == 0)
        return kMaxExtent;
    const std::int64_t cycles = offset / m_periodHeight;
    const LONG inPeriod = offset % m_periodHeight;
    // The last group that starts at or before the offset is never one without height.
    const SAltAttr& group = *std::find_if(m_groups.rbegin(), m_groups.rend(),
        [inPeriod](const SAltAttr& candidate) { return candidate.offset <= inPeriod; });
    return Saturated(cycles * m_periodRows + group.firstRow + (inPeriod - group.offset) / group.pitch);
}

} // namespace ovlist
