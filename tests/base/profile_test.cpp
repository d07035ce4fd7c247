/*
 * Checks profiles through two interchangeable back ends, chosen by a flag when the file is opened.
 * Many tests run with both, and files written by one are read by the other. ValuesOf turns a whole
 * profile into a map for comparison. The remaining tests concern the back end that handles the
 * file itself: damaged input, interrupted saves, concurrent use and its working copy.
 */
#include "base/profile/profile.h"
#include "base/text/string.h"
#include "platform/kernel/ini_format.h"
#include "tests/base/base_test_helpers.h"
#include "tests/support/scratch_directory.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;
using Values = std::map<std::string, std::string>;

constexpr bool kLayer = true;
constexpr bool kOwn = false;

bool Put(CRyPrf& profile, const char* application, const char* key, const std::string& value)
{
    // The size leaves out a terminating zero, so values may be empty or binary.
    return profile.WriteProfileData(application, key, value.data(), static_cast<ULONG>(value.size()));
}

// By "application/key".
Values ValuesOf(CRyPrf& profile)
{
    // Lists the applications, then the keys of each, then reads each value. The map sorts them, so
    // the order in which a back end lists names does not matter.
    Values values;
    CRyPrfData applications(&profile);
    for (const char* application : applications.Names()) {
        CRyPrfData keys(&profile, application);
        for (const char* key : keys.Names())
            values[application + "/"s + key] = platform::AsText(CRyPrfData(&profile, application, key).Bytes());
    }
    return values;
}

template <typename Function>
std::string ThrownBy(Function function)
{
    try {
        function();
    } catch (const CString& text) {
        return platform::ToUtf8(text.View());
    }
    return "nothing";
}

class ProfileFile : public testing::Test {
protected:
    ProfileFile() { test::WriteFile("test.ini", ""); }

    APIRET Open(bool backEnd) { return m_profile.Open(NULLHANDLE, "test.ini", backEnd); }

    // Constructed before the constructor body writes test.ini and destroyed after m_profile.
    test::ScratchDirectory m_scratch;
    CRyPrf m_profile;
};

class Profile : public ProfileFile, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Open(GetParam()), NO_ERROR);
        Put(m_profile, "B", "two", "22");
        Put(m_profile, "B", "empty", "");
        Put(m_profile, "A", "one", "text");
    }
};
INSTANTIATE_TEST_SUITE_P(BothBackEnds, Profile, testing::Values(kLayer, kOwn));

TEST_P(Profile, TheOtherBackEndReadsWhatWasWritten)
{
    // 65535 bytes is the most a value can hold in the file format.
    Put(m_profile, "Ä"_cp850, "binary", std::string(65535, '\0'));
    ASSERT_TRUE(m_profile.SaveThread(false));
    // A change after an explicit save must reach the file as well, by the reopening below.
    Put(m_profile, "A", "one", "changed after a save");
    Values written = ValuesOf(m_profile);
    EXPECT_EQ(written.size(), 4u);

    // Opening again without Close must first save and release the profile that is still open.
    ASSERT_EQ(Open(!GetParam()), NO_ERROR);
    EXPECT_EQ(ValuesOf(m_profile), written);
    EXPECT_TRUE(m_profile.Close());
    EXPECT_FALSE(std::filesystem::exists("test.$$$"));
}

TEST_P(Profile, QueriesStayWithinTheBuffer)
{
    char text[12] = "untouched";
    // Room for a single byte returns 0 and leaves the buffer alone, whereas a missing key empties
    // it.
    EXPECT_EQ(m_profile.QueryProfileText("A", "one", text, 1), 0u);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(m_profile.QueryProfileText("A", "one", text, 3), 2u);
    EXPECT_STREQ(text, "te");
    EXPECT_EQ(m_profile.QueryProfileText("A", "missing", text, sizeof text), 0u);
    EXPECT_STREQ(text, "");

    // The list of keys is "empty", "two" and a closing zero: 6 + 4 + 1 bytes. The query returns
    // one less, without that last zero.
    EXPECT_EQ(m_profile.QueryProfileSize("B", nullptr), 11u);
    EXPECT_EQ(m_profile.QueryProfileData("B", nullptr, text, sizeof text), 10u);
    EXPECT_EQ(std::string(text, 11), "empty\0two\0\0"s);
    EXPECT_EQ(ThrownBy([&] { CRyPrfData(&m_profile, "C"); }), "could not request size of C:<NULL>");
}

TEST_P(Profile, AnApplicationGoesWithItsLastKey)
{
    EXPECT_TRUE(m_profile.WriteProfileData("A", "one", nullptr, 0));
    // Three bytes, 'B' and two zeros, so "A" vanished with its only key.
    EXPECT_EQ(m_profile.QueryProfileSize(nullptr, nullptr), sizeof "B\0");
    // No key means the whole application is deleted.
    EXPECT_TRUE(m_profile.WriteProfileData("B", nullptr, nullptr, 0));
    ASSERT_EQ(Open(GetParam()), NO_ERROR);
    EXPECT_THAT(ValuesOf(m_profile), testing::IsEmpty());
}

TEST_P(Profile, CopiesAndMovesKeysApplicationsAndEverything)
{
    CRyPrf target;
    ASSERT_EQ(target.Open(NULLHANDLE, "target.ini"), NO_ERROR);
    // A new key name needs a key to copy from, and a new application name needs an application.
    EXPECT_EQ(target.Copy0(m_profile, nullptr, "A", "key", nullptr, true), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(target.Copy0(m_profile, "A", nullptr, nullptr, nullptr, true), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(target.Copy0(m_profile, nullptr, "A", nullptr, "missing", true), kErrorProfileCopy);

    EXPECT_EQ(target.Copy0(m_profile, nullptr, "A", "renamed", "one", false), NO_ERROR);
    // The last argument makes it a move, so B is gone from the source afterwards.
    EXPECT_EQ(target.Copy0(m_profile, "C", "B", nullptr, nullptr, true), NO_ERROR);
    EXPECT_THAT(ValuesOf(target), ElementsAre(Pair("A/renamed", "text"), Pair("C/empty", ""), Pair("C/two", "22")));
    EXPECT_THAT(ValuesOf(m_profile), ElementsAre(Pair("A/one", "text")));

    // Moving a profile onto itself must not delete what it has just written.
    EXPECT_EQ(m_profile.Copy0(m_profile, nullptr, nullptr, nullptr, nullptr, true), NO_ERROR);
    EXPECT_THAT(ValuesOf(m_profile), ElementsAre(Pair("A/one", "text")));
}

TEST_F(ProfileFile, PlainHandlesStayOpenAndOwnedOnesCloseOnce)
{
    HINI handle = PrfOpenProfile(NULLHANDLE, "test.ini");
    PrfWriteProfileData(handle, "A", "key", "value", 5);
    // This copy is what the user profile still returns in the loop below.
    EXPECT_EQ(RyCopyProfile(HINI_USERPROFILE, handle, nullptr, nullptr, nullptr, nullptr, false), NO_ERROR);
    EXPECT_EQ(RyCopyProfile(handle, handle, nullptr, "A", nullptr, "key", true), NO_ERROR);
    EXPECT_EQ(RyQueryProfileSize(handle, "A", "key"), 5u);

    // An attached handle is closed by the first Close and a second one does nothing. The user
    // profile stays open and can still be queried.
    for (HINI attached : {handle, HINI_USERPROFILE}) {
        m_profile.Attach(attached);
        EXPECT_TRUE(m_profile.Close());
        EXPECT_TRUE(m_profile.Close());
        char buffer[8];
        EXPECT_EQ(RyQueryProfile(attached, "A", "key", buffer, sizeof buffer), attached == handle ? 0u : 5u);
    }
    EXPECT_EQ(m_profile.Open(NULLHANDLE, "missing/test.ini"), ERROR_OPEN_FAILED);
}

TEST_F(ProfileFile, OwnBackEndRefusesWhatTheFormatCannotHold)
{
    ASSERT_EQ(Open(kOwn), NO_ERROR);
    std::string huge(70000, 'x');
    // Names are counted with their terminating zero, hence 70001, but data without one.
    EXPECT_EQ(ThrownBy([&] { Put(m_profile, huge.c_str(), "k", ""); }),
        "Application Name größer als 65535 Byte (70001 Byte)");
    EXPECT_EQ(ThrownBy([&] { Put(m_profile, "a", huge.c_str(), ""); }), "Key Name größer als 65535 Byte (70001 Byte)");
    EXPECT_EQ(ThrownBy([&] { Put(m_profile, "a", "k", huge); }), "Datenlänge größer als 65535 Byte (70000 Byte)");
    EXPECT_FALSE(m_profile.WriteProfileData("a", "k", nullptr, 0));
    EXPECT_TRUE(m_profile.Close());
    // None of the refused writes may leave a trace in the file.
    EXPECT_EQ(test::ReadFile("test.ini"), "");
}

TEST_F(ProfileFile, OwnBackEndRejectsDamagedFilesAndLeavesThem)
{
    std::string sound(platform::AsText(platform::ini::Serialize({{"A", {{"key", {1, 2, 3}}}}})));
    // Works on a fresh copy each time, so each sample has a single damaged byte.
    auto patched = [&](std::size_t offset, char value) { return std::string(sound).replace(offset, 1, 1, value); };
    std::vector<std::string> damaged = {patched(20, 20), patched(42, 42), patched(62, 100), patched(41, 'x')};
    // Adds each truncation from four bytes up to one byte short of the whole.
    for (std::size_t length = 4; length < sound.size(); ++length)
        damaged.push_back(sound.substr(0, length));

    for (const std::string& contents : damaged) {
        test::WriteFile("test.ini", contents);
        EXPECT_EQ(Open(kOwn), ERROR_BAD_FORMAT) << contents.size();
        // After a failed open nothing may be written, or the damaged file would be overwritten.
        EXPECT_FALSE(Put(m_profile, "a", "k", "v"));
        EXPECT_EQ(test::ReadFile("test.ini"), contents);
    }
    test::WriteFile("test.ini", "[a text file]\nof some length");
    // A file that is no profile at all throws, whereas a damaged one returns an error.
    EXPECT_EQ(ThrownBy([&] { Open(kOwn); }), "keine INI-Datei");
    EXPECT_FALSE(std::filesystem::exists("test.$$$"));
}

TEST_F(ProfileFile, BothBackEndsReadAFileUpToItsStatedLength)
{
    std::string file(platform::AsText(platform::ini::Serialize({{"A", {{"empty", {}}, {"key", {'v'}}}}})));
    constexpr std::size_t kEmptyValueOffset = 62;
    // An offset far outside the file must do no harm here, because the value is empty and nothing
    // is read from it.
    file.replace(kEmptyValueOffset, 4, "\xF0\xFF\xFF\xFF");
    // Bytes behind the length stated in the file must be ignored.
    file.append(128, '\x1A');
    for (bool backEnd : {kLayer, kOwn}) {
        test::WriteFile("test.ini", file);
        ASSERT_EQ(Open(backEnd), NO_ERROR) << backEnd;
        EXPECT_THAT(ValuesOf(m_profile), ElementsAre(Pair("A/empty", ""), Pair("A/key", "v"))) << backEnd;
        EXPECT_TRUE(m_profile.Close());
    }
}

TEST_F(ProfileFile, OwnBackEndKeepsTheOldFileWhereverASaveIsCut)
{
    ASSERT_EQ(Open(kOwn), NO_ERROR);
    Put(m_profile, "A", "old", "value");
    ASSERT_TRUE(m_profile.SaveThread(false));
    std::string old = test::ReadFile("test.ini");
    Put(m_profile, "A", "new", "value");

    // By default this signal ends the process. Ignored, it lets the write past the limit fail with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Raises the permitted file size byte by byte until a save succeeds, so the save is cut at
    // each possible point. The hard limit is kept, as the soft one has to go up again.
    for (rlimit cut{0, usual.rlim_max};; ++cut.rlim_cur) {
        setrlimit(RLIMIT_FSIZE, &cut);
        bool saved = m_profile.SaveThread(false);
        // Restored at once, because the limit applies to the whole process, including the test's
        // own output.
        setrlimit(RLIMIT_FSIZE, &usual);
        if (saved)
            break;
        ASSERT_EQ(test::ReadFile("test.ini"), old);
    }
    ASSERT_EQ(Open(kLayer), NO_ERROR);
    EXPECT_THAT(ValuesOf(m_profile), ElementsAre(Pair("A/new", "value"), Pair("A/old", "value")));
}

TEST_F(ProfileFile, OwnBackEndSavesEveryWriteThatItAcceptedBeforeAnotherThreadClosedIt)
{
    ASSERT_EQ(Open(kOwn), NO_ERROR);
    std::atomic<std::size_t> accepted = 0;
    std::thread writer([&] {
        // The count is also the key name, so each accepted write adds a new key. The loop ends
        // when the closed profile refuses a write.
        while (Put(m_profile, "A", std::to_string(accepted).c_str(), "value"))
            ++accepted;
    });
    // Makes sure that the writer is running when Close comes in between.
    test::SpinUntil([&] { return accepted > 10; });
    EXPECT_TRUE(m_profile.Close());
    writer.join();

    ASSERT_EQ(Open(kOwn), NO_ERROR);
    // More accepted writes than keys would mean that a write was confirmed but missed the final
    // save.
    EXPECT_EQ(ValuesOf(m_profile).size(), accepted);
}

TEST_F(ProfileFile, TheWorkingCopyLiesBesideTheFileAndHasOneUser)
{
    // The dot in the directory name must not be taken for the start of an extension. The file has
    // none, so the ending is appended to its name.
    std::filesystem::create_directory("v1.0");
    test::WriteFile("v1.0/settings", "");
    ASSERT_EQ(m_profile.Open(NULLHANDLE, "v1.0/settings", kOwn), NO_ERROR);
    // The working copy belongs to the first user, so a second open is refused while it is in use.
    EXPECT_EQ(CRyPrf().Open(NULLHANDLE, "v1.0/settings", kOwn), ERROR_SHARING_VIOLATION);
    EXPECT_TRUE(std::filesystem::exists("v1.0/settings.$$$"));
}

} // namespace
