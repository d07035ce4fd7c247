/*
 * Checks CRySortList against plain vectors that hold what the list should hold. NumberList turns
 * the abstract list into one of ints: it orders them, exports them block by block into a vector
 * and can make an allocation fail on demand. The tests change the list through the public calls,
 * then compare positions, contents and the list's own CmpCounts. Blocks filling, emptying and
 * being copied is where index bookkeeping can go wrong, so sizes are chosen to hit those edges.
 */
#include "base/containers/sort_list.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace {

using Duplicates = CRySortList::Duplicates;

class NumberList : public CRySortList {
public:
    explicit NumberList(Duplicates duplicates = Duplicates::Refused, ULONG blockSize = kBaseBlockSize)
        : CRySortList(sizeof(int), duplicates, blockSize)
    {
    }

    // The number serves as both search key and stored element, so Compare can read either side as
    // an int.
    bool Add(int number) { return Insert(&number, 0, &number); }

    std::vector<int> Exported()
    {
        std::vector<int> numbers;
        // The vector's address travels through the list as a plain word and comes back in
        // ExportBlock, which appends one block's ints per call.
        ExportData(reinterpret_cast<UWORD>(&numbers));
        return numbers;
    }

    int allocationsLeft = INT32_MAX;

protected:
    // Counts down per request and returns null once the budget is spent, which makes the nth
    // allocation fail predictably.
    void* AllocMem(std::size_t size) override { return allocationsLeft-- > 0 ? CRySortList::AllocMem(size) : nullptr; }

    int Compare(const void* key, UWORD, const void* element) const override
    {
        // The difference gives the order's sign; it cannot overflow for the small numbers used
        // here, -1 to 9999.
        return *static_cast<const int*>(key) - *static_cast<const int*>(element);
    }

    void ExportBlock(const void* data, ULONG size, UWORD numbers) override
    {
        std::copy_n(static_cast<const int*>(data), size / sizeof(int),
            std::back_inserter(*reinterpret_cast<std::vector<int>*>(numbers)));
    }

    ULONG SetBlockMem(CSortListMem& buffer, UWORD used) override { return buffer.Used() == used ? buffer.Used() : 0; }
};

class SortListModel : public testing::TestWithParam<Duplicates> { };
INSTANTIATE_TEST_SUITE_P(Both, SortListModel, testing::Values(Duplicates::Refused, Duplicates::Allowed));

TEST_P(SortListModel, AgreesWithASortedVectorWhileGrowingAndShrinking)
{
    std::mt19937 random(2);
    // Four ints per block make splits and removals of blocks frequent.
    NumberList list(GetParam(), 4 * sizeof(int));
    std::vector<int> model;
    for (int step = 0; step < 6000; ++step) {
        int key = static_cast<int>(random() % 200);
        auto [first, last] = std::equal_range(model.begin(), model.end(), key);
        bool present = first != last;
        ULONG index = 0;
        ASSERT_EQ(list.FindFirst(&key, 0, &index), present);
        // For an absent key the index must be the insertion point, which is where equal_range puts
        // first.
        ASSERT_EQ(index, first - model.begin());
        CRySortList::Cursor cursor;
        ASSERT_EQ(list.FindLast(&key, 0, &cursor), present);
        // With the key present this is its last duplicate, one before last; without it, the
        // insertion point again.
        ASSERT_EQ(list.Cur2Idx(cursor), last - model.begin() - present);

        // Mostly inserts for 2000 steps, then mostly deletions, so the list grows and shrinks.
        if (random() % 10 < (step < 2000 ? 8u : 1u)) {
            bool accepted = !present || GetParam() == Duplicates::Allowed;
            ASSERT_EQ(list.Add(key), accepted);
            model.insert(first, accepted ? 1 : 0, key);
        } else if (step % 2 && index < model.size()) {
            ASSERT_EQ(list.At<int>(index), *first);
            ASSERT_TRUE(list.Del(index));
            model.erase(first);
        } else {
            ASSERT_EQ(list.Del(&key, 0), present);
            model.erase(first, first + present);
        }
        ASSERT_EQ(list.Get(list.Count()), nullptr);
    }
    EXPECT_EQ(list.Exported(), model);
    EXPECT_TRUE(list.CmpCounts());
}

TEST(SortList, IndicesStayRightAfterTheFirstBlockIsRemoved)
{
    NumberList list;
    for (int number = 0; number < 10000; ++number)
        list.Add(number);
    EXPECT_EQ(list.FindBlock(1023), 0u);
    EXPECT_EQ(list.FindBlock(1024), 1u);
    CRySortList::Edge edge{};
    int lastOfSecondBlock = 2047;
    EXPECT_EQ(list.FindBlock(&lastOfSecondBlock, 0, &edge), 1u);
    EXPECT_EQ(edge, CRySortList::Edge::Last);

    for (int number = 0; number < 1024; ++number)
        list.Del(&number, 0);
    for (ULONG index = 0; index < list.Count(); ++index)
        ASSERT_EQ(list.At<ULONG>(index), index + 1024);
}

TEST(SortList, ImportsAndCopiesWholeBlocks)
{
    std::vector<int> numbers(5000);
    std::iota(numbers.begin(), numbers.end(), 0);
    NumberList copy;
    copy.Add(-1);
    {
        NumberList list;
        list.Import(numbers.data(), 5000);
        copy = list;
    }
    EXPECT_EQ(copy.Exported(), numbers);
    EXPECT_EQ(copy.At<int>(4999u), 4999);
    // 5000 ints fill four blocks of 1024 and leave 904 in the last; SetBlockMem accepts just that
    // exact size.
    EXPECT_EQ(copy.SetMem(904 * sizeof(int)), 904 * sizeof(int));
    EXPECT_EQ(copy.SetMem(1), 0u);
}

TEST(SortList, AFailedAllocationThrowsAndKeepsTheList)
{
    for (int allowed = 0; allowed < 8; ++allowed) {
        NumberList list;
        list.allocationsLeft = allowed;
        std::vector<int> added;
        auto fill = [&] {
            for (int number = 0; list.Add(number); ++number)
                added.push_back(number);
        };
        EXPECT_THROW(fill(), ULONG);
        // A number enters added after its Add has returned, so the one that failed must be absent
        // from the list.
        EXPECT_EQ(list.Exported(), added);
        EXPECT_TRUE(list.CmpCounts());
    }
}

} // namespace
