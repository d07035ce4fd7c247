#include "tests/desktop/harness/program_test.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

using namespace testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

class Program : public test::ProgramTest {
protected:
    static void UseDriver(const char* name) { Store("Morvex", "Zendrik.dll", name); }

    bool MainWindowBecomes(const std::function<bool(const test::ShownWindow&)>& wanted) const
    {
        return test::Eventually([&] { return wanted(MainWindow()) && MainWindow().focused; });
    }

    // Shows the trace window and takes its lines through the clipboard.
    std::string TraceText()
    {
        Click(InMainWindow(160, 5));
        return ShownTraceText();
    }

    std::string ShownTraceText()
    {
        std::optional<test::ShownWindow> trace;
        EXPECT_TRUE(test::Eventually([&] { return (trace = Desktop().Find("Morvex Trace")).has_value(); }));
        Click(trace.value().area.At(60, 33));
        ActiveWindow("Morvex Trace");
        PressKeys({"shift+Next", "ctrl+Insert"});
        EXPECT_TRUE(test::Eventually([&] { return !Clipboard().empty(); }));
        return Clipboard();
    }
};

TEST_F(Program, SessionFromFirstStartToSecondStart)
{
    test::Process& first = StartProgram({"/debug"});
    Dial();
    ASSERT_TRUE(HangUpAll());

    Xdotool({"windowmove", std::to_string(MainWindow().id), "100", "200"});
    ASSERT_TRUE(MainWindowBecomes([](auto& window) { return window.area.x == 100; }));
    test::Area placed = MainWindow().area;
    ChooseFromMainMenu(MenuItem::Mini);
    ASSERT_TRUE(MainWindowBecomes([](auto& window) { return window.area.height < 80; }));
    ChooseFromMainMenu(MenuItem::Mini);
    ASSERT_TRUE(MainWindowBecomes([&](auto& window) { return window.area == placed; }));

    Click(InMainWindow(80, 23));
    ASSERT_TRUE(IsConnected());
    PressKeys({"F3"});
    ActiveWindow("MORVEX - Question");
    PressKeys({"y"});
    ASSERT_EQ(first.Wait(), 0);
    EXPECT_FALSE(fs::exists("ClearMem.dbg") || fs::exists("bin/ClearMem.dbg"));
    STraffic total = StoredTotal("Office");
    EXPECT_GT(total.received, 0u);

    test::Process& second = StartProgram();
    EXPECT_EQ(MainWindow().area, placed);
    EXPECT_EQ(Quit(second), 0);
    EXPECT_EQ(StoredTotal("Office"), total);
}

// With a channel open, and without: the driver has ended, so nobody is asked.
TEST_F(Program, DriversShutdownLineGivesTheExitCode)
{
    for (auto [number, exitCode] : {std::pair{"3", 3}, {"0", 2}}) {
        test::Process& program = StartProgram();
        if (exitCode == 3)
            Dial();
        int width = MainWindow().area.width;
        PressKeys({"ctrl+alt+shift+c"});
        ASSERT_TRUE(MainWindowBecomes([&](auto& window) { return window.area.width > width; }));
        Type(std::string("shutdown\t") + number);
        PressKeys({"Return"});
        EXPECT_EQ(program.Wait(), exitCode);
    }
    EXPECT_THAT(Stored("Morvex", "Settings"), SizeIs(14));
}

// The driver holds the lock that its commands wait for, and never returns from Init. The start is given the same minute
// as the stop, and then the program ends in order without calling the driver again, whether the system ends it or F3.
TEST_F(Program, EndsInOrderWhileInitNeverReturnsAndHoldsTheDriversLock)
{
    constexpr auto kStartLimit = 60s;
    UseDriver("awkward_driver");
    test::WriteFile("hold", "");
    const std::function<void(test::Process&)> ends[] = {
        [](test::Process& program) { program.Signal(SIGTERM); }, [this](test::Process&) { PressKeys({"F3"}); }};
    for (const auto& end : ends) {
        const bool mini = !StoredSettings().miniMode;
        test::Process& program = LaunchProgram({"hold"});
        ActiveWindow("Morvex");
        ChooseFromMainMenu(MenuItem::Mini);
        ASSERT_TRUE(MainWindowBecomes([&](auto& window) { return (window.area.height < 80) == mini; }));
        end(program);
        ASSERT_EQ(program.Wait(kStartLimit + test::kPatience), 0);
        EXPECT_EQ(StoredSettings().miniMode, mini);
    }
}

// The driver ends while the close's question is open: as with the system's shutdown, nobody has to answer.
TEST_F(Program, DriversShutdownEndsTheOpenQuestion)
{
    UseDriver("awkward_driver");
    test::WriteFile("shut down", "");
    test::Process& program = StartProgram({"shut down"});
    ASSERT_TRUE(IsConnected());
    PressKeys({"F3"});
    ActiveWindow("MORVEX - Question");
    test::WriteFile("shut down now", "");
    EXPECT_EQ(program.Wait(), 5);
    EXPECT_THAT(Stored("Morvex", "Settings"), SizeIs(14));
}

TEST_F(Program, SaysWhenTheDriverIsMissingOrTooOld)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"no_such_driver", "Morvex - driver not loaded", "could not load ZENDRIK.DLL, rc = "},
        {"old_driver", "Morvex - driver too old", "ILLEGAL VERSION OF DLL (0x12B)"},
    };
    for (const auto& [driver, title, traceLine] : cases) {
        fs::remove(kProfile);
        UseDriver(driver);
        StoreSettings([](SSettingsRec& settings) { settings.neverShowLogo = true; });
        SetClipboard("");
        test::Process& program = LaunchProgram();
        ActiveWindow(title);
        EXPECT_THAT(TraceText(), HasSubstr(traceLine));
        Desktop().RequestClose(MainWindow());
        EXPECT_EQ(program.Wait(), 0);
    }
}

TEST_F(Program, SwitchesChooseProfileAndDriverUse)
{
    // With these configurations the test driver would fault in Init, or never return from DeInit.
    UseDriver("test_driver");
    StoreSettings([](SSettingsRec& settings) { settings.neverShowLogo = true; });
    test::WriteFile("fault", "");
    test::WriteFile("stuck, linger", "");

    test::Process& unstarted = LaunchProgram({"/nothread", "fault", "/debug", "/nodebug"});
    ActiveWindow("Morvex");
    EXPECT_EQ(Quit(unstarted), 0);
    EXPECT_EQ(Quit(StartProgram({"fault", "stuck, linger", "/NoDeinit"})), 0);

    std::string before = test::ReadFile(kProfile);
    EXPECT_EQ(Quit(StartProgram({"/INI:C:" + Home().Path().string() + "\\other profile.ini"})), 0);
    EXPECT_THAT(test::ReadFile("other profile.ini"), HasSubstr("Provider"));
    EXPECT_EQ(test::ReadFile(kProfile), before);
}

TEST_F(Program, TakesOverTheOldProfile)
{
    Store("Morvex", "DefaultUser", "Workshop");
    fs::rename(kProfile, "bin/Morvex.ini");
    EXPECT_EQ(Quit(StartProgram()), 0);
    EXPECT_FALSE(fs::exists("bin/Morvex.ini"));
    EXPECT_EQ(Stored("Morvex", "DefaultUser"), "Workshop");
}

// A copy of this user's on another display, or another test's program, is no instance of concern here.
TEST_F(Program, SecondInstanceOnTheSameDisplayJumpsToTheFirstOrAsks)
{
    StoreSettings([](SSettingsRec& settings) { settings.warnIfRunning = settings.jumpToRunning = true; });
    test::Process& first = StartProgram();
    const std::string otherDisplay = StartOtherDesktop();
    const test::Screen otherScreen(otherDisplay);
    test::Process& beside = LaunchProgram({}, {{"DISPLAY", otherDisplay}});
    ASSERT_TRUE(test::Eventually([&] { return otherScreen.Find("Morvex").has_value(); }));
    EXPECT_FALSE(otherScreen.Find("MORVEX - Question"));

    Xdotool({"windowminimize", std::to_string(ActiveWindow("Morvex").id)});
    ASSERT_TRUE(Disappears("Morvex"));
    EXPECT_EQ(LaunchProgram().Wait(), 0);
    ActiveWindow("Morvex");

    StoreSettings([](SSettingsRec& settings) { settings.jumpToRunning = false; });
    test::Process& declined = LaunchProgram();
    ActiveWindow("MORVEX - Question");
    PressKeys({"Return"});
    EXPECT_EQ(declined.Wait(), 0);
    EXPECT_TRUE(first.IsRunning() && beside.IsRunning());
}

TEST_F(Program, SavesWhenTheSystemEndsItOrTheDisplayGoes)
{
    test::Process& terminated = StartProgram();
    Dial();
    terminated.Signal(SIGTERM);
    EXPECT_EQ(terminated.Wait(), 0);
    STraffic total = StoredTotal("Office");
    EXPECT_GT(total.received, 0u);

    test::Process& orphaned = StartProgram();
    Dial();
    StopServer();
    EXPECT_THAT(orphaned.Wait(), Optional(Lt(128)));
    EXPECT_THAT(orphaned.Errors(), HasSubstr("display"));
    EXPECT_GT(StoredTotal("Office").received, total.received);
}

// Old copy tools padded files with ^Z to a whole number of 128-byte blocks.
TEST_F(Program, KeepsTheTotalsOfAPaddedProfileAndLeavesACutOneAlone)
{
    test::Process& first = StartProgram();
    Dial();
    ASSERT_TRUE(HangUpAll());
    ASSERT_EQ(Quit(first), 0);
    const STraffic total = StoredTotal("Office");
    ASSERT_GT(total.received, 0u);

    test::WriteFile(kProfile, test::ReadFile(kProfile) + std::string(128, '\x1A'));
    EXPECT_EQ(Quit(StartProgram()), 0);
    EXPECT_EQ(StoredTotal("Office"), total);

    std::string cut = test::ReadFile(kProfile);
    cut.pop_back();
    test::WriteFile(kProfile, cut);
    test::Process& refused = LaunchProgram();
    ActiveWindow("Tarvolin");
    PressKeys({"Return"});
    ActiveWindow("Morvex");
    EXPECT_EQ(Quit(refused), 0);
    EXPECT_EQ(test::ReadFile(kProfile), cut);
}

// Each round kills the connected program at a random moment. The profile must read, and it must hold at least what had
// reached the disk before the kill. How far the stored connect time lags behind depends on how busy the machine is, so
// it is only printed. TARVOLIN_KILLS sets the number of rounds.
TEST_F(Program, ProfileSurvivesAKillAtAnyMoment)
{
    const char* kills = std::getenv("TARVOLIN_KILLS");
    const int rounds = kills ? std::stoi(kills) : 3;
    std::mt19937 random(std::random_device{}());
    StoreSettings([](SSettingsRec& settings) { settings.saveCyclically = true; });
    long worstLag = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const ULONG before = StoredTotal("Office").seconds;
        test::Process& program = StartProgram();
        Click(InMainWindow(10, 29));
        Click(InMainWindow(80, 23));
        ASSERT_TRUE(IsConnected());
        // Seen a little after it opened, so the lag measured from here is never more than the real one.
        const auto opened = std::chrono::steady_clock::now();
        ASSERT_TRUE(test::Eventually([&] { return StoredTotal("Office").seconds > before; }));

        std::this_thread::sleep_for(1ms * std::uniform_int_distribution(0, 3000)(random));
        const ULONG saved = StoredTotal("Office").seconds;
        program.Signal(SIGKILL);
        const long connected = (std::chrono::steady_clock::now() - opened) / 1s;
        program.Wait();
        const ULONG stored = StoredTotal("Office").seconds;
        EXPECT_GE(stored, saved) << "round " << round;
        worstLag = std::max(worstLag, connected - static_cast<long>(stored - before));
    }
    std::printf("%d kills, at most %ld seconds behind\n", rounds, worstLag);
}

// The test machines have no sound device. The tests' silent audio driver is not chosen here, so the beep looks for one.
TEST_F(Program, ABeepWithoutASoundDeviceAddsNothingToTheTrace)
{
    test::Process& program = StartProgram({}, {{"SDL_AUDIODRIVER", ""}});
    const std::string before = TraceText();
    auto activateMainWindow = [&] {
        Xdotool({"windowactivate", std::to_string(MainWindow().id)});
        ASSERT_TRUE(MainWindowBecomes([](auto&) { return true; }));
    };
    activateMainWindow();
    PressKeys({"ctrl+Insert"});
    SetClipboard("");
    EXPECT_EQ(ShownTraceText(), before);
    activateMainWindow();
    EXPECT_EQ(Quit(program), 0);
}

TEST_F(Program, MissingHelpFileIsReportedAndNoObstacle)
{
    fs::remove("bin/Tarvolin.hlp");
    test::Process& program = LaunchProgram();
    ActiveWindow("tarvolin");
    PressKeys({"Return"});
    ActiveWindow("Morvex");
    PressKeys({"F1"});
    EXPECT_EQ(Quit(program), 0);
}

TEST_F(Program, DriverThatFaultsLeavesADump)
{
    UseDriver("test_driver");
    test::WriteFile("fault", "");
    EXPECT_EQ(LaunchProgram({"fault"}).Wait(), 3);
    std::vector<std::string> dumps;
    for (const fs::path& file : fs::recursive_directory_iterator(".")) {
        if (std::isdigit(file.filename().c_str()[0]))
            dumps.push_back(test::ReadFile(file));
    }
    EXPECT_THAT(dumps, ElementsAre(HasSubstr("TEST_DRIVER")));
}

} // namespace
