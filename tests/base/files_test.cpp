/*
 * Checks paths, directories, processes, drives and extended attributes against a real scratch
 * directory. Expected paths are built with the standard library and turned into the program's
 * form, and results go into a buffer shared by the tests. The attribute tests start from a file
 * with a long name already set, while the item tests build raw attribute values in memory.
 */
#include "base/files/cached_file.h"
#include "base/files/extended_attributes.h"
#include "base/files/paths.h"
#include "base/system/queries.h"
#include "tests/support/scratch_directory.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Files : public testing::Test {
protected:
    std::string Here() const { return platform::ToProgramPath(std::filesystem::current_path().string()); }

    test::ScratchDirectory m_scratch;
    char m_path[1024];
};

class Attributes : public Files {
protected:
    void SetUp() override
    {
        test::WriteFile("file", "");
        // Doubles as preparation: the tests below expect this attribute to exist. They are skipped
        // where the file system cannot store it.
        if (RySetLongname(NULLHANDLE, "file", "Tarvolin.ini") == ERROR_EAS_NOT_SUPPORTED)
            GTEST_SKIP() << "the directory for temporary files keeps no extended attributes";
    }
};

std::vector<std::string> ItemsOf(USHORT type, std::vector<USHORT> words)
{
    // The length is in bytes, two for each word.
    SEAValue value{type, static_cast<USHORT>(2 * words.size()), reinterpret_cast<BYTE*>(words.data())};
    std::vector<std::string> items;
    SEAItem item;
    ULONG total = RyQueryEAValueSize(&value, 0, &item);
    // Each call returns the number of items from this index on, so it falls by one at a time and
    // zero ends the loop.
    for (ULONG index = 0; ULONG left = RyQueryEAValueSize(&value, index, &item); ++index) {
        EXPECT_EQ(left, total - index);
        items.emplace_back(platform::AsText({item.data, item.length}));
    }
    return items;
}

TEST_F(Files, FullPathsStartAtTheCurrentDirectoryUnlessAbsolute)
{
    EXPECT_EQ(RyMakeFullPath(m_path, "name"), Here() + "\\name");
    EXPECT_STREQ(RyMakeFullPath(m_path, "/rooted"), "/rooted");
    EXPECT_STREQ(RyMakeFullPath(m_path, "c:\\drive"), "c:\\drive");

    ASSERT_EQ(RySetCurrentDir("C:\\"), NO_ERROR);
    EXPECT_EQ(RyQueryCurrentDir(m_path, sizeof m_path), 4u);
    // "C:\name" and its zero need exactly eight bytes, and no second backslash may follow the
    // root. One byte less gives a null result and an empty buffer.
    EXPECT_STREQ(RyMakeFullPath(std::span(m_path, 8), "name"), "C:\\name");
    EXPECT_EQ(RyMakeFullPath(std::span(m_path, 7), "name"), nullptr);
    EXPECT_STREQ(m_path, "");
}

TEST_F(Files, ProgramPathsLieBesideTheExecutable)
{
    std::filesystem::path host = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::string directory = platform::ToProgramPath(host.string());
    EXPECT_EQ(RyMakeProgramPath(m_path, nullptr), directory);
    // Without kPathKeepRelative only the last part of the name is kept. With it an absolute path
    // stays unchanged and a relative one keeps its directories.
    EXPECT_EQ(RyMakeProgramPath(m_path, "/x/made/name"), directory + "\\name");
    EXPECT_STREQ(RyMakeProgramPath(m_path, "/x/name", kPathKeepRelative), "/x/name");
    // A backslash, four letters and the zero need six bytes beyond the directory, one more than
    // given.
    EXPECT_EQ(RyMakeProgramPath(std::span(m_path, directory.size() + 5), "name"), nullptr);

    EXPECT_EQ(RyMakeProgramPath(m_path, "m\\name", kPathKeepRelative), directory + "\\m\\name");
    // Making the path also created the directory "m" beside the executable, which must be removed
    // again.
    EXPECT_TRUE(std::filesystem::remove(host / "m"));
}

TEST_F(Files, CreatePathMakesDirectoriesButNotOfAFile)
{
    // With false the path is only checked; with true missing directories are made. Both kinds of
    // slash and a trailing one are accepted.
    EXPECT_NE(RyCreatePath("a/b", false), NO_ERROR);
    EXPECT_EQ(RyCreatePath((Here() + "\\a/b\\c\\").c_str(), true), NO_ERROR);
    EXPECT_EQ(RyCreatePath("a/b/c", false), NO_ERROR);
    EXPECT_TRUE(RyIfPath("a") && !RyIfFile("a"));

    test::WriteFile("a/file", "");
    EXPECT_TRUE(RyIfFile("a\\file"));
    EXPECT_NE(RyCreatePath("a/file", true), NO_ERROR);
    EXPECT_NE(RyCreatePath("a/file/below", true), NO_ERROR);
}

TEST_F(Files, CaseIsTakenFromTheDisk)
{
    std::filesystem::create_directories("Mixed/Case");
    char path[] = "MIXED\\case/Missing";
    // Existing parts take their spelling from the disk, while the missing part and the separators
    // stay as given.
    EXPECT_STREQ(RyCorrectPathCase(path), "Mixed\\Case/Missing");
    EXPECT_STREQ(RyFindLastSlash(path), "/Missing");
    // A slash at the very start does not count, since there is nothing before it.
    EXPECT_EQ(RyFindLastSlash("/first"), nullptr);
}

TEST_F(Files, ProcessesAndDrivesAnswer)
{
    constexpr ULONG kDriveA = 0;
    constexpr ULONG kDriveC = 2;
    auto self = static_cast<PID>(getpid());
    ASSERT_EQ(RyQueryModuleName(self, m_path), NO_ERROR);
    EXPECT_THAT(m_path, testing::EndsWith("\\BASE_TESTS.EXE"));
    EXPECT_EQ(RyQueryModuleName(self, std::span(m_path, 5)), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(RyQueryModuleName(0, m_path), ERROR_INVALID_PROCID);
    EXPECT_TRUE(RyIsProcessValid(self));
    // Linux process numbers never get this high.
    EXPECT_FALSE(RyIsProcessValid(INT32_MAX));

    EXPECT_GT(RyQueryDriveFree(kDriveC), 0u);
    EXPECT_EQ(RyQueryDriveFree(kDriveA), 0u);
    EXPECT_EQ(RyQueryDriveType(kDriveC), DEVTYPE_FIXED);
    // The error is in the upper word, which keeps it apart from a device type.
    EXPECT_EQ(RyQueryDriveType(kDriveA), ERROR_INVALID_DRIVE << 16);
    EXPECT_FALSE(RyIsDriveRemovable(kDriveC));
}

TEST_F(Attributes, AreWrittenListedReadAndDeleted)
{
    // The result is the full size of the value, made of type word, length word and twelve
    // characters, although the name is cut to fit six bytes.
    EXPECT_EQ(RyGetEAList(NULLHANDLE, "file", 1, m_path, 6), 2u + 2u + 12u);
    EXPECT_STREQ(m_path, ".LONG");
    EXPECT_EQ(RyGetEAList(NULLHANDLE, "file", 2, m_path, 6), 0u);

    SEAValue value;
    ASSERT_EQ(RyReadEA(NULLHANDLE, "file", ".LONGNAME", &value), NO_ERROR);
    EXPECT_EQ(value.type, EAT_ASCII);
    // The data still begins with its own length word, 12, so 14 bytes are returned.
    EXPECT_EQ(platform::AsText({value.data, value.length}), std::string("\x0C\0Tarvolin.ini", 14));
    RyFreeEA(&value);

    // Writing no data deletes the attribute. Reading it afterwards succeeds with an empty value,
    // whereas a missing file is an error.
    EXPECT_EQ(RyWriteEA(NULLHANDLE, "file", ".LONGNAME", EAT_ASCII, nullptr, 0), NO_ERROR);
    ASSERT_EQ(RyReadEA(NULLHANDLE, "file", ".LONGNAME", &value), NO_ERROR);
    EXPECT_FALSE(value.type || value.length || value.data);
    EXPECT_NE(RyReadEA(NULLHANDLE, "missing", ".LONGNAME", &value), NO_ERROR);
    EXPECT_EQ(RySetLongname(NULLHANDLE, "file", std::string(318, 'x').c_str()), ERROR_BUFFER_OVERFLOW);
}

TEST_F(Attributes, WorkOnAnOpenFile)
{
    CRyCachedFile file;
    ASSERT_EQ(file.Open("file", OPEN_ACTION_OPEN_IF_EXISTS, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE), NO_ERROR);
    char type[4] = "old";
    // A missing type is no error and leaves the buffer alone.
    EXPECT_EQ(file.ReadEA(type, sizeof type), NO_ERROR);
    EXPECT_STREQ(type, "old");
    EXPECT_EQ(file.SetFileType("Plain Text"), NO_ERROR);
    EXPECT_EQ(file.ReadEA(type, sizeof type), NO_ERROR);
    EXPECT_STREQ(type, "Pla");
    EXPECT_EQ(file.SetFileIcon("icon", 4), NO_ERROR);
    // The first attribute listed is now the icon, with four bytes behind type and length.
    EXPECT_EQ(RyGetEAList(NULLHANDLE, "file", 1, m_path, sizeof m_path), 2u + 2u + 4u);
}

TEST(AttributeItems, AreWalkedOnlyAsFarAsTheValueReaches)
{
    constexpr USHORT kAa = 0x6161, kBb = 0x6262, kCc = 0x6363;
    // The stated length of a single value is cut to the bytes that are there.
    EXPECT_THAT(ItemsOf(EAT_ASCII, {999, kAa}), ElementsAre("aa"));
    EXPECT_THAT(ItemsOf(EAT_ASCII, {}), IsEmpty());
    EXPECT_THAT(ItemsOf(0x1234, {kAa, kBb}), ElementsAre("aabb"));
    // Behind the first word come the number of items and one type for all. The third item lies
    // beyond that number and is ignored.
    EXPECT_THAT(ItemsOf(EAT_MVST, {0, 2, EAT_ASCII, 2, kAa, 2, kBb, 2, kCc}), ElementsAre("aa", "bb"));
    // In a list, an item longer than the remaining bytes ends the walk and is not cut.
    EXPECT_THAT(ItemsOf(EAT_MVST, {0, 999, EAT_ASCII, 2, kAa, 999, kBb}), ElementsAre("aa"));
    // A nested list is flattened in place, so its two items come before "cc".
    EXPECT_THAT(ItemsOf(EAT_MVMT, {0, 2, EAT_MVMT, 0, 2, EAT_ASCII, 2, kAa, EAT_BINARY, 2, kBb, EAT_ASCII, 2, kCc}),
        ElementsAre("aa", "bb", "cc"));
    EXPECT_THAT(ItemsOf(EAT_MVMT, {0, 999, EAT_ASCII, 2, kAa, EAT_ASCII, 3, kBb}), ElementsAre("aa"));
}

} // namespace
