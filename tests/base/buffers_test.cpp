/*
 * Checks the growing containers and code page text functions by comparing their results with plain
 * strings and fixed values. TextOf and KeysOf copy a container's contents into standard types, so
 * whole states can be compared after an edit. Much of it concerns sources that lie inside the
 * container being changed, and lengths beyond 65535.
 */
#include "base/containers/word.h"
#include "base/memory/allocator.h"
#include "base/text/string.h"
#include "base/text/text_functions.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using testing::ElementsAre;

std::string TextOf(const CMem& buffer)
{
    return std::string(platform::AsText(buffer.Bytes()));
}

std::vector<std::string> KeysOf(const CWord& table)
{
    std::vector<std::string> keys;
    for (ULONG position = 0; position < table.Count(); ++position)
        keys.emplace_back(platform::AsText({table.GetKey(position), table.GetLen(position)}));
    return keys;
}

// The inserted piece is read from the buffer itself, so Insert must still find its source after
// the storage has moved or the tail has shifted. The string model takes a copy of the piece first
// and is therefore unaffected.
TEST(Mem, AgreesWithAStringUnderRandomEditsFromItself)
{
    std::mt19937 random(1);
    CMem buffer;
    std::string model = "abcdefghijklmnopqrstuvwxyz";
    buffer.Add(model.data(), model.size());
    for (int step = 0; step < 500; ++step) {
        auto offset = static_cast<ULONG>(random() % (model.size() + 1));
        // Deleting only behind offset 20 keeps at least 21 characters, so the modulo by
        // model.size() below never divides by zero.
        if (step % 3 == 2 && offset > 20) {
            std::size_t count = random() % 600;
            // The count may reach past the end and is then cut. Delete returns the size that
            // remains, as erase returns the model itself.
            EXPECT_EQ(buffer.Delete(offset, count), model.erase(offset, count).size());
        } else {
            std::size_t from = random() % model.size();
            std::string piece = model.substr(from, random() % 400);
            EXPECT_EQ(buffer.Insert(offset, buffer.Data() + from, piece.size()), offset + piece.size());
            model.insert(offset, piece);
        }
        ASSERT_EQ(TextOf(buffer), model);
    }
}

TEST(Mem, OffsetsBeyondTheEndAppendOrDoNothing)
{
    CMem buffer;
    buffer.Add("ab", 2);
    // Inside the text Insert returns the offset behind the piece. Beyond the end it appends and
    // returns where the piece begins, here 2.
    EXPECT_EQ(buffer.Insert(9, "c", 1), 2u);
    EXPECT_EQ(buffer.Delete(9, 1), 0u);
    CMem copy = buffer;
    EXPECT_EQ(TextOf(copy), "abc");
    EXPECT_EQ(copy, buffer);
    EXPECT_EQ(copy.Add(nullptr, 10), 3u);
    EXPECT_NE(copy, buffer);
}

TEST(Mem, GrowsInPagesAndThenInLargeSteps)
{
    // One byte more than the length is reserved: 4095 fits a page of 4096, while 4096 already
    // needs 8192. From 0xF5000 on, AddSize reserves 409600 bytes at once.
    for (auto [length, capacity] :
        {std::pair{4095u, 4096u}, {4096, 8192}, {0xF4FFF, 0xF5000}, {0xF5000, 0xF5000 + 409600}}) {
        CMem buffer;
        buffer.AddSize(length);
        EXPECT_EQ(buffer.Capacity(), capacity);
    }
    CMem buffer;
    buffer.SetSize(0xF5000);
    buffer.SetSize(1);
    // SetSize rounds to a page even at this size, and shrinking to one byte gives no memory back.
    EXPECT_EQ(buffer.Capacity(), 0xF6000u);
}

// The adding calls return the offset at which the new text starts, not the new length.
TEST(String, StaysOneTerminatedTextWhileItGrows)
{
    CString text;
    EXPECT_STREQ(text.Text(), "");
    EXPECT_EQ(text.AddF("%s", "abc"), 0u);
    EXPECT_EQ(text.AddF("%d", 12), 3u);
    EXPECT_EQ(text.Add("xyz", 2), 5u);
    // The two bytes are '!' and a zero. The next text still starts at 8, so the added zero serves
    // as the terminator and does not split the text.
    EXPECT_EQ(text.Add("!", 2), 7u);
    EXPECT_EQ(text.AddUntil("key=value", ":="), 8u);
    // Without one of the end characters nothing is added.
    EXPECT_EQ(text.AddUntil("nothing", "="), 0u);
    EXPECT_EQ(TextOf(text), std::string("abc12xy!key", 12));

    EXPECT_STREQ(CString("100%d").Text(), "100%d");
    EXPECT_STREQ(CString::Join(nullptr, "second").Text(), "second");
}

TEST(String, TakesLongConversionsAndItsOwnText)
{
    // 1e100 has 101 digits before the point, and the point and six decimals make 108.
    CString text("%f%.5000d", 1e100, 1);
    EXPECT_EQ(text.View().size(), 108u + 5000u);

    std::string before = text.Text();
    // Assigning, formatting and adding the text to itself must read the old text before releasing
    // it. The last two calls double it, giving four copies.
    const CString& same = text;
    text = same;
    text.SetF("%s", text.Text());
    text.AddF("%s", text.Text());
    text.Add(text.View());
    EXPECT_EQ(text.View(), before + before + before + before);
}

TEST(Word, SortsKeysOrKeepsTheirOrder)
{
    CWord table;
    EXPECT_FALSE(table.Search("a", 1));
    // The first character is the key and the second the attached byte, which tells the two "b"
    // entries apart.
    for (const char* record : {"b1", "a2", "c3", "b4"})
        table.Add(record, 1, 1);
    EXPECT_THAT(KeysOf(table), ElementsAre("a", "b", "b", "c"));
    EXPECT_TRUE(table.Search("b", 1));
    // Among equal keys the search ends at the one added later.
    EXPECT_EQ(table.AttachedAs<char>(table.LastPosition()), '4');
    EXPECT_FALSE(table.Search("bb", 2));
    // After a failed search LastPosition is where the key would belong: "bb" lies between "b" at 2
    // and "c" at 3.
    EXPECT_EQ(table.LastPosition(), 3u);
    EXPECT_EQ(table.CompareAt("c", 1, 3), 0);
    EXPECT_EQ(table.CompareAt("a", 1, 3), -1);
    EXPECT_EQ(table.GetKey(4), nullptr);

    table.SetAppend(true);
    EXPECT_EQ(table.Add("A", 1, 0), 4u);
}

TEST(Word, ComparesIntegersAndLimitedKeys)
{
    CWord numbers;
    numbers.SetKeySize(CWord::kIntegerKeys);
    // Compared byte by byte, -1 would sort behind 1, so this order shows a signed comparison.
    for (LONG key : {1, INT32_MAX, -1, INT32_MIN})
        numbers.Add(&key, sizeof key, 0);
    EXPECT_THAT(
        (std::array{numbers.KeyAs<LONG>(0), numbers.KeyAs<LONG>(1), numbers.KeyAs<LONG>(2), numbers.KeyAs<LONG>(3)}),
        ElementsAre(INT32_MIN, -1, 1, INT32_MAX));

    CWord limited;
    limited.SetCompareLimit(2);
    // The limit ends the comparison of characters after two, but different lengths still decide.
    EXPECT_EQ(limited.Compare("abc", 3, "abx", 3), 0);
    EXPECT_LT(limited.Compare("abc", 3, "abcd", 4), 0);
    EXPECT_GT(limited.Compare("\xE0", 1, "a", 1), 0);
}

TEST(Word, LongEntriesSurviveRemovalCompactionAndCopying)
{
    std::string longKey(70000, 'k');
    CWord table;
    table.Add("z", 1, 0);
    table.Add("gone", 3, 1);
    table.Add(longKey.data(), 70000, longKey.data(), 66000);
    EXPECT_EQ(table.Remove(0), 2u);
    // The removed entry held three key bytes and one attached byte.
    EXPECT_EQ(table.Waste(), 4u);
    table.Compact();
    // Compacting also puts the entries into key order: "z" was added first but now lies behind the
    // 70000 + 66000 bytes of the long entry.
    EXPECT_EQ(table.GetOffset(1), 136000u);

    CWord copy = table;
    // Detach hands the block to the caller and leaves the table empty. The copy has its own data.
    RyPointer<BYTE> data(table.Detach());
    EXPECT_EQ(data.get()[136000], 'z');
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_THAT(KeysOf(copy), ElementsAre(longKey, "z"));
}

TEST(TextFunctions, CompareUpToEndCharacters)
{
    EXPECT_EQ(RyStrCmp("abc", 0, "ABC", 0, false), 0);
    EXPECT_EQ(RyStrCmp("abc", 0, "ABC", 0, true), 'a' - 'A');
    EXPECT_EQ(RyStrCmp("bär"_cp850, 0, "BÄR"_cp850, 0, false), 0);
    // Bytes are compared unsigned, otherwise an umlaut would come before "z".
    EXPECT_GT(RyStrCmp("ä"_cp850, 0, "z", 0, true), 0);
    EXPECT_EQ(RyStrCmp("abc;x", ';', "abc", 0, true), 0);
    // Each text has its own end character, so the second ends at the blank and the first is
    // longer.
    EXPECT_EQ(RyStrCmp("abcd", 0, "abc d", ' ', true), 1);
    EXPECT_EQ(RyStrCmp("", 0, "a", 0, true), -1);
}

TEST(TextFunctions, CopyAndMapWithinBounds)
{
    char buffer[4];
    EXPECT_EQ(RyCopyString(buffer, sizeof buffer, "0123456789", 10), 3u);
    EXPECT_STREQ(buffer, "012");
    // Unlike RyCopyString, RyStrCpy counts the terminating zero.
    EXPECT_EQ(RyStrCpy(buffer, "ab"), 3u);

    std::string text(70000, *"ü"_cp850);
    EXPECT_EQ(RyMapCase(text.data(), text.size()), NO_ERROR);
    EXPECT_EQ(text, std::string(70000, *"Ü"_cp850));
}

} // namespace
