/*
 * Replays the notifications of a CRegion into a plain grid and compares that with the set, so a
 * missing, doubled or misplaced notice shows up. RegionTest is the owner which the set asks for
 * its size and mode and to which it reports. A random walk applies the same steps to another grid,
 * the model, as a third opinion. Further tests pin down joining, splitting, clipping and changes
 * made during a notification, and two sorted lists are checked at the end.
 */
#include "ovlist/containers/region.h"

#include <gmock/gmock.h>

#include <functional>
#include <random>

using namespace ovlist;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr LONG kColumns = 6;

using Grid = std::vector<std::array<bool, kColumns>>;

// Returns how many cells changed.
int Paint(Grid& grid, const SRegion& range, bool value)
{
    // Rows beyond the grid are skipped, so a range may end past the last one; rowFrom must not be
    // negative.
    int changed = 0;
    for (LONG row = range.rowFrom; row <= range.rowTo && row < std::ssize(grid); ++row) {
        for (LONG col = 0; col < kColumns; ++col) {
            if (ColumnsOf(range).Contains(col))
                changed += std::exchange(grid[row][col], value) != value;
        }
    }
    return changed;
}

class RegionTest : public testing::Test, public CRegion::Owner {
protected:
    LONG RowCount() const override { return static_cast<LONG>(m_replayed.size()); }
    LONG ColumnCount() const override { return kColumns; }
    bool IsCellMode() const override { return m_cellMode; }
    void InvalidateRegion(const SRegion* range) override { m_repainted.push_back(*range); }

    MRESULT Notify(USHORT, MPARAM mp2) override
    {
        const auto& change = *PointerFromMp<SOVListChange>(mp2);
        const int cells = RowsOf(change).Count() * ColumnsOf(change).Within({0, kColumns - 1}).Count();
        EXPECT_GT(cells, 0);
        // Paint counts changed cells, so a notice that covers even one cell already in the told
        // state fails here.
        EXPECT_EQ(Paint(m_replayed, change, change.state != 0), cells) << "told of cells that did not change";
        m_told.push_back(change);
        // Taken out before the call, because the reaction causes notices of its own and would
        // otherwise run again for them.
        if (const std::function<void()> reaction = std::exchange(m_reaction, {}))
            reaction();
        return 0;
    }

    std::vector<SRegion> Ranges() const
    {
        std::vector<SRegion> ranges;
        while (const SRegion* range = m_set.Get(static_cast<ULONG>(ranges.size())))
            ranges.push_back(*range);
        return ranges;
    }

    Grid Cells() const
    {
        Grid grid(m_replayed.size());
        for (LONG row = 0; row < RowCount(); ++row) {
            for (LONG col = 0; col < kColumns; ++col)
                grid[row][col] = m_set.Find(row, col);
        }
        return grid;
    }

    void CompareWithPlainGrid();

    bool m_cellMode = false;
    Grid m_replayed{30};
    std::vector<SRegion> m_repainted;
    std::vector<SOVListChange> m_told;
    std::function<void()> m_reaction;
    // Declared last, so that the members its callbacks use exist before it and outlive it.
    CRegion m_set{*this, OVLK_SELECTION};
};

void RegionTest::CompareWithPlainGrid()
{
    std::mt19937 random(1);
    auto below = [&](LONG limit) { return static_cast<LONG>(random() % limit); };
    Grid model = m_replayed;
    for (int step = 0; step < 3000; ++step) {
        const LONG row = below(RowCount());
        const LONG col = below(kColumns);
        // Up to seven rows may hang over the end. One time in four the range has all columns,
        // otherwise those from col to 5 at most.
        const SRegion range{row, row + below(8), col, below(4) ? col + below(kColumns - col) : OVL_ALL};
        if (const LONG action = below(10); action < 8) {
            const bool on = action < 4;
            const bool changes = Paint(model, m_cellMode ? range : SRegion{range.rowFrom, range.rowTo}, on) > 0;
            ASSERT_EQ(on ? m_set.Insert(range, 0) : m_set.Delete(range, 0), changes) << step;
        } else {
            // Keeps the number of rows between 27 and 32: below 30, one to three are added;
            // otherwise as many go, but no more than there are from row on.
            const LONG delta = RowCount() < 30 ? 1 + below(3) : -std::min(1 + below(3), RowCount() - row);
            // Comes before the grids change, so the set still sees the old number of rows while it
            // moves its ranges.
            m_set.Move(row, delta);
            for (Grid* grid : {&model, &m_replayed}) {
                // Depending on the sign of delta, one of the two calls has nothing to do. Inserted
                // rows start empty.
                grid->insert(grid->begin() + row, std::max(delta, 0), {});
                grid->erase(grid->begin() + row, grid->begin() + row + std::max(-delta, 0));
            }
        }
        ASSERT_EQ(Cells(), model) << step;
        ASSERT_EQ(m_replayed, model) << step;
        ASSERT_EQ(m_set.CountRows(),
            std::count_if(model.begin(), model.end(), [](auto cells) { return cells != Grid::value_type(); }));
    }
}

TEST_F(RegionTest, RowsAgreeWithAPlainGrid)
{
    CompareWithPlainGrid();
}

TEST_F(RegionTest, CellsAgreeWithAPlainGrid)
{
    m_cellMode = true;
    CompareWithPlainGrid();
}

TEST_F(RegionTest, JoinsAndSplitsRangesAndTellsOnlyTheDifference)
{
    m_set.Insert({5, 9}, 0);
    // Rows 8 and 9 are selected already, so the notice covers just 10 to 12.
    m_set.Insert({8, 12}, OVLO_MOUSE);
    EXPECT_THAT(Ranges(), ElementsAre(SRegion{5, 12}));
    EXPECT_EQ(m_told.back(), (SOVListChange{{10, 12}, OVLO_MOUSE | OVLK_SELECTION, OVLK_SELECTION}));

    m_told.clear();
    m_repainted.clear();
    m_set.Delete({7, 8}, 0);
    EXPECT_THAT(Ranges(), ElementsAre(SRegion{5, 6}, SRegion{9, 12}));
    EXPECT_THAT(m_told, ElementsAre(SOVListChange{{7, 8}, OVLK_SELECTION, 0}));
    EXPECT_THAT(m_repainted, ElementsAre(SRegion{7, 8}));
    EXPECT_EQ(*m_set.FindOrFollowing(7, 0), (SRegion{9, 12}));
}

TEST_F(RegionTest, StoresNothingOutsideTheRows)
{
    EXPECT_FALSE(m_set.Insert({-1, -1}, 0));
    EXPECT_FALSE(m_set.Insert({30, 40}, 0));
    EXPECT_THAT(m_told, IsEmpty());
    // Rows 0 to 29 exist, so the part from 30 on is cut off.
    m_set.Insert({28, 40}, 0);
    EXPECT_THAT(Ranges(), ElementsAre(SRegion{28, 29}));
}

TEST_F(RegionTest, ChangesMadeWhileBeingToldAreToldInOrder)
{
    m_set.Insert({3, 3}, 0);
    m_reaction = [this] {
        m_set.Clear(0);
        m_set.Insert({5, 5}, 0);
    };
    // Row 3 is selected already, so rows 1 to 2 and 4 to 6 need separate notices. The reaction
    // changes the set during the first of them, and the replayed grid must still end up equal to
    // the set.
    m_set.Insert({1, 6}, 0);
    EXPECT_THAT(Ranges(), ElementsAre(SRegion{5, 5}));
    EXPECT_EQ(m_replayed, Cells());
}

TEST(SortLists, FontsByNameAndIdsAsASet)
{
    CFontList fonts;
    for (LONG id = 1; id <= 100; ++id)
        fonts.Insert({.lcid = id, .name = std::to_string(id % 50) + ".Helv"});
    // Id 57 has the same name, and the one inserted first is found.
    EXPECT_EQ(fonts.Find("7.Helv")->lcid, 7);
    EXPECT_EQ(fonts.Find("7.Hel"), nullptr);
    fonts.Clear();
    EXPECT_EQ(fonts.Find("7.Helv"), nullptr);

    CSetIDList ids;
    EXPECT_TRUE(ids.Insert(256) && ids.Insert(1) && !ids.Insert(256));
    EXPECT_TRUE(ids.Del(1) && !ids.Find(1) && ids.Find(256));
}

} // namespace
