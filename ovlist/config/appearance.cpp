// Colours, the font and the attribute strings, and the cascade that gives each cell its attributes.

#include "base/text/text_functions.h"
#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/paint/cell_text.h"

using namespace ovlist;

namespace {

// A column's flags hold one alignment field for each area, this many bits apart.
constexpr ULONG kAlignmentBits = 4;
constexpr ULONG kAlignmentMask = OVLAL_HORZMASK | OVLAL_VERTMASK;
constexpr ULONG kOldColorCount = 32;

// Calls the function with the index and the byte offset of each colour that a colour record selects.
template <typename Function>
ULONG ForEachColor(platform::ByteView record, ULONG version, Function function)
{
    const bool isOld = version <= kLastOldStyleVersion;
    platform::ByteReader reader(record);
    // The record is a mask followed by one slot for each colour, selected or not, so the slots do
    // not move up. With four-byte longs, the mask 0x5 in an old record selects colour 0 at offset
    // 4 and colour 2 at offset 12.
    const std::uint64_t mask = isOld ? reader.Read<ULONG>() : reader.Read<std::uint64_t>();
    ULONG count = 0;
    for (ULONG index = 0; index < (isOld ? kOldColorCount : OVLCLR_COUNT); ++index) {
        const std::size_t offset = reader.Offset() + index * sizeof(LONG);
        // A selected colour whose slot lies beyond the end of the record is passed over and not
        // counted, so the result tells how many were really transferred.
        if ((mask >> index & 1) && offset + sizeof(LONG) <= record.size()) {
            function(index, offset);
            ++count;
        }
    }
    return count;
}

} // namespace

void COVList::PPChanged(ULONG id)
{
    CRyTrapFrame frame("COVList::PPChanged");
    if (id == PP_FONTNAMESIZE) {
        // The row heights are reset if MeasureFont says so; the rest follows any font change.
        if (MeasureFont())
            ResetRowHeights();
        FontChanged();
        RetestScrollBars(OVLR_FONT);
        InvalidateAll();
    } else if (id == PP_HILITEBACKGROUNDCOLOR || id == PP_HILITEBACKGROUNDCOLORINDEX) {
        UpdateColor(m_appearance.highlightBackground, PP_HILITEBACKGROUNDCOLOR, SYSCLR_HILITEBACKGROUND);
    } else if (id == PP_HILITEFOREGROUNDCOLOR || id == PP_HILITEFOREGROUNDCOLORINDEX) {
        UpdateColor(m_appearance.highlightForeground, PP_HILITEFOREGROUNDCOLOR, SYSCLR_HILITEFOREGROUND);
    } else {
        CScroll::PPChanged(id);
    }
}

ULONG COVList::SetColorData(platform::ByteView data)
{
    return ForEachColor(data, m_settings.version, [&](ULONG index, std::size_t offset) {
        // Copied bytewise, since the record need not be aligned for a LONG.
        std::memcpy(&m_appearance.colors[index], &data[offset], sizeof(LONG));
    });
}

ULONG COVList::QueryColorData(void* data) const
{
    // The caller's buffer is input and output at once: its mask says which colours are wanted, and
    // these are written to their slots behind it.
    return ForEachColor(ReadableFrom(data), m_settings.version, [&](ULONG index, std::size_t offset) {
        std::memcpy(static_cast<BYTE*>(data) + offset, &m_appearance.colors[index], sizeof(LONG));
    });
}

bool COVList::SetSelAtt(std::string_view markup)
{
    CRyTrapFrame frame("COVList::SetSelAtt");
    // Markup that cannot be parsed also clears the earlier attributes and gives false, yet its
    // text is kept and QuerySelAtt returns it.
    m_appearance.selectedAttributes = markup.empty() ? std::nullopt : ParseAttrString(markup, m_settings.tag);
    m_appearance.selectedMarkup.Set(markup);
    return markup.empty() || m_appearance.selectedAttributes;
}

ULONG COVList::QuerySelAtt(char* buffer, ULONG size) const
{
    const SLenText& markup = m_appearance.selectedMarkup;
    // Without a buffer the result is the length of the markup, so a caller can ask for it first.
    return buffer && size ? RyCopyString({buffer, size}, markup.View()) : markup.len;
}

bool COVList::SetAltAtt(const SOVListAltData* data)
{
    CRyTrapFrame frame("COVList::SetAltAtt");
    // SetAltGroups has to stand first, as it must run for null too: that removes the groups and
    // counts as success.
    const bool accepted = SetAltGroups(ReadableFrom(data)) || !data;
    FontChanged();
    // Handlers may shape their texts by the group.
    m_source->ClearCache(Rows().Body());
    RetestScrollBars(OVLR_ROWHEIGHT);
    InvalidateAll();
    return accepted;
}

bool COVList::SetAltGroups(platform::ByteView data)
{
    const std::optional<std::vector<SAltAttr>> groups = ParseAltData(data, m_settings.tag);
    // A refused record leaves no groups at all, not the earlier ones. Measure has to follow, so
    // that the rows are laid out by the new groups.
    m_rows.SetGroups(groups.value_or(std::vector<SAltAttr>()));
    m_rows.Measure();
    return groups.has_value();
}

COVList::RowStyle COVList::SelectRowAttrs(LONG row) const
{
    RowStyle style;
    // Groups are counted from the first body row: with 2 header rows, row 5 takes the group of
    // body row 3. Rows outside the body have none.
    if (Rows().Body().Contains(row))
        style.attributes = m_rows.Body().GroupOf(row - Rows().header);
    // Whole rows are judged here; in cell mode StyleOfCell decides for the single cell.
    style.selected = !IsCellMode() && IsSelected({row, OVL_ALL});
    if (style.selected && m_appearance.selectedAttributes)
        style.attributes.Merge(*m_appearance.selectedAttributes);
    return style;
}

ULONG COVList::ShiftedColFlags(CellPosition cell) const
{
    if (cell.row == OVL_TEXTROW)
        return OVLAL_CENTER;
    const ULONG flags = m_columns.ColFlags(cell.col);
    // Moves the field of the cell's area down to where the masks expect it and keeps the other
    // flags. For area index 2 the shift is 8 bits.
    return (flags & ~kAlignmentMask) | (flags >> kAlignmentBits * AreaIndex(Rows().AreaOf(cell.row)) & kAlignmentMask);
}

CellStyle COVList::StyleOfCell(const RowStyle& row, CellPosition cell) const
{
    CellStyle style{row.attributes};
    SCellAttr& attributes = style.attributes;
    const bool selectedAlone = IsCellMode() && IsSelected(cell);
    // Merged after the row's attributes. What is still unset then comes from the column's flags
    // and, last of all, from the colour table, so the order of these steps is the order of
    // precedence.
    if (selectedAlone && m_appearance.selectedAttributes)
        attributes.Merge(*m_appearance.selectedAttributes);

    const ULONG flags = ShiftedColFlags(cell);
    // Zero means that no attribute string has set an alignment.
    attributes.valign = attributes.valign ? attributes.valign : flags & OVLAL_VERTMASK;
    attributes.halign = attributes.halign ? attributes.halign : flags & OVLAL_HORZMASK;
    SetColors(style, cell, row.selected || selectedAlone);
    return style;
}

void COVList::SetColors(CellStyle& style, CellPosition cell, bool selected) const
{
    SCellAttr& attributes = style.attributes;
    // Without attributes of its own, a selection takes the highlight colours, even over those of
    // the group. Otherwise its attributes are merged already, and just the colours they leave open
    // are filled in below.
    if (selected && !m_appearance.selectedAttributes) {
        attributes.fg = m_appearance.highlightForeground;
        attributes.bg = m_appearance.highlightBackground;
        style.colorsLocked = !(m_columns.ColFlags(cell.col) & OVLCF_KEEPCOLORS);
        return;
    }

    const bool isText = cell.row == OVL_TEXTROW;
    // The title colours form a table with a run of column groups for each area. With three column
    // groups, area index 1 and group 2 give entry 5.
    const ULONG entry =
        AreaIndex(Rows().AreaOf(cell.row)) * ULONG{kGroups.size()} + static_cast<ULONG>(Columns().GroupOf(cell.col));
    if (attributes.fg == kNoColor)
        attributes.fg = m_appearance.ColorOr(isText ? OVLCLR_TEXTFORE : OVLCLR_TITLEFORE + entry, m_foreground);
    if (attributes.bg == kNoColor)
        attributes.bg = m_appearance.ColorOr(isText ? OVLCLR_TEXTBACK : OVLCLR_TITLEBACK + entry, m_background);
}
