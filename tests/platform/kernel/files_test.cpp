/*
 * Runs the file, directory and attribute calls against real files in a scratch directory and
 * compares both their return codes and what is left on disk. The fixture's Open stores the handle
 * and the action in members, which the tests then pass on to the other calls. MakeList and
 * SetAttributes build the binary lists for extended attributes. Several tests check that a refused
 * call has changed nothing.
 */
#include "tests/platform/kernel/helpers.h"
#include "tests/support/scratch_directory.h"

using namespace platform;
using namespace test;
namespace fs = std::filesystem;

namespace {

constexpr ULONG kOpenOrCreate = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;

class Files : public testing::Test {
protected:
    // A successful call overwrites the handle of the one before without closing it, so a test that
    // still needs the older handle must copy it first.
    APIRET Open(const char* path, ULONG flags, ULONG mode = OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE)
    {
        return DosOpen(path, &file, &action, 0, FILE_NORMAL, flags, mode);
    }

    ScratchDirectory scratch;
    HFILE file = HF_NEW;
    ULONG action = 0;
};

TEST_F(Files, OpenFollowsItsFlags)
{
    WriteFile("old", "text");
    WriteFile("doomed", "text");
    const std::tuple<const char*, ULONG, APIRET, ULONG> cases[] = {
        {"old", kOpenOrCreate, NO_ERROR, FILE_EXISTED},
        {".\\new", kOpenOrCreate, NO_ERROR, FILE_CREATED},
        {"doomed", OPEN_ACTION_REPLACE_IF_EXISTS, NO_ERROR, FILE_TRUNCATED},
        {"old", OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS, ERROR_OPEN_FAILED, 0},
        {"missing", OPEN_ACTION_OPEN_IF_EXISTS, ERROR_OPEN_FAILED, 0},
        {"missing\\file", kOpenOrCreate, ERROR_PATH_NOT_FOUND, 0},
        {".", OPEN_ACTION_OPEN_IF_EXISTS, ERROR_ACCESS_DENIED, 0},
        {"A:\\file", kOpenOrCreate, ERROR_INVALID_DRIVE, 0},
    };
    for (auto [path, flags, result, expectedAction] : cases) {
        // Cleared for each case, so that a refused open is seen to report no action instead of
        // showing the one before.
        action = 0;
        EXPECT_EQ(Open(path, flags), result) << path;
        EXPECT_EQ(action, expectedAction) << path;
    }
    // The refused opens have left "old" as it was, while replacing "doomed" has emptied it.
    EXPECT_EQ(ReadFile("old"), "text");
    EXPECT_EQ(ReadFile("doomed"), "");
}

TEST_F(Files, AreWrittenPositionedCutAndRead)
{
    ASSERT_EQ(Open("file", kOpenOrCreate), NO_ERROR);
    ULONG count = 0;
    EXPECT_EQ(DosWrite(file, "abcdef", 6, &count), NO_ERROR);
    EXPECT_EQ(DosSetFileSize(file, 5), NO_ERROR);
    // The file is 5 bytes long after the cut, so 6 back from the end would be position -1. Going 2
    // back gives position 3, and the read of up to 8 bytes returns just "de".
    EXPECT_EQ(DosSetFilePtr(file, -6, FILE_END, nullptr), ERROR_NEGATIVE_SEEK);
    EXPECT_EQ(DosSetFilePtr(file, -2, FILE_END, nullptr), NO_ERROR);
    char buffer[8];
    EXPECT_EQ(DosRead(file, buffer, sizeof buffer, &count), NO_ERROR);
    EXPECT_EQ(std::string_view(buffer, count), "de");
    FILESTATUS3 status{};
    DosQueryFileInfo(file, FIL_STANDARD, &status, sizeof status);
    EXPECT_EQ(status.cbFile, 5u);

    // Open is about to overwrite the member. The old value must stay invalid even though the same
    // file is open again, which fails if the new open gets the same handle back.
    HFILE stale = file;
    DosClose(stale);
    Open("file", kOpenOrCreate);
    EXPECT_EQ(DosWrite(stale, "x", 1, &count), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosClose(stale), ERROR_INVALID_HANDLE);
}

TEST_F(Files, AWriterThatIsDeniedDestroysNothing)
{
    WriteFile("file", "text");
    EXPECT_EQ(Open("file", kOpenOrCreate, OPEN_ACCESS_READONLY | OPEN_SHARE_DENYWRITE), NO_ERROR);
    EXPECT_EQ(Open("file", kOpenOrCreate, OPEN_ACCESS_READONLY | OPEN_SHARE_DENYWRITE), NO_ERROR);
    EXPECT_EQ(DosWrite(file, "x", 1, nullptr), ERROR_ACCESS_DENIED);
    // Replacing would empty the file, so the sharing conflict has to be found before anything is
    // cut. Two readers that both deny writing do not disturb each other.
    EXPECT_EQ(Open("file", OPEN_ACTION_REPLACE_IF_EXISTS, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYWRITE),
        ERROR_SHARING_VIOLATION);
    EXPECT_EQ(ReadFile("file"), "text");
}

TEST_F(Files, TheHandleLimitCanBeRaised)
{
    std::vector<HFILE> opened;
    // Opens the same file until the limit is met, whatever its number; the open after the limit is
    // raised by 16 must then succeed.
    while (Open("file", kOpenOrCreate) == NO_ERROR)
        opened.push_back(file);
    EXPECT_EQ(Open("file", kOpenOrCreate), ERROR_TOO_MANY_OPEN_FILES);
    LONG more = 16;
    DosSetRelMaxFH(&more, nullptr);
    EXPECT_EQ(Open("file", kOpenOrCreate), NO_ERROR);
    std::ranges::for_each(opened, DosClose);
}

TEST_F(Files, AMoveNeverReplaces)
{
    WriteFile("a", "first");
    WriteFile("b", "second");
    // The target has to be deleted first; only then does the same move succeed, and the old name
    // is gone afterwards.
    EXPECT_EQ(DosMove("a", "b"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(DosDelete("b"), NO_ERROR);
    EXPECT_EQ(DosMove("a", "b"), NO_ERROR);
    EXPECT_EQ(ReadFile("b"), "first");
    EXPECT_EQ(DosDelete("a"), ERROR_FILE_NOT_FOUND);
}

TEST_F(Files, DirectoriesAreMadeEnteredAndSearched)
{
    EXPECT_EQ(DosCreateDir("Sub\\Deep"), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(DosCreateDir("Sub"), NO_ERROR);
    WriteFile("Sub/file", "");
    std::string expected = ToProgramPath(fs::canonical("Sub").native());

    HDIR search = HDIR_CREATE;
    FILEFINDBUF3 entry{};
    // A directory is found only if the search asks for directories, so the same name first gives
    // no match. The name matches in another case, and the entry carries the spelling on disk.
    EXPECT_EQ(
        DosFindFirst("SUB", &search, FILE_NORMAL, &entry, sizeof entry, nullptr, FIL_STANDARD), ERROR_NO_MORE_FILES);
    EXPECT_EQ(DosFindFirst("SUB", &search, FILE_DIRECTORY, &entry, sizeof entry, nullptr, FIL_STANDARD), NO_ERROR);
    EXPECT_STREQ(entry.achName, "Sub");
    EXPECT_EQ(DosFindClose(search), NO_ERROR);

    char path[CCHMAXPATH];
    // The directory that does not exist and the empty element between the semicolons are passed
    // over, and the third element gives the match.
    EXPECT_EQ(DosSearchPath(0, "None;;Sub", "file", path, sizeof path), NO_ERROR);
    EXPECT_EQ(path, expected + "\\file");

    EXPECT_EQ(DosSetCurrentDir(expected.c_str()), NO_ERROR);
    // The call that overflows stores the size it needs, and so the second call with the same
    // variable succeeds. The answer has neither drive nor leading backslash, so "C:\\" is put in
    // front before comparing.
    ULONG size = 2;
    EXPECT_EQ(DosQueryCurrentDir(0, path, &size), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(DosQueryCurrentDir(0, path, &size), NO_ERROR);
    EXPECT_EQ("C:\\" + std::string(path), expected);
}

// A list with one entry; `fields` are those between the link and the name.
Bytes MakeList(const Bytes& fields, std::string_view name, std::string_view value = {})
{
    ByteWriter list;
    // Reserves the length of the whole list and the link to the next entry. The length is patched
    // in once it is known, and the link stays 0 because no entry follows.
    list.WriteZeros(2 * sizeof(ULONG));
    list.WriteBytes(fields);
    list.WriteText(name);
    list.WriteBytes(AsBytes(value));
    list.Patch<ULONG>(0, list.Size());
    return list.Take();
}

APIRET SetAttributes(const char* path, Bytes list)
{
    EAOP2 request{nullptr, reinterpret_cast<FEA2LIST*>(list.data())};
    return DosSetPathInfo(path, FIL_QUERYEASIZE, &request, sizeof request, 0);
}

TEST_F(Files, ExtendedAttributesAreSetListedKeptAndDeleted)
{
    WriteFile("file", "old");
    // The fields are a flag byte, the name length 5 and the value length 3 as a 16-bit number, low
    // byte first.
    Bytes type = MakeList({0, 5, 3, 0}, ".TYPE", "abc");
    APIRET result = SetAttributes("file", type);
    if (result == ERROR_EAS_NOT_SUPPORTED)
        GTEST_SKIP() << "the temporary directory's file system keeps no attributes";
    ASSERT_EQ(result, NO_ERROR);
    // The entry claims a value of 200 bytes where only 3 follow.
    EXPECT_EQ(SetAttributes("file", MakeList({0, 5, 200, 0}, ".ICON", "abc")), ERROR_EA_LIST_INCONSISTENT);
    ASSERT_EQ(ReplaceFileContents("file", AsBytes("new")), NO_ERROR);
    ASSERT_EQ(Open("file", kOpenOrCreate), NO_ERROR);

    FILESTATUS4 status{};
    DosQueryFileInfo(file, FIL_QUERYEASIZE, &status, sizeof status);
    Bytes names = MakeList({5}, ".TYPE");
    Bytes answer(status.cbList);
    EAOP2 request{reinterpret_cast<GEA2LIST*>(names.data()), reinterpret_cast<FEA2LIST*>(answer.data())};
    // The caller states the room for the answer in the list's own length field. One byte less than
    // the reported size must fail, and the exact size must return the very list that was set, even
    // though the contents were replaced in between.
    request.fpFEA2List->cbList = status.cbList - 1;
    EXPECT_EQ(DosQueryFileInfo(file, FIL_QUERYEASFROMLIST, &request, sizeof request), ERROR_BUFFER_OVERFLOW);
    request.fpFEA2List->cbList = status.cbList;
    EXPECT_EQ(DosQueryFileInfo(file, FIL_QUERYEASFROMLIST, &request, sizeof request), NO_ERROR);
    EXPECT_EQ(answer, type);

    auto countAttributes = [&] {
        // Starts at a number that neither check expects, so a call that leaves it alone cannot
        // pass.
        ULONG count = 9;
        DosEnumAttribute(ENUMEA_REFTYPE_FHANDLE, &file, 1, answer.data(), answer.size(), &count, ENUMEA_LEVEL_NO_VALUE);
        return count;
    };
    EXPECT_EQ(countAttributes(), 1u);
    // A value of length 0 deletes the attribute.
    EXPECT_EQ(SetAttributes("file", MakeList({0, 5, 0, 0}, ".TYPE")), NO_ERROR);
    EXPECT_EQ(countAttributes(), 0u);
}

TEST_F(Files, AReplacementKeepsLinksAndPermissionsAndLeavesNothingBehind)
{
    constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    WriteFile("file", "old");
    fs::permissions("file", kPrivate);
    fs::create_symlink("file", "link");
    EXPECT_EQ(ReplaceFileContents("link", AsBytes("new")), NO_ERROR);
    EXPECT_EQ(ReadFile("file"), "new");
    EXPECT_EQ(fs::status("file").permissions(), kPrivate);
    // Only the file and its link may remain, so a leftover temporary file would make the count 3.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 2);
}

} // namespace
