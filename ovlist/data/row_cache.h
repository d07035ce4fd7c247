// The compiled texts of the rows shown last. Not locked: its user is.
#pragma once

#include "ovlist/layout/metrics.h"
#include "ovlist/markup/compiled_cell.h"
#include "ovlist/markup/grow_buffer.h"
#include "ovlist/records.h"

#include <array>

// Adjacent columns of one row.
struct SRowData {
    LONG row = OVL_NONE; // OVL_NONE while the entry is free
    ovlist::Range cols;
    SGrowBuf cells;
    SGrowBuf rowElements;
    std::uint64_t stamp = 0;
    ULONG requests = 0; // for the columns that follow, since the last answer
};

namespace ovlist {

// A copy of a row's texts, which stays valid whatever becomes of the cache meanwhile.
struct RowTexts {
    SGrowBuf cells; // may end before the last column that was asked for
    SGrowBuf rowElements;

    void Clear() { cells.used = rowElements.used = 0; }
};

class RowCache {
public:
    static constexpr std::size_t kEntries = 4096;

    // With one entry it is the row buffer. A change of the number empties the cache.
    void AllocRowData(std::size_t entries);
    void FreeRowData();
    bool IsRowBuffer() const { return m_entries.size() == 1; }

    SRowData* FindCache(LONG row, LONG col) const;
    void AccessCache(SRowData& entry);

    // Returns the first column that the entry could not supply.
    static LONG CopyRowData(const SRowData& entry, Range cols, RowTexts& texts);

    // The cells replace those held for their columns and are joined with those they touch.
    void Store(LONG row, Range cols, const RowTexts& texts);
    void ClearCache(Range rows);

    // Whether the index and the recency order are sound.
    bool TestList() const;

    // For use from a debugger: notes where the cache's blocks lie, to compare with later.
    void CheckPointers();

private:
    using Index = std::vector<SRowData*>;

    // The first entry that does not end before the cell.
    Index::const_iterator FindCacheIdx(LONG row, LONG col) const;
    void ClearCache(Index::const_iterator first, Index::const_iterator end);
    SRowData& TakeOldest();
    void MakeNewCache(LONG row, Range cols, SRowData& entry);

    std::vector<SRowData> m_entries;
    std::vector<SRowData*> m_recency; // all entries, the one used last first
    Index m_index;                    // those in use, by row and column; their ranges neither overlap nor touch
    std::uint64_t m_accessCounter = 0;
    RowTexts m_joined;
    std::array<const void*, 4> m_shadowPointers{};
};

} // namespace ovlist
