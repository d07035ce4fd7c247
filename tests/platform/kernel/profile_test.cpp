/*
 * Tests that profiles keep their data through crashes, failed writes, concurrent processes and
 * damaged files. Most tests follow one pattern: write a known file, open and change the profile,
 * let a save happen or fail, then compare the file on disk byte for byte with the expected
 * serialized contents. The clock is stopped, so a save comes from an explicit call, from closing,
 * from process exit or from AdvanceClock. Tests that need a second process or a crash fork a child
 * and judge it by its exit code.
 */
#include "platform/kernel/ini_format.h"
#include "tests/platform/kernel/helpers.h"
#include "tests/platform/kernel/host_faults.h"
#include "tests/support/scratch_directory.h"

#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace std::literals;
using namespace test;

namespace {

constexpr const char* kFile = "test.ini";

bool Write(HINI profile, const char* application, const std::string& key, std::string_view value)
{
    return PrfWriteProfileData(profile, application, key.c_str(), value.data(), value.size());
}

std::optional<std::string> Read(HINI profile, const char* application, const char* key)
{
    // The first call asks for the size, the second fetches the data. A missing key, application or
    // profile ends here as nullopt, which keeps it distinct from an empty value.
    ULONG size = 0;
    if (!PrfQueryProfileSize(profile, application, key, &size))
        return std::nullopt;
    std::string value(size, '?');
    PrfQueryProfileData(profile, application, key, value.data(), &size);
    return value;
}

std::string FileWith(const ini::Contents& contents)
{
    return std::string(AsText(ini::Serialize(contents)));
}

// Only while this process has a single thread.
pid_t StartProcess(const std::function<int()>& body)
{
    pid_t child = fork();
    // _exit skips the exit handlers and static destructors inherited from the test program, which
    // belong to the parent.
    if (child == 0)
        _exit(body());
    return child;
}

int ExitCodeOf(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code; -1 keeps it apart from the codes the tests
    // expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The clock stands still, so nothing is saved behind a test's back.
class Profiles : public testing::Test {
protected:
    // The two files differ in both keys, so a save that carried over just one of them would match
    // neither.
    const std::string oldFile = FileWith({{"App", {{"a", {'1'}}, {"b", {'1'}}}}});
    const std::string newFile = FileWith({{"App", {{"a", {'2'}}, {"b", {'2'}}}}});

    // Returns with both changes still unsaved, so the caller decides when and how they reach the
    // disk.
    HINI OpenAndChange()
    {
        HINI profile = PrfOpenProfile(NULLHANDLE, kFile);
        Write(profile, "App", "a", "2");
        Write(profile, "App", "b", "2");
        return profile;
    }

    ScratchDirectory scratch;
    StoppedClock stopped;
};
using ProfilesDeathTest = Profiles;

TEST_F(ProfilesDeathTest, ACutAtAnyStepOfASaveLeavesTheOldOrTheNewFile)
{
    std::set<std::string> outcomes;
    int exitCode = kCutExitCode;
    // Round n cuts the child off at its n-th host call. Once n exceeds the calls a save makes, the
    // child finishes with 0 and the loop ends, so the number of steps need not be known here.
    for (int call = 0; exitCode == kCutExitCode; ++call) {
        // Restores the profile itself but not the rest of the directory, so leftovers of earlier
        // cuts stay in the way of later rounds.
        WriteFile(kFile, oldFile);
        exitCode = ExitCodeOf(StartProcess([&] {
            HINI profile = OpenAndChange();
            PlanHostFault(call, Fault::Cut);
            return PrfCloseProfile(profile) ? 0 : 1;
        }));
        if (exitCode == kCutExitCode)
            outcomes.insert(ReadFile(kFile));
    }
    // Both contents must turn up: the old one from cuts before the file is replaced, the new one
    // from cuts after it.
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre(oldFile, newFile));
    EXPECT_EQ(exitCode, 0) << "what the cuts left behind must not hinder a save";
    EXPECT_EQ(ReadFile(kFile), newFile);
}

TEST_F(ProfilesDeathTest, TwoProcessesKeepEachOthersKeys)
{
    constexpr int kKeys = 40;
    auto writeKeys = [](std::string prefix) {
        HINI profile = PrfOpenProfile(NULLHANDLE, kFile);
        for (int key = 0; key < kKeys; ++key) {
            // Saving after each key makes the two processes overlap many times. A save that wrote
            // back its own view without merging would drop the other's keys, and the total would
            // fall short of 80.
            if (!Write(profile, "App", prefix + std::to_string(key), "value") || SaveProfile(profile) != NO_ERROR)
                return 1;
        }
        return 0;
    };
    pid_t first = StartProcess([&] { return writeKeys("first"); });
    pid_t second = StartProcess([&] { return writeKeys("second"); });
    EXPECT_EQ(ExitCodeOf(first), 0);
    EXPECT_EQ(ExitCodeOf(second), 0);
    EXPECT_EQ(ini::Parse(AsBytes(ReadFile(kFile))).value().at("App").size(), 2u * kKeys);
}

TEST_F(ProfilesDeathTest, AreSavedAtExit)
{
    // The child exits with the profile open and unsaved, so the new contents can come from nothing
    // but the exit itself.
    EXPECT_EXIT((OpenAndChange(), DosExit(EXIT_PROCESS, 0)), testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(kFile), newFile);
}

TEST_F(ProfilesDeathTest, TheUserProfileFollowsTheLocaleEvenIfItIsNotInstalled)
{
    auto printSettings = [](const char* locale) {
        // Set in the child, so the parent's environment stays as it was. The exit code carries the
        // result of IsGermanLocale.
        setenv("LC_ALL", locale, true);
        for (const char* key : {"iCountry", "iDate", "sDate", "sTime", "sThousand", "sDecimal"})
            std::fprintf(stderr, "%s ", Read(HINI_USERPROFILE, "PM_National", key).value().c_str());
        _exit(IsGermanLocale());
    };
    EXPECT_EXIT(printSettings("C"), testing::ExitedWithCode(0), "1 0 / : , \\. ");
    EXPECT_EXIT(printSettings("de_DE.UTF-8"), testing::ExitedWithCode(1), "49 1 \\. : \\. , ");
}

TEST_F(Profiles, AFailureAtAnyStepOfASaveIsReportedAndLosesNothing)
{
    int failures = 0;
    // Works like the loop over cuts, but within this process: it ends with the first round whose
    // planned failure was not reached, which is also a round where the save must succeed.
    for (int call = 0, hasStruck = true; hasStruck; ++call) {
        WriteFile(kFile, oldFile);
        HINI profile = OpenAndChange();
        PlanHostFault(call, Fault::Failure);
        APIRET error = SaveProfile(profile);
        hasStruck = HasHostFaultStruck();
        failures += error == ERROR_DISK_FULL;
        // The file must agree with the returned code: old contents after an error, new contents
        // after success, even if a failure struck and was tolerated.
        EXPECT_EQ(ReadFile(kFile), error ? oldFile : newFile) << "call " << call;

        // The failed save must have kept the changes in memory, because closing has to write them
        // now.
        EXPECT_TRUE(PrfCloseProfile(profile));
        EXPECT_EQ(ReadFile(kFile), newFile) << "call " << call;
    }
    EXPECT_GT(failures, 5);
}

TEST_F(Profiles, KeepListAndDeleteValues)
{
    HINI profile = PrfOpenProfile(NULLHANDLE, kFile);
    Write(profile, "B", "long", "x\0y"sv);
    Write(profile, "B", "empty", "");
    Write(profile, "A", "only", "1");
    Write(profile, "C", "key", "1");
    EXPECT_FALSE(Write(profile, "B", "huge", std::string(ini::kMaxLength + 1, 'x')));
    // Names come back sorted, not in the order written, each ended by a zero, with one more zero
    // after the last.
    EXPECT_EQ(Read(profile, nullptr, nullptr), "A\0B\0C\0\0"s);
    // A null value deletes the key and a null key deletes the application. "A" loses its last key
    // here and must vanish from the list as well.
    PrfWriteProfileData(profile, "A", "only", nullptr, 0);
    PrfWriteProfileData(profile, "C", nullptr, nullptr, 0);
    EXPECT_TRUE(PrfCloseProfile(profile));
    EXPECT_FALSE(Write(profile, "B", "closed", "1"));

    profile = PrfOpenProfile(NULLHANDLE, kFile);
    EXPECT_EQ(Read(profile, nullptr, nullptr), "B\0\0"s);
    EXPECT_EQ(Read(profile, "B", nullptr), "empty\0long\0\0"s);
    EXPECT_EQ(Read(profile, "B", "empty"), "");
    EXPECT_EQ(Read(profile, "B", "long"), "x\0y"s);
    EXPECT_EQ(Read(profile, "A", nullptr), std::nullopt);
    char beginning[2];
    ULONG size = sizeof beginning;
    // The value has three bytes and the buffer two. The call still succeeds, cuts the value and
    // reports the two bytes it stored.
    EXPECT_TRUE(PrfQueryProfileData(profile, "B", "long", beginning, &size));
    EXPECT_EQ(size, 2u);
}

TEST_F(Profiles, ReachTheDiskWithinASecondMergedWithForeignChanges)
{
    WriteFile(kFile, oldFile);
    HINI profile = PrfOpenProfile(NULLHANDLE, kFile);
    PrfWriteProfileData(profile, "App", "a", nullptr, 0);
    // Another program's save is imitated while the deletion of "a" is pending. The merge must keep
    // the deletion and take over the foreign "2" for "b".
    WriteFile(kFile, newFile);
    AdvanceClock(1s);
    // The save runs apart from this thread, so its effect has to be awaited. Seeing "2" shows that
    // the merge also reached the open profile.
    Await([profile] { return Read(profile, "App", "b") == "2"; });
    EXPECT_EQ(ReadFile(kFile), FileWith({{"App", {{"b", {'2'}}}}}));
}

TEST_F(Profiles, ADamagedFileIsReportedAndStaysAsItIs)
{
    EXPECT_EQ(PrfOpenProfile(NULLHANDLE, "missing\\test.ini"), NULLHANDLE);
    EXPECT_EQ(LastProfileError(), ERROR_PATH_NOT_FOUND);

    std::atomic<APIRET> reported = NO_ERROR;
    SetProfileFailureHandler([&reported](const std::string&, APIRET error) { reported = error; });
    HINI profile = OpenAndChange();
    // One missing byte must be enough for the file to be recognized as damaged.
    std::string truncated = oldFile.substr(0, oldFile.size() - 1);
    WriteFile(kFile, truncated);
    AdvanceClock(1s);
    Await([&reported] { return reported == ERROR_BAD_FORMAT; });
    // The handler refers to a local variable and must be gone before this function returns.
    SetProfileFailureHandler({});

    EXPECT_EQ(Read(profile, "App", "a"), "2");
    EXPECT_FALSE(PrfCloseProfile(profile));
    EXPECT_EQ(PrfOpenProfile(NULLHANDLE, kFile), NULLHANDLE);
    EXPECT_EQ(LastProfileError(), ERROR_BAD_FORMAT);
    EXPECT_EQ(ReadFile(kFile), truncated);
}

} // namespace
