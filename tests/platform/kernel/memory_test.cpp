/*
 * Checks what the layer reports about memory, both its own objects and memory it did not allocate,
 * and then the tables for handles and resources. Query wraps DosQueryMem, so that size and flags
 * can be compared as a pair and an invalid address as an empty result.
 */
#include "tests/platform/kernel/helpers.h"

#include "platform/kernel/handle_table.h"

#include <sys/mman.h>

using namespace platform;

namespace {

constexpr ULONG kData = PAG_READ | PAG_WRITE | PAG_COMMIT;

// Size and flags; nothing for an invalid address.
std::optional<std::pair<ULONG, ULONG>> Query(const void* address, ULONG size = 0xFFFFFFFF)
{
    ULONG flags = 0;
    return DosQueryMem(address, &size, &flags) == NO_ERROR ? std::optional(std::pair(size, flags)) : std::nullopt;
}

TEST(Memory, NeighbouringObjectsStayApartUntilTheyAreFreed)
{
    void* objects[3];
    // One byte over a page makes each object two pages long, which shows the rounding and gives it
    // a second page to ask about.
    for (void*& object : objects)
        ASSERT_EQ(DosAllocMem(&object, kPageSize + 1, kData), NO_ERROR);
    char* middle = static_cast<char*>(objects[1]);
    EXPECT_EQ(Query(middle), std::pair(2 * kPageSize, kData | PAG_BASE));
    // Only the object's first page carries PAG_BASE, and the size counts from the address asked
    // about to the end of the object.
    EXPECT_EQ(Query(middle + kPageSize + 16), std::pair(kPageSize - 16, kData));
    EXPECT_EQ(Query(middle, 10)->first, 10u);
    EXPECT_EQ(FindMemoryObject(middle + kPageSize)->base, reinterpret_cast<UWORD>(middle));
    // Starting at byte 1, a range of two pages ends one byte beyond the object.
    EXPECT_FALSE(IsReadableMemory(middle + 1, 2 * kPageSize));

    EXPECT_EQ(DosFreeMem(middle + 16), ERROR_INVALID_ADDRESS);
    EXPECT_EQ(DosFreeMem(middle), NO_ERROR);
    EXPECT_EQ(Query(middle), std::nullopt);
    EXPECT_EQ(DosFreeMem(middle), ERROR_INVALID_ADDRESS);
}

TEST(Memory, AnyAddressReportsItsRights)
{
    static int variable;
    auto heap = std::make_unique<int>();
    void* reserved = nullptr;
    // Without PAG_COMMIT the address is reserved but cannot be read, so it is the one case where
    // IsReadableMemory must say no.
    DosAllocMem(&reserved, 1, PAG_READ);
    const std::pair<const void*, ULONG> cases[] = {{&variable, kData}, {&heap, kData}, {heap.get(), kData},
        {"constant", PAG_READ | PAG_COMMIT}, {reinterpret_cast<void*>(Query), PAG_READ | PAG_EXECUTE | PAG_COMMIT},
        {reserved, PAG_READ}};
    for (auto [address, flags] : cases) {
        EXPECT_EQ(Query(address).value().second & ~PAG_BASE, flags);
        EXPECT_EQ(IsReadableMemory(address, 4), address != reserved);
    }
    EXPECT_EQ(Query(nullptr), std::nullopt);
    EXPECT_FALSE(IsReadableMemory(nullptr, 1));
}

TEST(Memory, AForeignMappingIsReadableUpToItsGuardPage)
{
    constexpr ULONG kSize = 100 * kPageSize;
    auto* pages = static_cast<char*>(mmap(nullptr, kSize + kPageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    // From byte 1, kSize - 1 bytes end just before this page, and one byte more touches it.
    mprotect(pages + kSize, kPageSize, PROT_NONE);
    EXPECT_TRUE(IsReadableMemory(pages + 1, kSize - 1));
    EXPECT_FALSE(IsReadableMemory(pages + 1, kSize));
    EXPECT_EQ(Query(pages + 1)->first, kSize - 1);
    EXPECT_EQ(Query(pages + kSize)->second & PAG_COMMIT, 0u);
}

TEST(HandleTable, ReusesAHandleOnlyAfterGoingRound)
{
    HandleTable<int> table(10, 12);
    auto add = [&table] { return table.Add(std::make_shared<int>()); };
    EXPECT_EQ(add(), 10u);
    // Handle 11 is free again at once, yet the next one given is 12. Only after the end of the
    // range does the search return to 11; then 10 to 12 are all taken and Add gives NULLHANDLE.
    table.Remove(add());
    EXPECT_EQ(table.Find(11), nullptr);
    EXPECT_EQ(add(), 12u);
    EXPECT_EQ(add(), 11u);
    EXPECT_EQ(add(), NULLHANDLE);
}

TEST(Resources, AreFoundByModuleTypeAndIdAndOutliveTheirReplacement)
{
    RegisterResource(NULLHANDLE, RT_RCDATA, 6, {1, 2, 3});
    const void* data = nullptr;
    EXPECT_EQ(DosGetResource(NULLHANDLE, RT_DIALOG, 6, &data), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosGetResource(1, RT_RCDATA, 6, &data), ERROR_INVALID_PARAMETER);
    ASSERT_EQ(DosGetResource(NULLHANDLE, RT_RCDATA, 6, &data), NO_ERROR);

    // The new entry is found from now on, but the pointer handed out before must still show the
    // old three bytes.
    RegisterResource(NULLHANDLE, RT_RCDATA, 6, {9});
    ULONG size = 0;
    DosQueryResourceSize(NULLHANDLE, RT_RCDATA, 6, &size);
    EXPECT_EQ(size, 1u);
    EXPECT_THAT(AsBytes(data, 3), testing::ElementsAre(1, 2, 3));
}

} // namespace
