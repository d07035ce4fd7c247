/*
 * Holds compiled cells in a fixed pool of entries, each for a run of adjacent columns of one row.
 * The index sorts the entries in use by row and column for binary search, while the recency list
 * orders the whole pool by falling stamp, so that its last entry is the one to reuse. Store joins
 * new cells with the entries they overlap or touch. Both lists point into the pool, which
 * therefore may change its size only after they are emptied.
 */
#include "ovlist/data/row_cache.h"

namespace ovlist {

namespace {

// Appends the entry's cells of these columns, as far as it has them.
void AppendCells(RowTexts& texts, const SRowData& entry, Range cols)
{
    cols = cols.Within(entry.cols);
    if (cols.IsEmpty())
        return;
    const platform::ByteView start = SkipCells(entry.cells.View(), cols.first - entry.cols.first);
    // The second skip finds where the wanted cells end. For an entry with columns 3 to 8 and a
    // request for 5 to 6, two cells are skipped, then two more, and the bytes between are copied.
    texts.cells.Append(start.first(start.size() - SkipCells(start, cols.Count()).size()));
    texts.rowElements.Append(entry.rowElements.View());
}

// Whether the entry lies before the cell (-1), holds it (0) or lies behind it (1).
int CompareIdx(const SRowData& entry, LONG row, LONG col)
{
    if (entry.row != row)
        return entry.row < row ? -1 : 1;
    return entry.cols.last < col ? -1 : entry.cols.first > col ? 1 : 0;
}

bool IsNewer(const SRowData* entry, const SRowData* other)
{
    return entry->stamp > other->stamp;
}

} // namespace

void RowCache::AllocRowData(std::size_t entries)
{
    if (entries == m_entries.size())
        return;
    FreeRowData();
    m_entries = std::vector<SRowData>(entries);
    for (SRowData& entry : m_entries) {
        // Stamps fall from front to back, as AccessCache's search needs: four entries on a counter
        // of 0 get 4, 3, 2, 1, and the first access gets 5.
        entry.stamp = m_accessCounter + entries - m_recency.size();
        m_recency.push_back(&entry);
    }
    m_accessCounter += entries;
}

void RowCache::FreeRowData()
{
    m_index.clear();
    m_recency.clear();
    m_entries.clear();
}

RowCache::Index::const_iterator RowCache::FindCacheIdx(LONG row, LONG col) const
{
    return std::partition_point(
        m_index.begin(), m_index.end(), [=](const SRowData* entry) { return CompareIdx(*entry, row, col) < 0; });
}

SRowData* RowCache::FindCache(LONG row, LONG col) const
{
    const auto found = FindCacheIdx(row, col);
    return found != m_index.end() && CompareIdx(**found, row, col) == 0 ? *found : nullptr;
}

void RowCache::AccessCache(SRowData& entry)
{
    // The entry is found by its old stamp, so the new one may be set only after the move. Those in
    // front of it shift back by one.
    const auto place = std::lower_bound(m_recency.begin(), m_recency.end(), &entry, IsNewer);
    std::move_backward(m_recency.begin(), place, place + 1);
    m_recency.front() = &entry;
    entry.stamp = ++m_accessCounter;
}

LONG RowCache::CopyRowData(const SRowData& entry, Range cols, RowTexts& texts)
{
    AppendCells(texts, entry, cols);
    // When the entry covers the whole request this is cols.last + 1, which leaves the caller an
    // empty range. Asked for 2 to 9, an entry that ends at 5 gives 6.
    return std::min(cols.last, entry.cols.last) + 1;
}

void RowCache::Store(LONG row, Range cols, const RowTexts& texts)
{
    // Looking one column further on both sides also catches entries that merely touch. With 0 to 3
    // and 7 to 9 held, storing 4 to 6 finds both and leaves a single entry for 0 to 9.
    const auto first = FindCacheIdx(row, cols.first - 1);
    const auto end = std::find_if(
        first, m_index.cend(), [=](const SRowData* entry) { return CompareIdx(*entry, row, cols.last + 1) > 0; });

    m_joined.Clear();
    if (first != end)
        AppendCells(m_joined, **first, {0, cols.first - 1});
    m_joined.cells.Append(texts.cells.View());
    m_joined.rowElements.Append(texts.rowElements.View());
    if (first != end) {
        const SRowData& last = **std::prev(end);
        AppendCells(m_joined, last, {cols.last + 1, last.cols.last});
        cols = {std::min(cols.first, (*first)->cols.first), std::max(cols.last, last.cols.last)};
    }

    // Fetched before the erase, which invalidates the iterators. Reusing a joined entry spares the
    // oldest one, which may still hold another row.
    SRowData* neighbour = first != end ? *first : nullptr;
    ClearCache(first, end);
    SRowData& entry = neighbour ? *neighbour : TakeOldest();
    entry.cells.Swap(m_joined.cells);
    entry.rowElements.Swap(m_joined.rowElements);
    MakeNewCache(row, cols, entry);
}

SRowData& RowCache::TakeOldest()
{
    SRowData& entry = *m_recency.back();
    if (entry.row != OVL_NONE) {
        // It must leave the index while its row and columns are still the old ones, by which it is
        // found.
        const auto place = FindCacheIdx(entry.row, entry.cols.first);
        ClearCache(place, place + 1);
    }
    return entry;
}

void RowCache::MakeNewCache(LONG row, Range cols, SRowData& entry)
{
    entry.row = row;
    entry.cols = cols;
    entry.requests = 0;
    m_index.insert(FindCacheIdx(row, cols.first), &entry);
    AccessCache(entry);
}

void RowCache::ClearCache(Range rows)
{
    if (IsRowBuffer())
        ClearCache(m_index.begin(), m_index.end());
    else if (!rows.IsEmpty())
        ClearCache(FindCacheIdx(rows.first, 0), FindCacheIdx(rows.last, kMaxExtent));
}

void RowCache::ClearCache(Index::const_iterator first, Index::const_iterator end)
{
    std::for_each(first, end, [](SRowData* entry) { entry->row = OVL_NONE; });
    m_index.erase(first, end);
}

bool RowCache::TestList() const
{
    const auto misplaced =
        std::adjacent_find(m_index.begin(), m_index.end(), [](const SRowData* entry, const SRowData* next) {
            // Neighbours need a gap of at least one column: 4 to 6 right after 0 to 3 fails, since
            // Store would have joined them.
            return CompareIdx(*entry, next->row, next->cols.first - 1) >= 0;
        });
    const auto inUse =
        std::count_if(m_entries.begin(), m_entries.end(), [](const SRowData& entry) { return entry.row != OVL_NONE; });
    return misplaced == m_index.end() && inUse == std::ssize(m_index)
        && std::is_sorted(m_recency.begin(), m_recency.end(), IsNewer);
}

void RowCache::CheckPointers()
{
    m_shadowPointers = {m_entries.data(), m_recency.data(), m_index.data(), m_joined.cells.data};
}

} // namespace ovlist
