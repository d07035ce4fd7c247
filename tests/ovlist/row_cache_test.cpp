/*
 * Checks the cache of compiled rows against a plain map and checks which row it gives up when
 * full. Store() compiles markup and hands over the cells as one range of columns; TextAt() copies
 * a single cell out again and turns it back into text.
 */
#include "ovlist/data/row_cache.h"
#include "ovlist/markup/compiler.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace ovlist;

namespace {

void Store(RowCache& cache, LONG row, LONG firstCol, const std::string& markup)
{
    RowTexts texts;
    const LONG count = CompileText(markup, {}, 99, texts.cells, &texts.rowElements);
    cache.Store(row, {firstCol, firstCol + count - 1}, texts);
}

std::optional<std::string> TextAt(const RowCache& cache, LONG row, LONG col)
{
    // A missing entry gives an empty optional, which stays distinct from a cell that holds an
    // empty text.
    const SRowData* entry = cache.FindCache(row, col);
    if (!entry)
        return {};
    RowTexts texts;
    RowCache::CopyRowData(*entry, {col, col}, texts);
    platform::ByteView stream = texts.cells.View();
    return CopyText(TakeCell(stream));
}

// Tabs and tags take several times their size once they are compiled, which a merge must have room for.
TEST(RowCache, AgreesWithAPlainMapWhileRangesMerge)
{
    constexpr LONG kRows = 4;
    constexpr LONG kColumns = 12;
    std::mt19937 random(2);
    auto below = [&](LONG limit) { return static_cast<LONG>(random() % limit); };
    RowCache cache;
    cache.AllocRowData(kRows * kColumns * 8);
    std::map<std::pair<LONG, LONG>, std::optional<std::string>> model;

    for (int step = 0; step < 500; ++step) {
        const LONG row = below(kRows);
        if (below(6) == 0) {
            cache.ClearCache({row, row + 1});
            // Removes the keys of two rows, from {row, 0} up to but without {row + 2, 0}.
            model.erase(model.lower_bound({row, 0}), model.lower_bound({row + 2, 0}));
            continue;
        }
        const LONG firstCol = below(kColumns - 2);
        std::string markup;
        for (LONG col = firstCol, last = firstCol + below(3); col <= last; ++col) {
            for (LONG tags = below(80); tags > 0; --tags)
                markup += "!X";
            // Step and column make each text unique, 1205 for step 12 and column 5, so stale data
            // is noticed. The separator behind the last cell opens no further one.
            markup += *(model[{row, col}] = std::to_string(step * 100 + col)) + "!T";
        }
        Store(cache, row, firstCol, markup);
        ASSERT_TRUE(cache.TestList()) << step;
        // For a cell the model lacks, operator[] adds an empty optional, which equals what TextAt
        // gives for a missing entry.
        for (LONG cell = 0; cell < kRows * kColumns; ++cell)
            ASSERT_EQ(TextAt(cache, cell / kColumns, cell % kColumns), (model[{cell / kColumns, cell % kColumns}]))
                << step;
    }
}

TEST(RowCache, ReplacesTheRowThatWasUsedLongestAgo)
{
    RowCache cache;
    cache.AllocRowData(RowCache::kEntries);
    for (LONG row = 0; row < LONG{RowCache::kEntries}; ++row)
        Store(cache, row, 0, "x");
    // Row 0 was stored first but now counts as just used, so row 1 has to make room for row 9999.
    cache.AccessCache(*cache.FindCache(0, 0));
    Store(cache, 9999, 0, "x");
    EXPECT_TRUE(cache.FindCache(0, 0) && !cache.FindCache(1, 0) && cache.FindCache(2, 0) && cache.TestList());
}

} // namespace
