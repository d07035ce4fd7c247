/*
 * Translates control records of different versions into the current record layout. FormOf picks
 * the position and size of the fields by version, and the constructor copies them into m_fields,
 * so later code sees one layout. Variable parts stay in the caller's memory and are reached
 * through Part, which adds the version's base to the offset in the field. A ControlBlock therefore
 * must not outlive the record it was made from. The free functions below move single fields
 * between records by mask bit and convert the grid lines.
 */
#include "ovlist/config/control_block.h"

#include "base/memory/raw_memory.h"
#include "ovlist/layout/metrics.h"
#include "platform/kernel/dos.h"

namespace ovlist {

namespace {

using Record = SOVListCtrlData;

constexpr ULONG kOffsetFields = OVLF_COLS | OVLF_COLORS | OVLF_TITLES | OVLF_SELATT | OVLF_ALTATT;
constexpr ULONG kNewerFields = OVLF_SELATT | OVLF_ALTATT | OVLF_TEXTLINE;

// By mask bit.
constexpr std::size_t kFieldOffsets[] = {offsetof(Record, pUser), offsetof(Record, pfnDataHandler),
    offsetof(Record, ulReserved), offsetof(Record, cBodyRows), offsetof(Record, cScrollCols),
    offsetof(Record, cHeaderRows), offsetof(Record, cFooterRows), offsetof(Record, cLeftCols),
    offsetof(Record, cRightCols), offsetof(Record, offCols), offsetof(Record, chTag), offsetof(Record, cxLineLeft),
    offsetof(Record, cyLineHeader), offsetof(Record, cxLineScroll), offsetof(Record, cyLineBody),
    offsetof(Record, cxLineRight), offsetof(Record, cyLineFooter), offsetof(Record, cxEdgeLeft),
    offsetof(Record, cyEdgeHeader), offsetof(Record, cxEdgeRight), offsetof(Record, cyEdgeFooter),
    offsetof(Record, cxMargin), offsetof(Record, cyMargin), offsetof(Record, idCoupled), offsetof(Record, flCouple),
    offsetof(Record, flOptions), offsetof(Record, idEdit), offsetof(Record, offColors), offsetof(Record, offTitles),
    offsetof(Record, offSelAtt), offsetof(Record, offAltAtt), offsetof(Record, cyTextLine)};

// Where the mask lies in a record of some version, how many bytes from there on are fields, and where its offsets
// count from.
struct Form {
    std::size_t start = 0;
    std::size_t size = 0;
    std::size_t partsBase = 0;
};

constexpr std::size_t kMaskOffset = offsetof(Record, flMask);
constexpr ULONG kFirstVersion = 7;
constexpr ULONG kFirstDirectVersion = 14;

// Each version added fields at the end.
constexpr std::size_t SizeUpTo(std::size_t fieldOffset)
{
    return fieldOffset - kMaskOffset;
}

// A size built with SizeUpTo ends just before the named field, so this one leaves out idCoupled
// and what lies behind it.
constexpr std::size_t kFirstSize = SizeUpTo(offsetof(Record, idCoupled));
constexpr Form kFirstForm{sizeof(ULONG), kFirstSize, sizeof(ULONG) + kFirstSize};

constexpr std::size_t kCouplingSize = SizeUpTo(offsetof(Record, flOptions));
constexpr std::size_t kOptionsSize = SizeUpTo(offsetof(Record, offTitles));
constexpr std::size_t kTitlesSize = SizeUpTo(offsetof(Record, offSelAtt));

// The versions before the direct ones; each added fields at the end.
struct EarlyForm {
    ULONG version;
    Form form;
};

constexpr EarlyForm kEarlyForms[] = {
    {kFirstVersion, kFirstForm},
    {10, {kMaskOffset, kFirstSize, kMaskOffset + kFirstSize}},
    {11, {kMaskOffset, kCouplingSize, kMaskOffset + kCouplingSize}},
    {12, {kMaskOffset, kOptionsSize, kOptionsSize}},
    {13, {kMaskOffset, kTitlesSize, kTitlesSize}},
};

// An early version that is not in the table, such as 8, gets the empty form: no bytes are copied
// and no field counts as set. From kFirstDirectVersion on, offsets count from the start of the
// record.
Form FormOf(ULONG version)
{
    for (const auto& early : kEarlyForms)
        if (early.version == version)
            return early.form;
    if (version < kFirstDirectVersion)
        return {};
    return {kMaskOffset, SizeUpTo(version < kVersionWithText ? offsetof(Record, cyTextLine) : sizeof(Record)), 0};
}

std::size_t SizeOfField(ULONG field)
{
    return field & (OVLF_USER | OVLF_DATAHANDLER) ? sizeof(void*) : field == OVLF_TAG ? 1 : sizeof(ULONG);
}

// `field` must be exactly one bit, because its position is the index into kFieldOffsets; 0 would
// index past the end. The copy takes the low bytes of `value`, which relies on little-endian
// order: a tag of 0x141 is stored as 0x41.
void SetField(Record& record, ULONG field, UWORD value)
{
    std::memcpy(reinterpret_cast<BYTE*>(&record) + kFieldOffsets[std::countr_zero(field)], &value, SizeOfField(field));
}

} // namespace

ControlBlock::ControlBlock(const SOVListCtrlData& record, std::size_t size)
    : m_version(record.ulVersion)
    , m_block(ReadableFrom(&record))
{
    const Form form = FormOf(m_version);
    // The smaller usable claim wins: with a record of 200 bytes, a size of 400 and a cb of 300,
    // the block ends at 300. A claim that covers no more than the record is passed over, since it
    // says nothing about the parts behind it.
    for (std::size_t claimed : {size, std::size_t{record.cb}}) {
        if (claimed > std::max(sizeof record, form.start + form.size) && claimed < m_block.size())
            m_block = m_block.first(claimed);
    }
    // If the fixed fields cannot be read in full, none is taken over, and the mask stays empty.
    if (form.start + form.size > m_block.size())
        return;

    // What lies before the mask is not copied, so callers must ask Version() and not the version
    // in Fields().
    std::copy_n(&m_block[form.start], form.size, reinterpret_cast<BYTE*>(&m_fields) + kMaskOffset);
    if (m_version < kVersionWithText)
        m_fields.flMask &= ~kNewerFields;
    // An offset below the size of the current record, 0 included, counts as no titles. Clearing
    // the bit makes Has and Part agree on that.
    if (m_fields.offTitles < sizeof record)
        m_fields.flMask &= ~OVLF_TITLES;
    m_partsBase = form.partsBase;
}

// There is no block behind a single field, so Part returns an empty view for any field.
ControlBlock::ControlBlock(ULONG field, UWORD value)
{
    m_fields.flMask = field;
    SetField(m_fields, field, value);
}

bool ControlBlock::HasCreationSize(const SOVListCtrlData& record)
{
    return record.cb > kFirstForm.partsBase || record.cb == kFirstVersion;
}

platform::ByteView ControlBlock::Part(ULONG field) const
{
    // With a base of 0, a block of 300 bytes and an offset of 240, the view holds the last 60
    // bytes. The length of the part itself is not known here, so its reader has to find the end.
    const std::size_t offset = m_partsBase + FieldOf(m_fields, field);
    return Has(field) && offset > 0 && offset < m_block.size() ? m_block.subspan(offset) : platform::ByteView();
}

bool IsValueField(ULONG field)
{
    // A mask of 0 is no single bit and gives false, which CopyValueFields relies on for bits that
    // are not asked for.
    return std::has_single_bit(field) && !(field & (kOffsetFields | OVLF_RESERVED));
}

UWORD FieldOf(const SOVListCtrlData& record, ULONG field)
{
    // Starts at zero because a tag fills just one byte of it.
    UWORD value = 0;
    std::memcpy(
        &value, reinterpret_cast<const BYTE*>(&record) + kFieldOffsets[std::countr_zero(field)], SizeOfField(field));
    return value;
}

// Offsets are left out, as they mean something only within their own block. The mask of `to` is
// not updated.
void CopyValueFields(const SOVListCtrlData& from, SOVListCtrlData& to, ULONG fields)
{
    // The loop ends when the highest bit is shifted out and leaves 0.
    for (ULONG field = 1; field != 0; field <<= 1) {
        if (IsValueField(field & fields))
            SetField(to, field, FieldOf(from, field));
    }
}

void StoreLines(SOVListCtrlData& record, const GridLines& lines)
{
    record.cxLineLeft = lines.left;
    record.cyLineHeader = lines.header;
    record.cxLineScroll = lines.scrolled;
    record.cyLineBody = lines.body;
    record.cxLineRight = lines.right;
    record.cyLineFooter = lines.footer;
    record.cxEdgeLeft = lines.leftEdge;
    record.cyEdgeHeader = lines.headerEdge;
    record.cxEdgeRight = lines.rightEdge;
    record.cyEdgeFooter = lines.footerEdge;
    record.cyTextLine = lines.textRow;
}

GridLines LoadLines(const SOVListCtrlData& record)
{
    // The values are assigned by position, so their order must match the members of GridLines.
    return {AsPixels(record.cxLineLeft), AsPixels(record.cyLineHeader), AsPixels(record.cxLineScroll),
        AsPixels(record.cyLineBody), AsPixels(record.cxLineRight), AsPixels(record.cyLineFooter),
        AsPixels(record.cxEdgeLeft), AsPixels(record.cyEdgeHeader), AsPixels(record.cxEdgeRight),
        AsPixels(record.cyEdgeFooter), AsPixels(record.cyTextLine)};
}

LONG AsPixels(ULONG value)
{
    return AtMost(value, kMaxPixels);
}

platform::ByteView ReadableFrom(const void* address)
{
    if (!address)
        return {};
    SMemRegion region = RyQueryRegionFrom(address);
    if (region.error != NO_ERROR || !(region.flags & PAG_READ))
        return {};
    return platform::AsBytes(address, region.size);
}

} // namespace ovlist
