#include "tests/app/main_window_fixture.h"

#include "app/support/controls.h"
#include "driver/isdn_driver.h"
#include "winframe/window/window_tree.h"

#include <algorithm>
#include <thread>

using namespace testing;
using namespace ids;
using namespace std::chrono_literals;

namespace {

class Closing : public test::MainWindowTest {
protected:
    // From inside a wait of the window thread. Returns once the window has taken the line.
    void ShutDownDriver(ULONG exitCode)
    {
        Main().ParseStatusLine("SHT " + std::to_string(exitCode));
        for (QMSG message; Main().ExitCode() != exitCode; std::this_thread::yield())
            WinPeekMsg(Anchor(), &message, NULLHANDLE, WM_QUIT, WM_QUIT, PM_NOREMOVE);
    }

    // Runs the message loop until the program has ended. A question that is open at the next wait is a failure, and
    // is answered Yes.
    void RunAskingNothing()
    {
        bool checked = false;
        WhenIdle([&] {
            checked = true;
            HWND active = WinQueryActiveWindow(HWND_DESKTOP);
            if (WinWindowFromID(active, kMessageBoxTextId)) {
                ADD_FAILURE() << "asked " << ControlText(active, kMessageBoxTextId);
                WinDismissDlg(active, MBID_YES);
            }
            WinPostMsg(NULLHANDLE, WM_NULL, 0, 0);
        });
        RyMsgLoop(Main().Frame());
        if (QMSG message; !checked)
            WinGetMsg(Anchor(), &message, NULLHANDLE, 0, 0);
        EXPECT_FALSE(RyIsWindow(Main().Frame()));
    }

    // From another thread, which needs a queue. The trace once a line of it starts with the text.
    std::vector<std::string> AwaitTraceLine(const CMailbox& windowThread, std::string_view start) const
    {
        std::vector<std::string> lines;
        auto seen = [&] {
            return std::ranges::any_of(lines, [&](const auto& line) { return line.starts_with(start); });
        };
        for (; !seen(); std::this_thread::yield()) {
            windowThread.Call([&] {
                const CTraceLines& trace = Main().TraceWindow()->Lines();
                lines.clear();
                for (std::size_t index = 0; index < trace.Count(); ++index)
                    lines.emplace_back(trace.At(index));
            });
        }
        return lines;
    }
};

TEST_F(Closing, AsksWhileChannelsAreInUseAndSavesTheLastCounts)
{
    Start();
    Feed({"LO 1 CN=a", "HO 1 CN=a RX=5"});
    ExpectBox("There are active channels\n Really quit?", MBID_NO);
    EXPECT_NE(Main().PreClose(0), 0u);
    EXPECT_THAT(TakeTrace(), IsEmpty());

    ExpectBox(_, MBID_YES, [&] { Main().ParseStatusLine("HD 1 RX=8"); });
    Quit(Main().Frame());
    EXPECT_EQ((*LoadStoredStatistics().Find("a"))[Counter::Total].traffic.received, 8u);
}

TEST_F(Closing, DriversShutdownSurvivesALayoutSwitchButTheTraceWindowCannotBeClosed)
{
    Start();
    Choose(kTraceItem);
    WhenIdle([&] {
        RequestClose(Main().TraceWindow()->Frame());
        WinPostMsg(NULLHANDLE, WM_NULL, 0, 0);
    });
    WhenIdle([&] {
        EXPECT_TRUE(Main().TraceWindow());
        ShutDownDriver(5);
        Main().Command(kMiniItem, CMDSRC_MENU, false);
    });
    RyMsgLoop(Main().Frame());
    EXPECT_FALSE(RyIsWindow(Main().Frame()));
}

TEST_F(Closing, DriversShutdownAsksNothingWhileChannelsAreInUse)
{
    Start();
    Feed({"LO 1 CN=a", "HO 1 CN=a RX=5"});
    WhenIdle([&] { ShutDownDriver(7); });
    RunAskingNothing();
    EXPECT_EQ(Main().ExitCode(), 7u);
    Forget();
    EXPECT_EQ((*LoadStoredStatistics().Find("a"))[Counter::Total].traffic.received, 5u);
}

// As the system's shutdown does, with nobody answering.
TEST_F(Closing, DriversShutdownEndsTheQuestionOfAClose)
{
    Start();
    Feed({"LO 1 CN=a"});
    WinPostMsg(Main().Frame(), WM_COMMAND, kCloseItem, CMDSRC_ACCELERATOR);
    WhenIdle([&] {
        EXPECT_EQ(ControlText(WinQueryActiveWindow(HWND_DESKTOP), kMessageBoxTextId),
            "There are active channels\n Really quit?");
        ShutDownDriver(5);
    });
    RunAskingNothing();
    EXPECT_EQ(Main().ExitCode(), 5u);
}

TEST_F(Closing, StuckDriverIsGivenSixtySecondsWhileCommandsAreRefused)
{
    Start({.configPath = "stuck"});
    HWND frame = Main().Frame();
    CMailbox windowThread(Anchor());
    std::jthread observer([&] {
        CRyMsgQueue queue(Anchor());
        AwaitTraceLine(windowThread, "stuck in DeInit");
        platform::AdvanceClock(20s);
        AwaitTraceLine(windowThread, "time to kill = ");
        windowThread.Call([&] {
            Main().Command(kMiniItem, CMDSRC_MENU, false);
            EXPECT_EQ(Main().SendToDriver("VERSION"), 1u);
            // A window opened now would still be open, maybe asking something, when the stop is over.
            for (USHORT command : {kSettingsItem, kStatisticsItem, kAboutItem})
                Main().Command(command, CMDSRC_MENU, false);
            EXPECT_EQ(Main().SettingsWindow(), nullptr);
        });
        platform::AdvanceClock(40s);
    });
    EXPECT_EQ(Main().PreClose(kCloseFromSystem), 0u);
    EXPECT_EQ(Main().Frame(), frame);
    EXPECT_FALSE(Main().Settings().miniMode);

    // The thread that was given up comes back at last and unloads the driver on its way out. It must be gone before a
    // later test binds a driver: until then it counts as a caller of that one, and it would unload that one too.
    test::WriteFile("let DeInit end", "");
    EXPECT_TRUE(PumpUntil([] { return std::filesystem::exists("DeInit gone"); }));
}

// The driver is stuck in Init, or in the first query after it. When it comes back, the window it would report to is
// gone.
TEST_F(Closing, StartThatDoesNotEndIsGivenSixtySecondsAndTheRestClosesInOrder)
{
    for (const char* stuck : {"hang", "stall"}) {
        SCOPED_TRACE(stuck);
        for (const char* file : {"go on", "back", "gone", "met half way"})
            std::filesystem::remove(file);
        Open({.configPath = stuck});
        Main().Settings().miniMode = true;
        CMailbox windowThread(Anchor());
        std::vector<std::string> lines;
        std::jthread observer([&] {
            CRyMsgQueue queue(Anchor());
            lines = AwaitTraceLine(windowThread, "wait for Init");
            platform::AdvanceClock(60s);
        });
        EXPECT_EQ(Main().PreClose(0), 0u);
        EXPECT_TRUE(Main().IsDriverStarting());
        observer.join();
        EXPECT_THAT(lines, Each(Not(StartsWith("got "))));
        Quit();
        CRyPrf profile;
        profile.Open(NULLHANDLE, kProfile);
        SSettingsRec stored;
        SettingsLoad(stored, {&profile, CMain::kProfileApplication});
        EXPECT_TRUE(stored.miniMode);
        EXPECT_FALSE(std::filesystem::exists("met half way"));

        // The start thread that comes back must be gone before the next start, which it would meet in the driver.
        test::WriteFile("go on", "");
        EXPECT_TRUE(PumpUntil([] { return std::filesystem::exists("back") && std::filesystem::exists("gone"); }));
    }
}

// A driver may hold its own lock while it starts, so the window thread calls nothing in it until the start has come
// back. The stop then switches autodial off before it hangs up.
TEST_F(Closing, WindowCallsNothingInADriverThatIsStartingAndTheStopSwitchesAutodialOffFirst)
{
    Open({.configPath = "hang, stuck"});
    for (USHORT command : {kAutodialItem, kHangUpAllItem, kUpdateItem, kMiniItem, kMiniItem, kSettingsItem,
             kDebugLayoutKey, kFreeCommandOk})
        Choose(command);
    Main().CtrlButton(kAutodialBox, BN_CLICKED, 0);
    EXPECT_TRUE(Main().IsDriverStarting());
    EXPECT_THAT(TakeTrace(), Each(Not(StartsWith("got "))));

    CMailbox windowThread(Anchor());
    std::vector<std::string> lines;
    std::jthread observer([&] {
        CRyMsgQueue queue(Anchor());
        AwaitTraceLine(windowThread, "wait for Init");
        test::WriteFile("go on", "");
        lines = AwaitTraceLine(windowThread, "stuck in DeInit");
        platform::AdvanceClock(60s);
    });
    EXPECT_EQ(Main().PreClose(kCloseFromSystem), 0u);
    observer.join();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("got ") && line != "wait for Init"; });
    EXPECT_THAT(lines,
        ElementsAre("wait for Init", "got tracemode ", "got tracefilename ", "got autodial 0", "got disconnectc 0"));
    EXPECT_FALSE(std::filesystem::exists("met half way"));

    // The stop thread, given up in DeInit, must be gone before a later test binds a driver.
    test::WriteFile("let DeInit end", "");
    EXPECT_TRUE(PumpUntil([] { return std::filesystem::exists("DeInit gone"); }));
}

TEST_F(Closing, FloodDuringLayoutSwitchesAndClosingIsCountedExactly)
{
    constexpr ULONG kLines = 4000;
    Start();
    CMain& main = Main();
    std::atomic<int> running = 3;
    std::vector<std::jthread> writers;
    for (ULONG channel : {1, 2}) {
        writers.emplace_back([&, channel] {
            std::string head = std::to_string(channel) + " CN=user ";
            for (ULONG line = 1; line <= kLines; ++line) {
                ULONG count = (line - 1) % 100 + 1;
                const char* code = count == 1 ? "HO " : count == 100 ? "HD " : "HS ";
                main.IsdnMsg((code + head + "RR=99 RX=" + std::to_string(count)).c_str(), DRVMSG_STATUS | DRVMSG_TRACE);
            }
            --running;
        });
    }
    writers.emplace_back([&] {
        for (ULONG line = 0; line < kLines; ++line)
            main.IsdnMsg(line % 2 ? "UL 1 CN=user CN=other DM=A" : "UL 1", DRVMSG_STATUS);
        --running;
    });

    Choose(kTraceItem);
    for (int switches = 0; running != 0 || switches < 4; ++switches) {
        Main().Command(switches % 3 ? kMiniItem : kDebugLayoutKey, CMDSRC_MENU, false);
        RyWorkMsg(Anchor());
    }
    writers.clear();
    // These are still in the pipe, or waiting for it, when the close begins.
    for (ULONG line = 1; line <= kLines; ++line)
        main.ParseStatusLine("HO 1 CN=user RX=" + std::to_string(line));
    Quit();
    EXPECT_EQ((*LoadStoredStatistics().Find("user"))[Counter::Monthly].traffic.received, 3 * kLines);
}

TEST_F(Closing, DriverThatFloodsUntilItIsStoppedIsCountedExactly)
{
    Start();
    Main().SendToDriver("flood");
    Main().Command(kMiniItem, CMDSRC_MENU, false);
    Quit();
    auto received = [](const char* user) {
        return (*LoadStoredStatistics().FindOrCreate(user))[Counter::Total].traffic.received;
    };
    EXPECT_GT(received("expected"), 0u);
    EXPECT_EQ(received("flood"), received("expected"));
}

using Profile = test::MainWindowTest;

TEST_F(Profile, DamagedProfileIsReportedOnceAndLeftAlone)
{
    test::WriteFile(kProfile, "this is no profile, but it is somebody's");
    ExpectBox(HasSubstr("cannot be read"), MBID_CANCEL);
    Start({.skipDriverStart = true});
    Choose(kMiniItem);
    Main().FlushStore();
    Quit();
    EXPECT_EQ(test::ReadFile(kProfile), "this is no profile, but it is somebody's");
}

TEST_F(Profile, FailedSaveIsReportedOnce)
{
    Start();
    Main().FlushStore();
    std::filesystem::remove(kProfile);
    std::filesystem::create_directory(kProfile);
    Main().SaveApplication();
    ExpectBox(HasSubstr("cannot be written"), MBID_CANCEL);
    Main().FlushStore();
    Main().FlushStore();
    AdvanceClock(2000);
    // Otherwise the saver would still be trying, and report to the next test's window in this process.
    std::filesystem::remove(kProfile);
    Main().FlushStore();
}

TEST_F(Profile, CyclicSavingWritesEachNewSecond)
{
    Start();
    auto storedSeconds = [&] {
        Main().FlushStore();
        return (*LoadStoredStatistics().FindOrCreate("a"))[Counter::Total].traffic.seconds;
    };
    Feed({"HO 1 CN=a TT=1"});
    EXPECT_EQ(storedSeconds(), 0u);
    Main().Settings().saveCyclically = true;
    Feed({"HS 1 TT=2"});
    EXPECT_EQ(storedSeconds(), 2u);
}

class MonthlyReset : public test::MainWindowTest {
protected:
    MonthlyReset()
    {
        SetDate(14, 3);
        Start();
        Feed({"HO 1 CN=Jörg TT=5 RX=100"_cp850});
        STransferCounter& counter = Monthly();
        counter.periodicReset = true;
        counter.resetDay = 15;
        counter.logFile = "month.log";
    }

    static void SetDate(UCHAR day, UCHAR month) { platform::SetClockDate({.day = day, .month = month, .year = 2024}); }
    STransferCounter& Monthly() { return (*Main().Model().Transfers().Find("Jörg"_cp850))[Counter::Monthly]; }
    void Tick() { AdvanceClock(10000); }
};

TEST_F(MonthlyReset, AsksUntilAnsweredYesAndLogs)
{
    SetDate(14, 4);
    Tick();
    SetDate(15, 4);
    ExpectBox("Monatwechsel, sollen die monatlichen Statistikdaten für User Jörg nun gelöscht werden?"_cp850, MBID_NO);
    Tick();
    EXPECT_EQ(Monthly().traffic.received, 100u);

    ExpectBox(_, MBID_YES, [&] { Feed({"UL 1 CN=Abe", "HS 1 RX=120"}); });
    Tick();
    Tick();
    EXPECT_EQ(Monthly().traffic.received, 0u);
    EXPECT_THAT(test::ReadFile("month.log"),
        MatchesRegex("15.04.2024 [0-9:]+; J.rg +monthly; auto; +last reset 14.03.2024 .* 5 sec; RX: +120 byte; [^;]*"));
}

TEST_F(MonthlyReset, CancelStopsTheChecksUntilTheNextLayout)
{
    SetDate(15, 4);
    ExpectBox(_, MBID_CANCEL);
    Tick();
    Monthly().askFirst = false;
    Tick();
    EXPECT_EQ(Monthly().traffic.received, 100u);
    Choose(kMiniItem);
    Tick();
    EXPECT_EQ(Monthly().traffic.received, 0u);
}

TEST_F(MonthlyReset, RecordDeletedDuringTheQuestionIsLeftInPeace)
{
    SetDate(15, 4);
    ExpectBox(_, MBID_YES, [&] { Main().Model().Transfers().Delete("Jörg"_cp850); });
    Tick();
    EXPECT_EQ(test::ReadFile("month.log"), "");
}

} // namespace
