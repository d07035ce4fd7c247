// Control data of any version, read into the current record, with its variable parts behind checked views.
#pragma once

#include "ovlist/list_template.h"

namespace ovlist {

// Up to this version two style bits have the opposite meaning and the colour record is shorter.
inline constexpr ULONG kLastOldStyleVersion = 0x01000600;

// From this version on there are the window text and the fields behind offTitles.
inline constexpr ULONG kVersionWithText = 0x01000700;

class ControlBlock {
public:
    // No record: sets no field and leaves the version alone.
    ControlBlock()
        : m_isRecord(false)
    {
    }

    // The block ends at `size` or at the record's cb if one of them reaches beyond the record, and in any case where
    // memory can no longer be read.
    explicit ControlBlock(const SOVListCtrlData& record, std::size_t size = 0);

    // Sets one field that holds a value.
    ControlBlock(ULONG field, UWORD value);

    static bool HasCreationSize(const SOVListCtrlData& record);

    // Whether there is a record at all, and then its version.
    bool IsRecord() const { return m_isRecord; }
    ULONG Version() const { return m_version; }
    const SOVListCtrlData& Fields() const { return m_fields; }
    bool Has(ULONG anyField) const { return (m_fields.flMask & anyField) != 0; }

    // From a variable part to the end of the block. Empty when the field is not set or leads nowhere.
    platform::ByteView Part(ULONG field) const;

private:
    bool m_isRecord = true;
    ULONG m_version = OVL_VERSION;
    SOVListCtrlData m_fields;
    platform::ByteView m_block;
    std::size_t m_partsBase = 0; // where offsets count from
};

// Whether this is one bit of the mask, and one of a field that is no offset.
bool IsValueField(ULONG field);
UWORD FieldOf(const SOVListCtrlData& record, ULONG field);
void CopyValueFields(const SOVListCtrlData& from, SOVListCtrlData& to, ULONG fields);

void StoreLines(SOVListCtrlData& record, const GridLines& lines);
GridLines LoadLines(const SOVListCtrlData& record);
LONG AsPixels(ULONG value);

// All that can be read from an address on: the bound for a record whose size nobody says.
platform::ByteView ReadableFrom(const void* address);

} // namespace ovlist
