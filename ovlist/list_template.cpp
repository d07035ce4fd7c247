/*
 * Packs a table of list settings into one block of bytes: a fixed record in front, then the
 * optional parts, which the record finds by offset. Room for the record is left first and filled
 * last, because its mask, offsets and total size are not known until the parts are written. A part
 * that the table leaves empty gets neither a mask bit nor bytes. The alternating groups form a
 * block of their own, with offsets from its own start, so it can be used alone or copied in whole.
 */
#include "ovlist/list_template.h"

#include "ovlist/config/control_block.h"

namespace ovlist {

namespace {

using platform::AsBytes;
using platform::ByteWriter;

constexpr ULONG kLineFields = OVLF_LINELEFT | OVLF_LINEHEADER | OVLF_LINESCROLL | OVLF_LINEBODY | OVLF_LINERIGHT
    | OVLF_LINEFOOTER | OVLF_EDGELEFT | OVLF_EDGEHEADER | OVLF_EDGERIGHT | OVLF_EDGEFOOTER | OVLF_TEXTLINE;
// These go out with every block, so a value the table does not mention still reaches the list as
// the template's default, even when it is 0.
constexpr ULONG kAlwaysSet = kLineFields | OVLF_TAG | OVLF_HEADERROWS | OVLF_FOOTERROWS | OVLF_LEFTCOLS | OVLF_RIGHTCOLS
    | OVLF_XMARGIN | OVLF_YMARGIN | OVLF_COUPLE | OVLF_OPTIONS;

SOVListCtrlData FixedPart(const ListTemplate& list)
{
    SOVListCtrlData record;
    // For the body rows the test is whether a count was given, so a count of 0 is sent. An id of 0
    // or a null pointer leaves its bit clear.
    record.flMask = kAlwaysSet | (list.user ? OVLF_USER : 0) | (list.dataHandler ? OVLF_DATAHANDLER : 0)
        | (list.bodyRows ? OVLF_BODYROWS : 0) | (list.coupledId ? OVLF_COUPLED : 0) | (list.editId ? OVLF_EDIT : 0);
    record.pUser = list.user;
    record.pfnDataHandler = list.dataHandler;
    record.chTag = list.tag;
    record.cBodyRows = list.bodyRows.value_or(0);
    record.cHeaderRows = list.headerRows;
    record.cFooterRows = list.footerRows;
    record.cLeftCols = list.leftColumns;
    record.cRightCols = list.rightColumns;
    record.cxMargin = list.margins.cx;
    record.cyMargin = list.margins.cy;
    record.idCoupled = list.coupledId;
    record.flCouple = list.coupling;
    record.flOptions = list.options;
    record.idEdit = list.editId;
    StoreLines(record, list.lines);
    return record;
}

void WriteColumns(ByteWriter& block, const std::vector<ColumnTemplate>& columns)
{
    for (const ColumnTemplate& column : columns) {
        block.Write(column.width);
        block.Write(column.flags);
    }
}

void WriteTitles(ByteWriter& block, const std::vector<ColumnTemplate>& columns)
{
    // A column without a title still writes its length of 0, so that the texts stay in step with
    // the columns.
    for (const ColumnTemplate& column : columns) {
        block.Write(static_cast<ULONG>(column.title.size()));
        block.WriteBytes(AsBytes(column.title));
    }
}

void WriteColors(ByteWriter& block, const std::vector<ColorTemplate>& colors)
{
    SOVListColorData data;
    for (const ColorTemplate& entry : colors) {
        // An index outside the table is passed over, since it has no slot in the array. For the
        // others the mask marks the slot as given: index 35 would set bit 3 of flMaskHigh, as 35 %
        // 32 is 3.
        if (entry.index >= OVLCLR_COUNT)
            continue;
        (entry.index < 32 ? data.flMaskLow : data.flMaskHigh) |= 1u << entry.index % 32;
        data.lColor[entry.index] = entry.color;
    }
    block.WriteBytes(AsBytes(&data, sizeof data));
}

} // namespace

platform::Bytes ListTemplate::Build() const
{
    SOVListCtrlData record = FixedPart(*this);
    ByteWriter block;
    block.WriteZeros(sizeof record);
    // To be called before the part is written, since the size at that moment becomes the offset of
    // the part.
    auto beginPart = [&](ULONG fields) {
        record.flMask |= fields;
        return static_cast<ULONG>(block.Size());
    };

    if (!columns.empty()) {
        // The subtraction is unsigned, so the table must have at least the left and right columns.
        // Of 5 columns with 1 left and 1 right, 3 scroll.
        record.cScrollCols = static_cast<ULONG>(columns.size()) - leftColumns - rightColumns;
        record.offCols = beginPart(OVLF_SCROLLCOLS | OVLF_COLS);
        WriteColumns(block, columns);
    }
    if (std::any_of(columns.begin(), columns.end(), [](const auto& column) { return !column.title.empty(); })) {
        record.offTitles = beginPart(OVLF_TITLES);
        WriteTitles(block, columns);
    }
    if (!colors.empty()) {
        record.offColors = beginPart(OVLF_COLORS);
        WriteColors(block, colors);
    }
    if (!selectedAttributes.empty()) {
        record.offSelAtt = beginPart(OVLF_SELATT);
        block.WriteText(selectedAttributes);
    }
    if (!alternating.empty()) {
        record.offAltAtt = beginPart(OVLF_ALTATT);
        block.WriteBytes(BuildAltData(alternating));
    }

    record.cb = static_cast<ULONG>(block.Size());
    platform::Bytes bytes = block.Take();
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

platform::Bytes BuildAltData(const std::vector<AltGroupTemplate>& groups)
{
    // The texts are gathered apart and appended behind the last group record, so their offsets
    // begin where the records end.
    const std::size_t textsOffset = sizeof(SOVListAltData) + groups.size() * sizeof(SOVListAltGroup);
    ByteWriter block;
    ByteWriter texts;
    block.Write(static_cast<BYTE>(groups.size()));
    for (const AltGroupTemplate& group : groups) {
        SOVListAltGroup record{.flags = group.heightMode, .rows = group.rows, .height = group.height};
        if (!group.attributes.empty()) {
            record.offAttributes = static_cast<ULONG>(textsOffset + texts.Size());
            texts.WriteText(group.attributes);
        }
        block.WriteBytes(AsBytes(&record, sizeof record));
    }
    block.WriteBytes(texts.View());
    return block.Take();
}

} // namespace ovlist
