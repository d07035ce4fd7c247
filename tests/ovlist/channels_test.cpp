/*
 * Checks the order in which the request queue hands out its entries, and that the ring buffer
 * keeps its bytes in order, both in one thread and between two.
 */
#include "ovlist/data/request_queue.h"
#include "ovlist/data/ring_buffer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(GetQueue, HandsOutPaintingFirstAndFromTheTopWithoutRepeats)
{
    CGetQueue queue;
    queue.Insert({.idx = 3, .row = 1, .flags = OVLD_SHOWTEXT}, 0);
    queue.Insert({.idx = 9, .row = 5, .flags = OVLD_PAINT}, 0);
    EXPECT_EQ(queue.Insert({.idx = 1, .row = 4, .flags = OVLD_PAINT}, 0), CGetQueue::Outcome::Added);
    // Row 5 is queued already, so idx 2 takes the place of idx 9, which does not come out again.
    EXPECT_EQ(queue.Insert({.idx = 2, .row = 5, .flags = OVLD_PAINT}, 0), CGetQueue::Outcome::Renewed);
    queue.Insert({}, 0);
    for (ULONG idx = 0; idx < 4; ++idx)
        EXPECT_EQ(queue.GetLast(0)->idx, idx);
    EXPECT_FALSE(queue.GetLast(0));
    EXPECT_FALSE(queue.GetLast(1));
}

TEST(RingBuffer, WrapsSkipsAndKeepsItsContentsWhenResized)
{
    CBuffer buffer;
    buffer.SetSize(8);
    EXPECT_EQ(buffer.Write("abcdef", 6, 0), 6U);
    EXPECT_EQ(buffer.Read(nullptr, 4, 0), 4U);
    // Skipping four bytes left "ef" and room for six of these eight. Shrinking to 7 then drops the
    // newest byte, the l.
    EXPECT_EQ(buffer.Write("ghijklmn", 8, 1), 6U);
    buffer.SetSize(7);
    char text[10] = {};
    EXPECT_EQ(buffer.Read(text, 9, 1), 7U);
    EXPECT_STREQ(text, "efghijk");
}

TEST(RingBuffer, LosesNothingBetweenTwoThreads)
{
    constexpr ULONG kRecords = 5000;
    CBuffer buffer;
    // 22 bytes hold no whole number of records, so some are split across the end of the ring.
    buffer.SetSize(22);
    std::jthread writer([&] {
        for (ULONG record = 0; record < kRecords; ++record)
            buffer.Write(&record, sizeof record, SEM_INDEFINITE_WAIT);
    });
    ULONG wrong = 0;
    for (ULONG expected = 0, record = 0; expected < kRecords; ++expected)
        wrong += buffer.Read(&record, sizeof record, SEM_INDEFINITE_WAIT) != sizeof record || record != expected;
    EXPECT_EQ(wrong, 0U);
}

} // namespace
