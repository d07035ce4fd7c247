/*
 * Operates the settings notebook of a running main window and checks the effect in the settings
 * record, the main window, the driver's answers or the profile. OpenPage picks the page that Item,
 * IsChecked and Select refer to, so it has to be called again once the notebook was closed or the
 * program restarted. Tests that call Quit and then Start check what was saved in between.
 * UserLimits adds helpers that read the list of rate limits as the page formats it.
 */
#include "tests/app/settings_fixture.h"

#include "app/driver/commands.h"
#include "app/settings/user_settings_page.h"

#include <thread>

using namespace testing;
using namespace ids;

namespace {

using Settings = test::SettingsTest;

TEST_F(Settings, ThereIsOneWindowWhichComesBackAndTurnsToTheStatistics)
{
    Start();
    Choose(kSettingsItem);
    HWND frame = Main().SettingsWindow()->Frame();
    // Minimized first, so that the statistics command has to restore and activate the existing
    // window.
    WinSetWindowPos(frame, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
    Choose(kStatisticsItem);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
    EXPECT_FALSE(RyPosition(frame).fl & SWP_MINIMIZE);

    // Neither Esc nor Enter may close the notebook: its statistics page must still be showing.
    PressKey(VK_ESC);
    PressKey(VK_NEWLINE);
    EXPECT_TRUE(WinIsWindowShowing(RyQueryNbkDlgWndFromDlgID(Main().SettingsWindow()->Notebook(), kStatisticsPage)));
}

// Joins the text of the window with those of all its descendants, depth first, so a title is found
// whichever child holds it.
std::string TextsIn(HWND window)
{
    std::string texts = test::WindowTest::TextOf(window);
    for (HWND child : RyChildren(window))
        texts += TextsIn(child);
    return texts;
}

TEST_F(Settings, EachPageHasItsOwnHelp)
{
    const std::pair<USHORT, const char*> pages[] = {{kTraceOptionsPage, "TraceOpt"}, {kInitOptionsPage, "InitOpt"},
        {kViewOptionsPage, "ViewOpt"}, {kUserSettingsPage, "UserSett"}, {kStatisticsPage, "Statistik 1/2"},
        {kCounterSettingsPage, "Statistik 2/2"}};
    Start();
    for (const auto& [page, title] : pages) {
        OpenPage(page);
        ClickEach({kPageHelpButton});
        EXPECT_THAT(TextsIn(WinQueryActiveWindow(HWND_DESKTOP)), HasSubstr(title));
        PressKey(VK_ESC);
    }
}

TEST_F(Settings, OpeningAndClosingUnderAFloodOfReportsLosesNothing)
{
    Start();
    std::atomic<bool> stop = false;
    std::atomic<bool> stopped = false;
    std::atomic<unsigned> received = 0;
    std::thread driver([&] {
        Main().ParseStatusLine("HO 1 CN=m");
        for (; !stop; std::this_thread::yield()) {
            // RX is a running total, so the last number sent is also the total that must be on the
            // disk in the end. The lines for channel 2 switch it through the users u0 to u39
            // meanwhile, which keeps the list of users changing.
            Main().ParseStatusLine("HS 1 RX=" + std::to_string(++received));
            Main().ParseStatusLine("HO 2 CN=u" + std::to_string(received % 40));
        }
        stopped = true;
    });
    // Pumping until the queue is empty would not end before the flood does, so each message is followed by a look.
    auto serveUntil = [&](const std::function<bool()>& done) {
        // Turns a window that no longer gets its reports into a failed check instead of an endless
        // test.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (QMSG message; !done();) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            if (WinPeekMsg(Anchor(), &message, NULLHANDLE, 0, 0, PM_REMOVE))
                WinDispatchMsg(Anchor(), &message);
        }
        return true;
    };
    for (int round = 0; round < 12; ++round) {
        Main().Command(round % 2 ? kStatisticsItem : kSettingsItem, CMDSRC_MENU, false);
        // In the first round the driver's line for m may not have been applied yet, hence the
        // creating lookup.
        const STransferStat* record = Main().Model().Transfers().FindOrCreate("m");
        auto before = record->counters[0].traffic;
        // The count must go on rising while the notebook is open. The window is then destroyed in
        // the middle of the flood, and the main window must drop it at once.
        EXPECT_TRUE(serveUntil([&] { return record->counters[0].traffic != before; }));
        WinUpdateWindow(Main().SettingsWindow()->Frame());
        DestroyWindow(Main().SettingsWindow()->Frame());
        EXPECT_EQ(Main().SettingsWindow(), nullptr);
    }
    stop = true;
    // Messages are served until the thread is out of its loop. Joining straight away could block
    // both sides if a ParseStatusLine were waiting for this thread.
    EXPECT_TRUE(PumpUntil([&] { return stopped.load(); }));
    driver.join();
    Quit();
    EXPECT_EQ(LoadStoredStatistics().Find("m")->counters[0].traffic.received, received);
}

TEST_F(Settings, TracePageSetsTheDriversLevelsAndTraceFile)
{
    Store(CMain::kProfileApplication, CMain::kLibraryKey, TARVOLIN_BIN_DIR "/zendrik.so");
    Start();
    // This is 0x80000002, so bits 31 and 1 are set, and clicking box 31 leaves 0x00000002.
    Main().SendToDriver(command::kSetDebugLevels, "2147483650");
    OpenPage(kTraceOptionsPage);

    // A row button covers the same bit of all four bytes and a column button one whole byte. If
    // any level of the group is set, the button clears the group, otherwise it sets all of it. Row
    // 0 is empty at first and adds 0x01010101, giving 0x01010103. Column 1 has bit 8 set and is
    // cleared, giving 0x01010003. The steps build on each other, so their order matters.
    const std::pair<USHORT, ULONG> steps[] = {
        {kFirstLevelBox + 31, 0x00000002},
        {kFirstLevelRowButton, 0x01010103},
        {kFirstLevelColumnButton + 1, 0x01010003},
        {kFirstLevelColumnButton + 3, 0x00010003},
        {kFirstLevelRowButton + 7, 0x80818083},
        {kAllLevelsButton, 0},
        {kAllLevelsButton, 0xFFFFFFFF},
    };
    for (auto [control, levels] : steps) {
        ClickEach({control});
        EXPECT_EQ(Main().SendToDriver(command::kGetDebugLevels), levels) << control;
        for (USHORT bit = 0; bit < kLevelCount; ++bit)
            EXPECT_EQ(IsChecked(kFirstLevelBox + bit), (levels >> bit & 1) != 0) << control << ", bit " << bit;
    }

    using enum TraceFileMode;
    // The modes follow from one another: the active box starts writing, the append box switches to
    // appending, and the active box again turns tracing off. Reopening the page shows that it
    // reads the mode back, with the file name locked while tracing is on.
    for (auto [box, mode] : {std::pair{kTraceActiveBox, Write}, {kTraceAppendBox, Append}, {kTraceActiveBox, Off}}) {
        ClickEach({box});
        EXPECT_EQ(Main().SendToDriver(command::kTraceMode), static_cast<ULONG>(mode));
        CloseSettings();
        OpenPage(kTraceOptionsPage);
        EXPECT_EQ(IsChecked(kTraceAppendBox), mode == Append);
        EXPECT_EQ(WinSendMsg(Item(kTraceFileField), EM_QUERYREADONLY, 0, 0) != 0, mode != Off);
    }
}

TEST_F(Settings, WithoutADriverTracingIsDisabledAndTheDefaultUserIsKept)
{
    // As long as the limit allows, so a name cut short on the way would be noticed. Opening and
    // closing a page without a driver must leave the stored name alone.
    const std::string name(kUserNameLimit, 'n');
    Store(CMain::kProfileApplication, CMain::kDefaultUserKey, name);
    Start({.skipDriverStart = true});
    OpenPage(kTraceOptionsPage);
    for (USHORT id : {kFirstLevelBox, kTraceFileField, kTraceActiveBox, kFirstLevelRowButton, kAllLevelsButton})
        EXPECT_FALSE(IsEnabled(id)) << id;
    EXPECT_TRUE(IsEnabled(kPageHelpButton));
    CloseSettings();
    EXPECT_EQ(Main().OwnValues().ReadText(CMain::kDefaultUserKey), name);
}

TEST_F(Settings, InitOptionsActAtOnceAndAreSavedWhenTheWindowOrTheProgramCloses)
{
    Start();
    Feed({"UL 1 CN=a CN=b"});
    OpenPage(kInitOptionsPage);
    Select(kDefaultUserChoice, 1);
    Choose(kDialDefaultButton);
    EXPECT_THAT(TakeTrace(), Contains("got CONNECT b"));

    EXPECT_FALSE(IsEnabled(kJumpToRunningBox));
    // The order matters: the jump box is disabled until the warn box is clicked, and the click on
    // the path field comes last to give it the focus for typing.
    ClickEach({kWarnIfRunningBox, kJumpToRunningBox, kNoShutdownQuestionBox, kNeverShowLogoBox, kConfigPathField});
    EXPECT_FALSE(Main().Settings().neverShowLogo);
    Type("my.cfg");
    CloseSettings();
    EXPECT_EQ(Main().OwnValues().ReadText(CMain::kConfigPathKey), "my.cfg");
    EXPECT_EQ(Main().OwnValues().ReadText(CMain::kDefaultUserKey), "b");
    OpenPage(kInitOptionsPage);
    // This time the program quits with the notebook still open, so the choice of a has to be saved
    // on that path too.
    Select(kDefaultUserChoice, 0);
    Quit();

    Start();
    const SSettingsRec& settings = Main().Settings();
    EXPECT_TRUE(settings.warnIfRunning && !settings.jumpToRunning && settings.noShutdownQuestion);
    OpenPage(kInitOptionsPage);
    EXPECT_TRUE(IsChecked(kNoShutdownQuestionBox) && IsEnabled(kJumpToRunningBox));
    EXPECT_EQ(TextOf(Item(kDefaultUserChoice)), "a");
    EXPECT_EQ(TextOf(Item(kConfigPathField)), "my.cfg");
    EXPECT_EQ(TextOf(Item(kLibraryField)), "test_driver");
}

TEST_F(Settings, ViewOptionsChangeTheMainWindowOnlyForTheActiveSet)
{
    constexpr ULONG kOptionStyles = OVLS_NOTITLE | OVLS_HSCROLLMASK | OVLS_VSCROLLMASK;
    Start();
    OpenPage(kViewOptionsPage);
    ClickEach({kChannelHorizontalRadios + 1, kChannelVerticalRadios + 2, kUserHorizontalRadios + 2,
        kUserVerticalRadios + 1, kShowTitlesBox, kShowLinesBox});
    // Deselects column 2, which clears bit 2 of the mask: 0xFFF becomes 0xFFB.
    WinSendMsg(Item(kColumnChoice), LM_SELECTITEM, 2, false);
    // Used three times: after the change, after editing the mini set, which must not touch the
    // window, and after a restart.
    auto expectNormalSet = [&] {
        EXPECT_EQ(
            RyStyle(Control(kChannelList)) & kOptionStyles, OVLS_NOTITLE | OVLS_HSCROLLNEVER | OVLS_VSCROLLALWAYS);
        EXPECT_EQ(RyStyle(Control(kUserList)) & kOptionStyles, OVLS_NOTITLE | OVLS_HSCROLLALWAYS | OVLS_VSCROLLNEVER);
        EXPECT_EQ(List(kChannelList).Send(OVLM_QUERYCTLFIELD, OVLF_LINESCROLL), 0u);
        EXPECT_TRUE(List(kChannelList).Columns(3).at(2).flags & OVLCF_HIDDEN);
        EXPECT_EQ(Main().Settings().normal.columnMask, 0xFFBu);
    };
    expectNormalSet();

    ClickEach({kMiniSetRadio});
    EXPECT_TRUE(IsChecked(kChannelHorizontalRadios) && IsChecked(kShowLinesBox));
    EXPECT_EQ(Main().Settings().mini.columnMask, kEveryColumn);
    ClickEach({kShowTitlesBox, kChannelHorizontalRadios + 2});
    // Deselects all columns, which leaves a mask of 0 for the mini set.
    Select(kColumnChoice, LIT_NONE);
    Select(kLayoutChoice, 4);
    EXPECT_EQ(RyWindowId(Main().Window()), kDefaultLayout);
    expectNormalSet();
    Quit();

    Start();
    expectNormalSet();
    const SViewSet& mini = Main().Settings().mini;
    EXPECT_TRUE(mini.showTitles && mini.columnMask == 0 && mini.layoutIndex == 4);
}

TEST_F(Settings, TheWindowOutlivesTheLayoutsThatItChooses)
{
    Start();
    Feed({"HO 1 CN=a RX=2048"});
    Choose(kDebugLayoutKey);
    OpenPage(kViewOptionsPage);
    EXPECT_EQ(RyWindowId(Main().Window()), kDebugLayout) << "filling the page is no choice";

    WinSetFocus(HWND_DESKTOP, Item(kLayoutChoice));
    // Each key moves the choice by one entry and changes the main window at once. The next key
    // arrives only if the notebook has kept the focus through that change.
    for (USHORT layout : {kNormalLayout, kChannelsOnlyLayout, kBigLayout, kMini1Layout}) {
        PressKey(VK_DOWN);
        EXPECT_EQ(RyWindowId(Main().Window()), layout);
    }
    // An empty selection is no choice: the index stays at 4, where the four keys have left it.
    Select(kLayoutChoice, LIT_NONE);
    EXPECT_EQ(Main().Settings().normal.layoutIndex, 4);

    // 2048 bytes are 2.0K, and in the larger unit they round to 0.0M. The dot in the pattern
    // matches whatever decimal sign is in use.
    EXPECT_THAT(TextOf(Control(kTransferText)), MatchesRegex("2.0K"));
    ClickEach({kMainUnitRadios + 3});
    EXPECT_THAT(TextOf(Control(kTransferText)), MatchesRegex("0.0M"));
    Quit();
    EXPECT_FALSE(RyIsWindow(Page()));
}

class UserLimits : public test::SettingsTest {
protected:
    CListView Limits() const { return {Page(), kLimitList}; }
    std::string SpinText(USHORT id) const { return TextOf(RyQueryEntryWindow(Item(id), id)); }

    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        // The number of rows collected so far is also the index of the next one. OwnerOf casts the
        // list's user pointer, so the user settings page must be the open one.
        while (rows.size() < Limits().Send(OVLM_QUERYBODYROWS))
            rows.push_back(OwnerOf<CUserSettPage>(kLimitList).FormatRow(static_cast<LONG>(rows.size())));
        return rows;
    }
};

TEST_F(UserLimits, AreAddedSetAndDeleted)
{
    Start();
    Feed({"UL 1 CN=a CN=b!T"});
    OpenPage(kUserSettingsPage);
    EXPECT_EQ(SpinText(kReceiveLimitSpin), "???");
    ClickEach({kNewUserChoice});
    PressKey(VK_ESC);
    EXPECT_TRUE(IsEnabled(kAddLimitsButton));
    // No user has been chosen yet, so the button is enabled but must add no row.
    ClickEach({kAddLimitsButton});
    EXPECT_THAT(Rows(), IsEmpty());

    Select(kNewUserChoice, 1);
    // The second click must not add the same user twice.
    ClickEach({kAddLimitsButton, kAddLimitsButton});
    // Selects b!T while it is the only row. Adding a puts a row above it, and the limits set below
    // must still go to b!T, so the selection has to follow the user.
    Limits().SetEmphasis(0, OVLK_SELECTION);
    Select(kNewUserChoice, 0);
    ClickEach({kAddLimitsButton});
    EXPECT_EQ(SpinText(kSendLimitSpin), "8,000");
    // Separators are ignored wherever they stand, so this reads as 1234567.
    WinSetWindowText(RyQueryEntryWindow(Item(kReceiveLimitSpin), kReceiveLimitSpin), "1234,567");
    ClickEach({kSetLimitsButton});
    // The list shows the name with its "!" doubled, while the profile key keeps the plain name.
    EXPECT_THAT(Rows(), ElementsAre("8000!T8000!Ta", "1234567!T8000!Tb!!T"));
    EXPECT_EQ(ReadRateLimits(Main().Profile(), "b!T").receive, 1234567u);

    ClickEach({kDeleteLimitsButton});
    EXPECT_THAT(Rows(), ElementsAre("8000!T8000!Ta"));
    EXPECT_THAT(RateLimitsIn(Main().Profile()).Keys(), ElementsAre("a"));
    // The field keeps its last text after the deletion, but with no row selected both buttons are
    // disabled.
    EXPECT_EQ(SpinText(kReceiveLimitSpin), "1234,567");
    EXPECT_FALSE(IsEnabled(kSetLimitsButton) || IsEnabled(kDeleteLimitsButton));
}

TEST_F(UserLimits, ShortValuesAndOverlongKeysDoNoHarm)
{
    const std::string overlong(900, 'x');
    // Seven bytes are too short for the two four-byte limits, so the row shows 8000 for both. The
    // other entry has the full eight bytes and shows 1 and 2.
    Store("Isdn::User", "short", "1234567");
    Store("Isdn::User", overlong, std::string_view("\1\0\0\0\2\0\0\0", 8));
    Start();
    OpenPage(kUserSettingsPage);
    EXPECT_THAT(Rows(), ElementsAre("8000!T8000!Tshort", "1!T2!T" + overlong));
    // Deleting must find the entry by its full 900 characters; a shortened key would leave it in
    // the profile.
    Limits().SetEmphasis(1, OVLK_SELECTION);
    ClickEach({kDeleteLimitsButton});
    EXPECT_THAT(RateLimitsIn(Main().Profile()).Keys(), ElementsAre("short"));
}

} // namespace
