/*
 * Drives the whole main window and compares what it shows, or what reached the driver, with fixed
 * expectations. Profile entries go in with Store before Start, which reads them. Feed then sends
 * status lines and returns once they are applied, so a check right after it sees the new model,
 * lists and menus. TakeTrace hands out just the lines since its last call, which ties a comparison
 * to the action before it.
 */
#include "tests/app/main_window_fixture.h"

#include "app/support/controls.h"
#include "platform/kernel/resource.h"
#include "platform/window/clipboard.h"
#include "winframe/window/control_type.h"
#include "winframe/window/window_tree.h"

#include <fstream>

using namespace testing;
using namespace ids;

namespace {

using MainWindow = test::MainWindowTest;

// Empty when no bubble shows.
std::string BubbleText()
{
    // A bubble is recognised as a visible static control directly below the desktop. The first
    // match is returned, so this relies on no other such control showing.
    for (HWND window : RyChildren(HWND_DESKTOP)) {
        if (RyQueryControlType(window) == kControlStatic && WinIsWindowVisible(window))
            return MainWindow::TextOf(window);
    }
    return {};
}

TEST_F(MainWindow, RecordsSentDuringInitWaitForTheChannels)
{
    // Nothing is fed before these checks, so the four rows and the channel of "early" come from
    // the start itself.
    Start();
    EXPECT_EQ(List(kChannelList).Send(OVLM_QUERYBODYROWS), 4u);
    EXPECT_EQ(Main().Model().Channels()[2].user, "early");
    EXPECT_THAT(MenuTexts(kDialMenu), ElementsAre("early"));

    // The box stays disabled until this start message passes through Write. The Feed without lines
    // just waits until the message has been handled.
    EXPECT_FALSE(WinIsWindowEnabled(Control(kDialInBox)));
    Main().Write(PIPE_TRACE, 0, "START MORVEX : abc V3.03 RC3");
    Feed();
    EXPECT_TRUE(WinIsWindowEnabled(Control(kDialInBox)));
}

TEST_F(MainWindow, ControlsAndMenusSendTheirCommands)
{
    // The capital B differs from the fed user b, so the expected lines tell the default button
    // ("CONNECT B") from the dial button ("CONNECT b").
    Store(CMain::kProfileApplication, CMain::kDefaultUserKey, "B");
    Start();
    // User a holds both a high and a low channel. The user menu must still name a once, and the
    // channel menu must list the low channel alone.
    Feed({"UL 1 CN=a CN=b", "HO 2 CN=a", "LO 2 CN=a"});
    EXPECT_THAT(MenuTexts(kHangUpUserMenu), ElementsAre("a"));
    EXPECT_THAT(MenuTexts(kHangUpChannelMenu), ElementsAre("L-02 O a"));

    // The cases run in order against one window, so state carries over: the multilink item sends
    // 0, and the click on its box after the loop sends 1. Dial menu ids start at kDialMenu + 1, so
    // + 1 dials a, while + 3 lies past the two users and sends nothing.
    const std::pair<USHORT, std::vector<std::string>> cases[] = {
        {kDialButton, {"got CONNECT b"}},
        {kDialDefaultButton, {"got CONNECT B"}},
        {kHangUpUserButton, {"got DISCONNECT b"}},
        {kHangUpChannelButton, {}}, // the cursor is on a high channel
        {kDialMenu + 1, {"got CONNECT a"}},
        {kDialMenu + 3, {}},
        {kHangUpUserMenu + 2, {"got DISCONNECT a"}},
        {kHangUpChannelMenu + 2, {"got DISCONNECTC 2"}},
        {kHangUpAllItem, {"got disconnectc 0"}},
        {kUpdateItem, {"got update "}},
        {kAutodialItem, {"got autodial -1", "got autodial 1"}},
        {kMultilinkItem, {"got multilink -1", "got multilink 0"}},
        {kUserAutodialItem, {}},
        {kFreeCommandOk, {}},
    };
    for (const auto& [command, expected] : cases) {
        Choose(command);
        EXPECT_EQ(TakeTrace(), expected) << command;
    }
    Click(Control(kMultilinkBox));
    EXPECT_THAT(TakeTrace(), ElementsAre("got multilink 1"));
}

TEST_F(MainWindow, ChannelCommandsFollowTheCursorWithAndWithoutTitleRow)
{
    Start();
    Feed({"HO 1 CN=a IP=\"1.1.1.1\"", "HO 2 CN=b IP=\"2.2.2.2\"", "LO 1 CN=a"});
    for (bool titles : {true, false}) {
        Main().Settings().normal.showTitles = titles;
        Main().SetChannelTitles();
        // Emptied in each round, so that the second round cannot pass on the address copied in the
        // first.
        platform::SetClipboardText("");
        // Rows count from 0 below the title row, with the high channels first. Row 1 is therefore
        // the second high channel: its address can be copied but it cannot be hung up. Row 2 is
        // the first low channel, which gives "DISCONNECTC 1". An index that counted the title row
        // would pick a neighbour in one of the two rounds.
        List(kChannelList).SetEmphasis(1, OVLK_CURSOR);
        EXPECT_FALSE(WinIsWindowEnabled(Control(kHangUpChannelButton)));
        PressKey(VK_INSERT, KC_CTRL);
        EXPECT_EQ(platform::ClipboardText(), "2.2.2.2");

        List(kChannelList).SetEmphasis(2, OVLK_CURSOR);
        Click(Control(kHangUpChannelButton));
        EXPECT_THAT(TakeTrace(), ElementsAre("got DISCONNECTC 1"));
    }
}

TEST_F(MainWindow, BubbleAndClickFindTheRowUnderThePointerWithAndWithoutTitleRow)
{
    Start();
    Feed({"LO 1 CN=a"});
    HWND list = Control(kChannelList);
    for (bool titles : {true, false}) {
        Main().Settings().normal.showTitles = titles;
        Main().SetChannelTitles();
        std::vector<std::string> rows;
        // Window coordinates grow upwards, so this walks from the top edge down in steps of three
        // pixels. The click moves the cursor and the second on the clock gives the bubble time to
        // appear.
        for (POINTL point{8, RectOf(list).Height()}; (point.y -= 3) > 0;) {
            Click(list, point);
            AdvanceClock(1000);
            // Bubble and button state are joined into one text, so a row passes only if hovering
            // and clicking found the same one.
            std::string row = BubbleText() + (WinIsWindowEnabled(Control(kHangUpChannelButton)) ? " can hang up" : "");
            // Points without a bubble are skipped and neighbouring points on one row are merged,
            // which leaves one entry per row from top to bottom.
            if (!BubbleText().empty() && (rows.empty() || rows.back() != row))
                rows.push_back(row);
        }
        // Rows below the third are not compared.
        rows.resize(3);
        EXPECT_THAT(rows, ElementsAre("High Channel 1", "High Channel 2", "Low Channel 1 can hang up")) << titles;
    }
}

TEST_F(MainWindow, TheBubbleTableHasAGroupForEveryLayoutItNames)
{
    // Parsed straight from the resource, without starting the window.
    const auto table = RyBubbleTable::Parse(platform::FindResource(NULLHANDLE, RT_RCDATA, kBubbleTable));
    ASSERT_TRUE(table);
    for (USHORT layout : {kDefaultLayout, kNormalLayout, kChannelsOnlyLayout, kMiniLayout, kMini1Layout, kMini2Layout,
             kMini3Layout, kDebugLayout})
        EXPECT_STREQ(table->Lookup(kDialButton, layout), "dial the selected user") << layout;
}

TEST_F(MainWindow, AnswersTheDialBubbleBeforeTheTable)
{
    Start();
    // The table has a text of its own for this button, so seeing the "dial user" text proves that
    // the window's answer comes first.
    ASSERT_TRUE(Main().LoadBubbleTable(kBubbleTable));
    // Only the message loop drives the bubbles.
    WhenIdle([&] {
        MoveMouse(Control(kDialButton), {2, 2});
        AdvanceClock(1000);
        EXPECT_EQ(BubbleText(), "dial user \nrnr: ");
        // Ends the message loop below, which would otherwise keep running.
        WinPostMsg(Main().Frame(), WM_QUIT, 0, 0);
    });
    RyMsgLoop(Main().Frame());
}

TEST_F(MainWindow, SelectionAndMenusFollowTheUsers)
{
    Start();
    Feed({"UL 1 CN=b CN=c~"});
    EXPECT_FALSE(WinIsWindowEnabled(Control(kDialButton)));
    // Selects "c~". User a then joins the list and is dropped again by the last UL line, but stays
    // because channel 1 is open for it. The rows become a, aa, b, c~, and the selection moves with
    // its user from row 1 to row 3. A tilde marks the shortcut letter in a menu, so the menu text
    // doubles it.
    List(kUserList).SetEmphasis(1, OVLK_SELECTION);
    Feed({"UL 1 CN=a CN=b CN=c~", "HO 1 CN=a", "UL 1 CN=aa CN=b CN=c~"});
    EXPECT_EQ(List(kUserList).SelectedRow(), 3);
    EXPECT_THAT(MenuTexts(kDialMenu), ElementsAre("a", "aa", "b", "c~~"));

    // Closing the channel removes the last reason to keep a, so "c~" moves up to row 2 and is
    // still selected.
    Feed({"HD 1"});
    EXPECT_EQ(List(kUserList).SelectedRow(), 2);
    EXPECT_THAT(MenuTexts(kDialMenu), ElementsAre("aa", "b", "c~~"));
    EXPECT_THAT(MenuTexts(kHangUpUserMenu), IsEmpty());
    EXPECT_TRUE(WinIsWindowEnabled(Control(kDialButton)));
}

TEST_F(MainWindow, UserMenuSetsFlagsAndClosesWithItsUser)
{
    Start();
    Feed({"UL 1 CN=a DM=A"});
    // Six pixels below the top edge of the list, as y counts from the bottom.
    POINTL firstRow{20, RectOf(Control(kUserList)).Height() - 6};
    Click(Control(kUserList), firstRow, VK_BUTTON2);
    PressKey(VK_DOWN);
    PressKey(VK_NEWLINE);
    EXPECT_THAT(TakeTrace(), ElementsAre("got RESETUAUTODIAL a"));

    // User a is gone now, so a further Enter must not send a command for it from a menu that is
    // still up.
    Feed({"UL 1 CN=b DM=A"});
    PressKey(VK_NEWLINE);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(MainWindow, LongDialMenuIsCappedAndBrokenIntoColumns)
{
    Start();
    std::string line = "UL 1";
    // One user more than the 600 that the menu takes.
    for (int user = 0; user < 601; ++user)
        line += " CN=u" + std::to_string(user);
    Feed({line});
    EXPECT_THAT(MenuTexts(kDialMenu), SizeIs(600));

    MENUITEM dial;
    WinSendMsg(Main().ExchangedMenu(), MM_QUERYITEM, MPFROM2SHORT(kDialMenu, true), MPFROMP(&dial));
    // Called directly, since the menu is not opened here. It has to run before the item rectangles
    // are queried.
    Main().InitMenu(kDialMenu, dial.hwndSubMenu);
    for (USHORT id = kDialMenu + 1; id <= kDialMenu + 600; ++id) {
        RECTL rect;
        WinSendMsg(dial.hwndSubMenu, MM_QUERYITEMRECT, MPFROM2SHORT(id, false), MPFROMP(&rect));
        // A column taller than the screen would push its upper items past this bound.
        ASSERT_LE(rect.yTop, WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
    }
}

TEST_F(MainWindow, RowsShowStateGraphsAndOutsideTextAsItIs)
{
    constexpr LONG kGraphBlue = 0x0000FF;
    Start();
    RECTL whole = RECTL::At({}, RectOf(Control(kChannelList)).Size());
    EXPECT_EQ(CountPixels(Control(kChannelList), whole, kGraphBlue), 0);
    // The name contains a tab and the list's own "!" codes. They must come out as text: the tab
    // becomes a blank and each "!" is doubled. The time 90061 is 25 * 3600 + 61 seconds, shown as
    // 25:01:01, and 1536 / 1024 gives 1,5K with the decimal comma set below.
    Feed({"HO 1 CN=\"x!T\t!CFff\" TT=90061 RX=1536", "HS 1 RR=8000"});
    EXPECT_GT(CountPixels(Control(kChannelList), whole, kGraphBlue), 0);

    SByteFormat format({}, {.sDecimal = ","});
    const SChannel& channel = *Main().ChannelInRow(0);
    EXPECT_EQ(ChannelCells(channel, nullptr, format, 0, 4),
        "!CF00ff00H\t1!T!CF00ff00O!T!CF00ff00x!!T !!CFff!T!CF00ff0025:01:01!T!CF00ff001,5K!T");
    // The range is cut at the last column: asking for 9 to 99 gives three empty cells, for columns
    // 9 to 11.
    EXPECT_EQ(ChannelCells(*Main().ChannelInRow(1), nullptr, format, 9, 99), "!T!T!T");
}

TEST_F(MainWindow, EachLayoutShowsTheModelAndKeepsItsOwnWidths)
{
    Start();
    Feed({"UL 1 CN=a CN=b", "LO 1 CN=b", "HO 1 CN=b RX=5 TX=9", "AM 1"});
    List(kUserList).SetEmphasis(1, OVLK_SELECTION);
    // Marks the normal view with a width of 99. The mini view must show its own 25, and 99 must be
    // back after the return.
    List(kChannelList).SetColumns(std::vector<SOVListCol>{{99}}, OVLCOL_WIDTHS);
    HWND trace = Main().TraceWindow()->Frame();

    Choose(kMiniItem);
    EXPECT_EQ(ControlText(Main().Window(), kOpenCountText), "1");
    EXPECT_EQ(ControlText(Main().Window(), kTransferText), "9");
    // Rebuilds the window in the remaining mini layouts; the menu must be filled again after each
    // rebuild.
    for (BYTE index = 1; index < kLayoutChoices; ++index) {
        Main().Settings().mini.layoutIndex = index;
        Main().CreateMain();
        Pump();
        EXPECT_THAT(MenuTexts(kHangUpChannelMenu), SizeIs(1));
    }
    EXPECT_EQ(List(kChannelList).Send(OVLM_QUERYBODYROWS), 2u);
    EXPECT_EQ(List(kChannelList).Columns(1).at(0).width, 25);

    Choose(kMiniItem);
    EXPECT_EQ(List(kChannelList).Columns(1).at(0).width, 99);
    EXPECT_EQ(List(kUserList).SelectedRow(), 1);
    EXPECT_FALSE(WinQueryButtonCheckstate(Main().Window(), kAutodialBox)) << "the driver says it is off";
    EXPECT_TRUE(WinIsMenuItemChecked(Main().ExchangedMenu(), kMultilinkItem));
    EXPECT_EQ(Main().TraceWindow()->Frame(), trace);
    EXPECT_FALSE(WinIsWindowVisible(trace));
}

TEST_F(MainWindow, ReplayNeedsNoDriver)
{
    Store(CMain::kProfileApplication, CMain::kLibraryKey, "no_such_driver");
    // The 600 blanks make a very long line whose RX=7 must still count, and the huge channel
    // number must not enlarge the list. The last line has no line end.
    std::ofstream("debug.data") << "HO 3 CN=a\nHS 3 " << std::string(600, ' ') << "RX=7\nHS 4294967295\nLU 1";
    Start();
    PressCharacter('c', KC_CTRL | KC_ALT | KC_SHIFT);
    Click(Control(kReplayStartButton));
    EXPECT_FALSE(WinIsWindowEnabled(Control(kReplayStartButton)));
    Click(Control(kReplayStopButton));
    // Waits until the stopped replay has wound up, after which the start button is enabled again.
    Feed();
    EXPECT_TRUE(WinIsWindowEnabled(Control(kReplayStartButton)));
    EXPECT_EQ(List(kChannelList).Send(OVLM_QUERYBODYROWS), 6u);
    EXPECT_EQ(Main().Model().OpenCount(), 1u);
    EXPECT_EQ((*Main().Model().Transfers().Find("a"))[Counter::Total].traffic.received, 7u);

    WinSetDlgItemText(Main().Window(), kFreeCommandField, "update");
    Click(Control(kFreeCommandOk));
    EXPECT_THAT(TakeTrace(), Contains("update  -> 1"));
}

} // namespace
