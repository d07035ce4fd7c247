#include "tests/app/settings_fixture.h"

#include "app/settings/counter_settings_page.h"
#include "app/settings/statistics_page.h"

using namespace testing;
using namespace ids;

namespace {

enum Column { kPeriodic = 1, kAskFirst, kResetDay, kLogFile };

// The users are "early", whom the driver lists by itself, "m!" and "z".
class StatisticsPages : public test::SettingsTest {
protected:
    void SetUp() override
    {
        Start();
        Feed({"HO 1 CN=m! TT=90000 RX=100 TX=20", "HO 2 CN=z TT=1 RX=3 TX=4"});
    }

    STransferStat& Record(const std::string& name) const { return *Main().Model().Transfers().Find(name); }
    CListView Amounts() const { return {Page(), kStatisticsList}; }
    CListView Options() const { return {Page(), kCounterSettingsList}; }

    std::string AmountsRow(ULONG user, ULONG counter) const
    {
        return OwnerOf<CTransfersDlg>(kStatisticsList).FormatRow({.ulAltCycle = user, .ulAltGroup = counter}).value();
    }
    std::string SumRow(ULONG row) const
    {
        return OwnerOf<CTransfersDlg>(kStatisticsList).FormatRow({.ulFlags = OVLA_FOOTER, .idx = row}).value();
    }
    std::optional<std::string> OptionsRow(ULONG user, ULONG counter) const
    {
        return OwnerOf<CStatSettPage>(kCounterSettingsList).FormatRow({.ulAltCycle = user, .ulAltGroup = counter});
    }

    void Edit(LONG row, LONG column)
    {
        WinSetFocus(HWND_DESKTOP, Options().Window());
        Options().SetEmphasis(row, OVLK_CURSOR);
        for (LONG reached = kPeriodic; reached < column; ++reached)
            PressKey(VK_RIGHT);
        PressKey(VK_NEWLINE);
    }

    void Retype(std::string_view text)
    {
        PressKey(VK_HOME);
        PressKey(VK_END, KC_SHIFT);
        Type(text);
    }
};

TEST_F(StatisticsPages, RowsAndSumsFollowReportsAndUnits)
{
    OpenPage(kStatisticsPage);
    EXPECT_THAT(AmountsRow(1, 0), MatchesRegex("!FBm!!!T[-./0-9]+ ..:..!T1 0?1:00:00!T100!T20!T120!T"));
    EXPECT_THAT(AmountsRow(1, 1), StartsWith("!AARlast month!T"));
    EXPECT_THAT(SumRow(0), MatchesRegex("!FBsum:!T!T1 0?1:00:01!T103!T24!T127!T"));

    Feed({"HS 2 TT=4294967295 RX=2999900", "UL 1 CN=a"});
    EXPECT_EQ(Amounts().Send(OVLM_QUERYBODYROWS), 8u);
    ClickEach({kStatisticsUnitRadios + 3, kStatisticsPer1024Box, kSaveCyclicallyBox});
    EXPECT_THAT(SumRow(1), MatchesRegex("!AARlast month!T!TTime Error!T3.0M!T0.0M!T3.0M!T"));
    Quit();

    Start();
    OpenPage(kStatisticsPage);
    EXPECT_TRUE(IsChecked(kStatisticsUnitRadios + 3) && !IsChecked(kStatisticsPer1024Box));
    EXPECT_TRUE(IsChecked(kSaveCyclicallyBox));
}

TEST_F(StatisticsPages, DeletingDataResetsOneCounterWhereverItsRowHasMoved)
{
    OpenPage(kStatisticsPage);
    EXPECT_FALSE(IsEnabled(kDeleteDataButton));
    Amounts().SetEmphasis(3, OVLK_SELECTION);
    ExpectBox("delete last month data from user m!?", MBID_NO);
    ClickEach({kDeleteDataButton});
    EXPECT_THAT(SumRow(1), EndsWith("!T127!T"));

    ExpectBox(_, MBID_YES, [&] { Feed({"UL 1 CN=a"}); });
    ClickEach({kDeleteDataButton});
    EXPECT_THAT(SumRow(0), EndsWith("!T127!T"));
    EXPECT_THAT(SumRow(1), EndsWith("!T3!T4!T7!T"));
    EXPECT_EQ(Amounts().SelectedRow(), 5);
}

TEST_F(StatisticsPages, AClickQueuedWhenTheCloseBeginsAsksNothing)
{
    OpenPage(kStatisticsPage);
    Amounts().SetEmphasis(2, OVLK_SELECTION);
    for (USHORT button : {kDeleteDataButton, kDeleteUserButton})
        WinPostMsg(Page(), WM_COMMAND, MPFROMSHORT(button), MPFROM2SHORT(CMDSRC_PUSHBUTTON, false));
    // A question would hold the close for ever, so this answers it, or otherwise runs once the close is over.
    bool checked = false;
    WhenIdle([&] {
        checked = true;
        HWND active = WinQueryActiveWindow(HWND_DESKTOP);
        if (WinWindowFromID(active, kMessageBoxTextId)) {
            ADD_FAILURE() << "asked while closing";
            WinDismissDlg(active, MBID_NO);
        }
        WinPostMsg(Main().Frame(), WM_NULL, 0, 0);
    });
    EXPECT_EQ(Main().PreClose(kCloseFromSystem), 0u);
    if (QMSG message; !checked)
        WinGetMsg(Anchor(), &message, NULLHANDLE, 0, 0);

    const STransferStat* kept = Main().Model().Transfers().Find("m!");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->counters[0].traffic.received, 100u);
}

TEST_F(StatisticsPages, DeletingAUserRemovesRowsAndKeysAndRenumbersTheOthers)
{
    Main().SaveApplication();
    OpenPage(kStatisticsPage);
    Amounts().SetEmphasis(2, OVLK_SELECTION);
    ExpectBox("delete user m!?", MBID_YES, [&] { Feed({"UL 1 CN=a"}); });
    ClickEach({kDeleteUserButton});

    EXPECT_THAT(SumRow(0), EndsWith("!T3!T4!T7!T"));
    EXPECT_FALSE(IsEnabled(kDeleteUserButton));
    EXPECT_EQ(Record("z").index, 2u);
    EXPECT_THAT(CProfileApplication(Main().Profile(), "Isdn::Transfers").Keys(), UnorderedElementsAre("early", "z"));
    EXPECT_THAT(CProfileApplication(Main().Profile(), "Isdn::StatSett").Keys(), Each(Not(StartsWith("m!"))));
    OpenPage(kCounterSettingsPage);
    EXPECT_EQ(Options().Send(OVLM_QUERYBODYROWS), 6u);

    Feed({"HS 1 RX=101"});
    EXPECT_EQ(Options().Send(OVLM_QUERYBODYROWS), 8u);
    EXPECT_EQ(Record("m!")[Counter::Total].traffic.received, 1u);
}

// The driver sends its user list again on Update and on every switch of a user's flags.
TEST_F(StatisticsPages, DeletedUserStaysDeletedThroughUserListsUntilItTransfersAgain)
{
    Feed({"UL 1 CN=early CN=z CI=x ON=1 DM=", "HD 2"});
    OpenPage(kStatisticsPage);
    Amounts().SetEmphasis(4, OVLK_SELECTION);
    ExpectBox("delete user z?", MBID_YES);
    ClickEach({kDeleteUserButton});

    Feed({"UL 1 CN=early CN=z CI=x ON=1 DM=", "UL 1 CN=early CN=z CI=x ON=1 DM=A"});
    EXPECT_EQ(Main().Model().Transfers().Find("z"), nullptr);
    EXPECT_EQ(Amounts().Send(OVLM_QUERYBODYROWS), 4u);

    Feed({"HO 2 CN=z RX=7"});
    const STraffic& total = Record("z")[Counter::Total].traffic;
    EXPECT_EQ(total.received, 7u);
    EXPECT_EQ(total.sent, 0u);
    EXPECT_EQ(Amounts().Send(OVLM_QUERYBODYROWS), 6u);
}

TEST_F(StatisticsPages, CellsAreEditedInPlace)
{
    OpenPage(kCounterSettingsPage);
    EXPECT_EQ(OptionsRow(1, 0), "!FBm!!!T\xFA!TX!T0!T");
    EXPECT_EQ(OptionsRow(1, 2), std::nullopt);

    Edit(3, kPeriodic);
    for (USHORT key : {VK_SPACE, VK_TAB, VK_SPACE, VK_TAB})
        PressKey(key);
    Retype("15");
    PressKey(VK_TAB);
    Type("a!Tb.log");
    PressKey(VK_NEWLINE);
    EXPECT_EQ(OptionsRow(1, 1), "!AARlast month!TX!T\xFA!T15!Ta!!Tb.log");

    const std::tuple<const char*, USHORT, int> days[] = {
        {"7", VK_ESC, 15}, {"35", VK_NEWLINE, 15}, {"0", VK_NEWLINE, 15}, {"31", VK_NEWLINE, 31}};
    for (auto [text, key, day] : days) {
        Edit(3, kResetDay);
        Retype(text);
        PressKey(key);
        EXPECT_EQ(Record("m!")[Counter::Monthly].resetDay, day) << text;
    }
}

TEST_F(StatisticsPages, AnEditReachesItsCounterAfterRowsHaveMovedAndWhenTheWindowCloses)
{
    OpenPage(kCounterSettingsPage);
    Edit(4, kLogFile);
    Type("z.log");
    Feed({"UL 1 CN=a"});
    PressKey(VK_NEWLINE);
    Edit(0, kLogFile);
    Type("a.log");
    Quit();

    CTransferList stored;
    LoadStoredStatistics(std::move(stored));
    EXPECT_EQ(stored.Find("z")->counters[0].logFile, "z.log");
    EXPECT_EQ(stored.Find("a")->counters[0].logFile, "a.log");
    EXPECT_EQ(stored.Find("m!")->counters[0].logFile, "");
}

TEST_F(StatisticsPages, DoubleClickOpensAnEditorOnlyOnAnEditableCell)
{
    OpenPage(kCounterSettingsPage);
    HWND list = Options().Window();
    LONG firstRow = RectOf(list).Height() - 25;
    for (POINTL point : {POINTL{200, 10}, {400, firstRow}, {20, firstRow}}) {
        DoubleClick(list, point);
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), list);
    }
    DoubleClick(list, {200, firstRow});
    EXPECT_EQ(RyWindowId(WinQueryFocus(HWND_DESKTOP)), kLogFileEditor);
}

} // namespace
