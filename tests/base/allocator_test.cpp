#include "base/memory/allocator.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "tests/support/command_line.h"
#include "tests/support/scratch_directory.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

char* Allocate(std::size_t size, void* old = nullptr)
{
    return static_cast<char*>(RyMalloc(old, size));
}

class Allocator : public testing::TestWithParam<bool> {
protected:
    Allocator() { RySetMemDebug(GetParam()); }
    ~Allocator() override { RySetMemDebug(false); }

    static std::string Report(const char* name) { return platform::ToUtf8(test::ReadFile(name)); }

    test::ScratchDirectory m_scratch;
};
class DebugAllocator : public Allocator { };

INSTANTIATE_TEST_SUITE_P(BothModes, Allocator, testing::Bool());

TEST_P(Allocator, AllocatesResizesAndFrees)
{
    EXPECT_EQ(RyMalloc(nullptr, 0), nullptr);
    char* block = Allocate(6, reinterpret_cast<void*>(5));
    std::strcpy(block, "hello");
    block = Allocate(100'000, block);
    EXPECT_STREQ(block, "hello");
    EXPECT_GE(RyIfMem(block), 100'000u);
    block = Allocate(3, block);
    EXPECT_EQ(std::string(block, 3), "hel");
    EXPECT_EQ(RyMalloc(block, 0), nullptr);

    void* small = reinterpret_cast<void*>(16);
    EXPECT_EQ(RyIfMem(small), 0u);
    RyFree(&small);
    EXPECT_EQ(small, nullptr);
    RyClearDebugMem();
    EXPECT_TRUE(std::filesystem::is_empty(m_scratch.Path()));
}

TEST_P(Allocator, NeverReleasesWhatIsNotALiveBlock)
{
    auto foreign = std::make_unique<int>(7);
    char* stale = Allocate(10);
    RyMalloc(stale, 0);
    for (void* pointer : {static_cast<void*>(stale), static_cast<void*>(foreign.get())}) {
        RyFree(&pointer);
        EXPECT_EQ(pointer == nullptr, RyQueryMemDebug());
    }
    EXPECT_EQ(*foreign, 7);
    if (RyQueryMemDebug()) {
        EXPECT_THAT(Report("QueryMem.dbg"), HasSubstr("Fehlercode zurück: RC = 487\n"));
        EXPECT_THAT(Report("QueryMem.dbg"), HasSubstr("mit 4294967295 Bytes überschrieben, erster Offset = -16"));
    }
}

INSTANTIATE_TEST_SUITE_P(DebugMode, DebugAllocator, testing::Values(true));

TEST_P(DebugAllocator, ABlockMovesOnlyWhenItsPageCountChanges)
{
    char* block = Allocate(10);
    EXPECT_EQ(Allocate(4080, block), block);
    EXPECT_EQ(std::string(block, 4080), std::string(4080, '\xFF'));
    char* moved = Allocate(4081, block);
    EXPECT_NE(moved, block);
    EXPECT_EQ(RyQueryMem(moved, "test"), 4081u);
    RyFree(&moved);
}

TEST_P(DebugAllocator, AnOverrunIsReportedOnFree)
{
    const test::ScopedCommandLine commandLine("program", "");
    char* block = Allocate(5);
    UWORD address = ToWord(block);
    std::memcpy(block, "abc\nd", 5);
    block[5] = block[5] == 'X' ? 'Y' : 'X';
    char overrun = block[5];
    RyFree(&block);

    EXPECT_THAT(Report("QueryMem.dbg"),
        testing::EndsWith(
            RyFormat("Programm program:\nBei '_RyFreeDebug' wurde ein Fehler festgestellt.\n"
                     "Speicherdaten - Adresse : 0x%08zX\n"
                     "     angeforderte Größe : 5\n"
                     "        wirkliche Größe : 4096\n"
                     "Es wurde unerlaubter Speicher mit 1 Bytes überschrieben, erster Offset = 5 = 0x00000005\n"
                     "61 62 63 0A  64 %02X %33sabc.d%c\n",
                address, overrun, "", overrun)));
}

TEST_P(DebugAllocator, UnfreedBlocksAreReportedInAddressOrderAndFreed)
{
    RySetMemLog(true);
    std::set<char*> leaks{Allocate(1), Allocate(2), Allocate(3)};
    void* big = RyBigMalloc(nullptr, 4);
    EXPECT_EQ(RyQueryMemLogCount(), 3u);
    RySetMemLog(false);
    RyFreeMemLog();
    EXPECT_EQ(RyQueryMemLogCount(), 0u);

    RyClearDebugMem();

    std::string report = Report("ClearMem.dbg");
    std::size_t position = report.find("hat 3 Speicherobjekt(e) nicht freigegeben\nAngeforderte Größe ");
    for (char* leak : leaks) {
        position =
            report.find(RyFormat("wirkliche Größe    4096\nAdresse            %08zX\nFF ", ToWord(leak)), position);
        EXPECT_NE(position, std::string::npos);
        EXPECT_EQ(RyIfMem(leak), 0u);
    }
    EXPECT_EQ(RyQueryMem(big, "test"), 4u);
    RyBigFree(&big);
}

TEST(AllocatorDeathTest, ADebugResizeOfAStalePointerIsFatalRatherThanNull)
{
    test::ScratchDirectory scratch;
    const test::ScopedCommandLine commandLine("program", "");
    auto resizeStale = [] {
        RySetMemDebug(true);
        char* stale = Allocate(1);
        RyMalloc(stale, 0);
        RyMalloc(stale, 2);
    };
    EXPECT_EXIT(resizeStale(), testing::ExitedWithCode(3), "");
}

} // namespace
