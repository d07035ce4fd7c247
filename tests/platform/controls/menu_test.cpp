/*
 * Drives a pop-up menu with one cascade, and once a frame's menu bar, by mouse, keys, messages and
 * clock. The fixture registers a menu template, loads it and watches the owner, so that a test can
 * open the menu with PopUp, feed it input and compare the messages the owner got. The handles in
 * menu and dial are what the helpers work on; a test that loads another menu must set both anew.
 * Two tests measure the drawn text in a screenshot instead of listening to messages.
 */
#include "platform/controls/resource_tables.h"
#include "platform/display/memory_display.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace platform::table;
using testing::ElementsAre;
using testing::IsEmpty;

enum : USHORT { kFirst = 10, kDisabled, kSticky, kDial, kHelp, kAlice = 20, kBob, kMenu = 30 };

class MenuTest : public test::WindowTest {
protected:
    // The template must be registered before WinLoadMenu asks for it by id. Positions count the
    // separator too: kFirst is at 0, kDisabled at 2, kDial at 4 and kHelp at 5.
    MenuTest()
    {
        AddMenu(kMenu,
            {
                Item(kFirst, "~First\tF3"),
                Separator(),
                Item(kDisabled, "~Unusable").Disabled(),
                Item(kSticky, "~Sticky").NoDismiss(),
                Submenu(kDial, "~Dial", {Item(kAlice, "~Alice"), Item(kBob, "~Bob")}),
                Item(kHelp, "~Help").With(MIS_HELP),
            });
        recorder.Watch(owner);
        menu = WinLoadMenu(owner, NULLHANDLE, kMenu);
        dial = Query(kDial).hwndSubMenu;
    }

    // Opens the menu as if by keyboard, with its corner at a point of the screen, and pumps so
    // that the messages of opening are handled before the test goes on.
    void PopUp(POINTL point = {300, 500})
    {
        ASSERT_TRUE(WinPopupMenu(HWND_DESKTOP, owner, menu, point.x, point.y, 0, PU_KEYBOARD));
        Pump();
    }

    // The true in the message extends the search to cascades, so items of dial are found through
    // menu. The id must exist, as only the message fills the struct.
    MENUITEM Query(USHORT id) const
    {
        MENUITEM item;
        WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, true), MPFROMP(&item));
        return item;
    }

    // The rectangle is relative to the menu that holds the item: for kAlice and kBob that is dial,
    // so their points go with clicks on dial, not on menu.
    RECTL ItemRect(USHORT id) const
    {
        RECTL rect;
        WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(id, true), MPFROMP(&rect));
        return rect;
    }

    // Empties the recorder and keeps the first parameter of one kind of message, which is the
    // item's id for WM_COMMAND and WM_HELP. Messages of other kinds are dropped, so a second call
    // cannot ask for them.
    std::vector<MPARAM> Taken(ULONG message = WM_COMMAND)
    {
        std::vector<MPARAM> ids;
        for (const test::RecordedMessage& recorded : recorder.Take()) {
            if (recorded.message == message)
                ids.push_back(recorded.mp1);
        }
        return ids;
    }

    // An item of the open menu, column by column from the left: its text, the room after it, the arrow or box of its
    // cascade, and a margin. Each column is the number of its pixels that differ from the item's lower left one.
    struct ItemColumns {
        std::vector<int> ink;
        // Index of the column just after the text, so textEnd + room is where the arrow or box
        // begins.
        size_t textEnd = 0;
        size_t room = 0;
    };

    // Opens the menu, takes a screenshot and closes the menu again before counting, so a caller
    // needs no open menu and is left with none.
    ItemColumns Columns(USHORT id)
    {
        PopUp();
        POINTL origin{};
        WinMapWindowPoints(menu, HWND_DESKTOP, &origin, 1);
        // The screenshot has screen coordinates, while the item's rectangle is relative to the
        // menu.
        const RECTL item = ItemRect(id).Moved(origin);
        const platform::Image screen = Display().Screenshot();
        WinSendMsg(menu, MM_ENDMENUMODE, true, 0);
        ItemColumns columns;
        for (LONG x = item.xLeft; x < item.xRight; ++x) {
            int& ink = columns.ink.emplace_back();
            for (LONG y = item.yBottom; y < item.yTop; ++y)
                ink += screen.At({x, y}) != screen.At(item.Origin());
        }

        // Walks from the right: over the margin to the arrow or box, over that to the gap, over
        // the gap to the text. The arrow or box must therefore have no empty column inside. For
        // ink 3 2 0 0 5 0 the gap's right end is column 3 and the text's last column is 1, which
        // gives textEnd 2 and room 2.
        auto end = columns.ink.rbegin();
        end = std::find_if(end, columns.ink.rend(), [](int ink) { return ink != 0; });
        end = std::find(end, columns.ink.rend(), 0);
        auto text = std::find_if(end, columns.ink.rend(), [](int ink) { return ink != 0; });
        columns.textEnd = columns.ink.rend() - text;
        columns.room = text - end;
        return columns;
    }

    // A capture left behind counts as open, since the mouse would still be tied to the menu.
    // Destroyed windows count as closed, being no longer visible.
    bool IsClosed() const
    {
        return !WinIsWindowVisible(menu) && !WinIsWindowVisible(dial) && !WinQueryCapture(HWND_DESKTOP);
    }

    // WM_CONTEXTMENU is watched so that a choice made with the right button would show if it also
    // reached the owner as a request for a context menu.
    test::MessageRecorder recorder{WM_INITMENU, WM_MENUEND, WM_COMMAND, WM_HELP, WM_CONTEXTMENU};
    HWND owner = CreateTopLevel();
    HWND menu = NULLHANDLE;
    HWND dial = NULLHANDLE;
};

TEST_F(MenuTest, ItemsAreFoundChangedAndDeleted)
{
    MENUITEM item{.iPosition = 1, .id = 99, .hItem = MPFROMP(this)};
    EXPECT_EQ(WinSendMsg(dial, MM_INSERTITEM, MPFROMP(&item), MPFROMP("Carol")), 1U);
    EXPECT_EQ(Query(99).hItem, MPFROMP(this));
    // The position counts within the item's own menu: Alice, Carol, Bob makes 2. Without the
    // search in cascades, Bob is not found from menu.
    EXPECT_EQ(WinSendMsg(menu, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(kBob, true), 0), 2U);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(menu, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(kBob, false), 0)), MIT_NONE);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(dial, MM_ITEMIDFROMPOSITION, 3, 0)), MIT_ERROR);

    char text[4];
    WinSendMsg(menu, MM_SETITEMTEXT, 99, MPFROMP("David"));
    EXPECT_EQ(WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(99, sizeof text), MPFROMP(text)), 3U);
    EXPECT_STREQ(text, "Dav");

    WinCheckMenuItem(menu, kDisabled, true);
    // Checking an item must leave its other attributes alone, here the disabled one.
    EXPECT_EQ(Query(kDisabled).afAttribute, MIA_CHECKED | MIA_DISABLED);
    // Five of six items remain, the separator included. The cascade's window goes with the item
    // that owned it.
    EXPECT_EQ(WinSendMsg(menu, MM_DELETEITEM, kDial, 0), 5U);
    EXPECT_FALSE(WinIsWindow(Anchor(), dial));
    EXPECT_EQ(WinLoadMenu(owner, NULLHANDLE, 12345), NULLHANDLE);
}

TEST_F(MenuTest, MouseChoosesFromACascade)
{
    PopUp();
    // A click on a disabled item neither chooses nor closes, or the next click would find no menu.
    Click(menu, ItemRect(kDisabled).Center());
    Click(menu, ItemRect(kDial).Center());
    ASSERT_TRUE(WinIsWindowVisible(dial));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), owner);
    Click(dial, ItemRect(kBob).Center(), VK_BUTTON2);

    EXPECT_TRUE(IsClosed());
    // Both menus open and end in pairs, and the command comes only after both have ended.
    EXPECT_THAT(
        recorder.TakeNames(), ElementsAre("WM_INITMENU", "WM_INITMENU", "WM_MENUEND", "WM_MENUEND", "WM_COMMAND"));
}

TEST_F(MenuTest, ACascadeStaysOpenWhileThePointerHeadsForIt)
{
    PopUp();
    // One pixel above the item's lower edge, so that a move down by 3 ends on kHelp, the item
    // below.
    const POINTL start{ItemRect(kDial).xLeft + 10, ItemRect(kDial).yBottom + 1};
    MoveMouse(menu, start);
    // Moving down but also to the right, towards the cascade, keeps it open for a while, even
    // though the pointer is on another item. Once the clock has run on, it closes.
    MoveMouse(menu, start + POINTL{20, -3});
    EXPECT_TRUE(WinIsWindowVisible(dial));
    AdvanceClock(1000);
    EXPECT_FALSE(WinIsWindowVisible(dial));

    MoveMouse(menu, start);
    // Straight down is not towards the cascade, so it closes at once.
    MoveMouse(menu, start + POINTL{0, -3});
    EXPECT_FALSE(WinIsWindowVisible(dial));

    MoveMouse(menu, start);
    // The grace given to the cascade must not swallow a click: kHelp is chosen although the
    // cascade is still up.
    Click(menu, start + POINTL{20, -3});
    EXPECT_THAT(Taken(WM_HELP), ElementsAre(kHelp));
}

TEST_F(MenuTest, TheWindowBelowLosesThePointerWhenItOpens)
{
    test::MessageRecorder hover{WM_MOUSELEAVE};
    HWND label = CreateChild(owner, WC_STATIC, {0, 0, 50, 50});
    hover.Watch(label);
    MoveMouse(label, {5, 5});
    // The pointer does not move here; the opening alone has to tell the label that it lost the
    // pointer.
    PopUp();
    EXPECT_THAT(hover.TakeNames(), ElementsAre("WM_MOUSELEAVE"));
}

TEST_F(MenuTest, AQuitWaitsUntilItIsLeftUnlessTheSystemShutsDown)
{
    QMSG quit;
    // Removes the message it finds, so that the second check cannot succeed on the first quit.
    auto takeQuit = [&] { return WinPeekMsg(Anchor(), &quit, NULLHANDLE, WM_QUIT, WM_QUIT, PM_REMOVE); };
    PopUp();
    WinPostMsg(owner, WM_QUIT, 0, 0);
    // Typing makes the open menu handle messages with the quit already posted; the quit must stay
    // out of sight until the menu ends.
    Type("d");
    EXPECT_FALSE(takeQuit());
    WinSendMsg(menu, MM_ENDMENUMODE, true, 0);
    EXPECT_TRUE(takeQuit());

    PopUp();
    // A lost display is the exception: the quit is there at once, while the menu has not been
    // ended.
    Display().Inject(platform::DisplayLost{});
    EXPECT_TRUE(takeQuit());
}

TEST_F(MenuTest, KeysChoose)
{
    // Arrows step over the separator and the disabled item, so three times Down means kFirst,
    // kSticky, kDial. Up from nothing starts at the last item. Opening a cascade by key selects
    // its first item, and Escape or Left then closes the cascade alone.
    const std::pair<std::vector<USHORT>, MPARAM> cases[] = {
        {{VK_DOWN, VK_NEWLINE}, kFirst},
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_NEWLINE}, kBob},
        {{VK_UP, VK_UP, VK_NEWLINE, VK_NEWLINE}, kAlice},
        {{VK_END, VK_UP, VK_RIGHT, VK_ESC, VK_RIGHT, VK_LEFT, VK_HOME, VK_NEWLINE}, kFirst},
    };
    for (const auto& [keys, command] : cases) {
        PopUp();
        for (USHORT key : keys)
            PressKey(key);
        EXPECT_THAT(Taken(), ElementsAre(command));
        EXPECT_TRUE(IsClosed());
    }

    PopUp();
    // The disabled item ignores its letter, kSticky sends a command each time and keeps the menu
    // open, d opens the cascade, and B shows that case does not matter.
    Type("ussdB");
    EXPECT_THAT(Taken(), ElementsAre(kSticky, kSticky, kBob));
    PopUp();
    Type("h");
    EXPECT_THAT(Taken(WM_HELP), ElementsAre(kHelp));
}

TEST_F(MenuTest, ClosesWithoutAChoice)
{
    const std::function<void()> ways[] = {
        [&] { PressKey(VK_ESC); },
        [&] {
            Click(owner, {5, 5});
        },
        [&] { WinSendMsg(menu, MM_ENDMENUMODE, true, 0); },
        [&] { SwitchToOtherProgram(); },
    };
    for (const auto& close : ways) {
        PopUp();
        close();
        EXPECT_TRUE(IsClosed());
        // Taking the names also empties the recorder for the next round. No WM_COMMAND may be
        // among them.
        EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_INITMENU", "WM_MENUEND"));
    }
}

TEST_F(MenuTest, ConditionalCascadeChoosesItsDefaultUnlessOpenedByTheArrow)
{
    WinSetWindowBits(dial, QWL_STYLE, MS_CONDITIONALCASCADE, MS_CONDITIONALCASCADE);
    WinSendMsg(dial, MM_SETDEFAULTITEMID, kBob, 0);
    EXPECT_TRUE(WinIsMenuItemChecked(menu, kBob));
    PopUp();
    // The middle of the item stands for the default item, kBob, while a click 5 pixels from the
    // right edge, on the arrow, opens the cascade.
    Click(menu, ItemRect(kDial).Center());
    PopUp();
    Click(menu, {ItemRect(kDial).xRight - 5, ItemRect(kDial).Center().y});
    Click(dial, ItemRect(kAlice).Center());
    EXPECT_THAT(Taken(), ElementsAre(kBob, kAlice));
}

// The widest item gives the menu its width, so only its measure keeps its text off its cascade's arrow or box.
TEST_F(MenuTest, TheWidestItemLeavesRoomBeforeItsCascade)
{
    constexpr size_t kLeastRoom = 4;
    WinSendMsg(dial, MM_SETDEFAULTITEMID, kBob, 0);
    for (const char* text : {"Hangup ~Channel with a long name", "~Dial\tCtrl+Shift+D, a long key text"}) {
        WinSendMsg(menu, MM_SETITEMTEXT, kDial, MPFROMP(text));
        // The second argument of the mask is cleared when cascade is 0, so each text is measured
        // with both the plain arrow and the box.
        for (ULONG cascade : {ULONG{0}, MS_CONDITIONALCASCADE}) {
            WinSetWindowBits(dial, QWL_STYLE, cascade, MS_CONDITIONALCASCADE);
            for (bool enabled : {true, false}) {
                WinEnableMenuItem(menu, kDial, enabled);
                EXPECT_GE(Columns(kDial).room, kLeastRoom)
                    << text << (cascade ? ", conditional" : "") << (enabled ? "" : ", disabled");
            }
        }
    }
}

// Disabled text is embossed, and the emboss reaches a column past the text itself.
TEST_F(MenuTest, TheWidestItemShowsAllOfItsText)
{
    WinSendMsg(menu, MM_SETITEMTEXT, kDial, MPFROMP("Hangup ~Channel with a long name"));
    for (bool enabled : {true, false}) {
        WinEnableMenuItem(menu, kDial, enabled);
        ItemColumns widest = Columns(kDial);
        // A wider kFirst widens the whole menu and gives kDial space to spare. Its text must look
        // the same as in the tight menu; a column cut off there would differ.
        WinSendMsg(menu, MM_SETITEMTEXT, kFirst, MPFROMP("~First, with a text wider than any other item"));
        ItemColumns roomy = Columns(kDial);
        // Puts the short text back, so that kDial is the widest item again in the next round.
        WinSendMsg(menu, MM_SETITEMTEXT, kFirst, MPFROMP("~First\tF3"));
        const size_t boxStart = widest.textEnd + widest.room;
        // Without this, resize could fill up a short row with zeros and compare columns that were
        // never drawn.
        ASSERT_GT(roomy.ink.size(), boxStart);
        roomy.ink.resize(boxStart);
        widest.ink.resize(boxStart);
        EXPECT_EQ(widest.ink, roomy.ink) << (enabled ? "enabled" : "disabled");
    }
}

TEST_F(MenuTest, StaysOnTheScreenAndBreaksIntoColumns)
{
    MENUITEM bob = Query(kBob);
    bob.afStyle |= MIS_BREAK;
    WinSendMsg(dial, MM_SETITEM, 0, MPFROMP(&bob));
    // The break starts a new column: kBob begins at the right edge of kAlice, on the same bottom
    // line.
    EXPECT_EQ(ItemRect(kBob).Origin(), (POINTL{ItemRect(kAlice).xRight, ItemRect(kAlice).yBottom}));

    constexpr RECTL kScreen{0, 0, 1024, 768};
    for (POINTL corner : {POINTL{1020, 2}, POINTL{0, 767}}) {
        PopUp(corner);
        Type("d");
        // The union with the screen equals the screen only if both menus lie inside it. The
        // cascade has to find room without covering the middle of its parent.
        EXPECT_EQ(kScreen.United(RectOf(menu)).United(RectOf(dial)), kScreen);
        EXPECT_FALSE(RectOf(dial).Contains(RectOf(menu).Center()));
    }
}

TEST_F(MenuTest, ItemsChangeWhileItIsOpen)
{
    PopUp();
    Type("d");
    LONG top = RectOf(dial).yTop;
    LONG width = RectOf(dial).Width();
    WinSendMsg(dial, MM_DELETEITEM, kAlice, 0);
    WinSendMsg(dial, MM_SETITEMTEXT, kBob, MPFROMP("Bob with a longer name"));
    // The selected item, kAlice, is gone, and the selection must not slip to kBob, so Enter
    // chooses nothing.
    PressKey(VK_NEWLINE);
    EXPECT_THAT(Taken(), IsEmpty());
    // The cascade loses a row from below and keeps its top edge, although y counts from the
    // bottom.
    EXPECT_EQ(RectOf(dial).yTop, top);
    EXPECT_GT(RectOf(dial).Width(), width);

    WinSendMsg(menu, MM_DELETEITEM, kDial, 0);
    Type("f");
    EXPECT_THAT(Taken(), ElementsAre(kFirst));
}

TEST_F(MenuTest, SurvivesBeingDestroyedInANotification)
{
    for (ULONG fatal : {WM_INITMENU, WM_MENUSELECT, WM_MENUEND}) {
        // The round before destroyed its menu, so each one loads its own.
        menu = WinLoadMenu(owner, NULLHANDLE, kMenu);
        dial = Query(kDial).hwndSubMenu;
        PopUp();
        // Set only after PopUp, so that a fatal WM_INITMENU is the one for the cascade, with the
        // parent already open. It refers to the loop's variable and is taken off before the round
        // ends.
        recorder.SetHandler([&](const test::RecordedMessage& recorded) -> std::optional<MRESULT> {
            if (recorded.message == fatal)
                WinDestroyWindow(menu);
            return std::nullopt;
        });
        Type("db");
        recorder.SetHandler({});
        EXPECT_FALSE(WinIsWindow(Anchor(), dial));
        EXPECT_TRUE(IsClosed());
    }
}

TEST_F(MenuTest, BarOpensByMouseAndByKeys)
{
    FRAMECDATA data{.flCreateFlags = FCF_SYSMENU | FCF_MENU, .idResources = kMenu};
    HWND frame = WinCreateWindow(
        HWND_DESKTOP, WC_FRAME, "", WS_VISIBLE, 100, 100, 400, 300, NULLHANDLE, HWND_TOP, 1, &data, nullptr);
    WinSetActiveWindow(HWND_DESKTOP, frame);
    // The bar belongs to the frame, which therefore gets the commands in place of the fixture's
    // owner.
    recorder.Watch(frame);
    menu = WinWindowFromID(frame, FID_MENU);
    dial = Query(kDial).hwndSubMenu;

    Click(menu, ItemRect(kDial).Center());
    EXPECT_TRUE(WinIsWindowVisible(dial));
    // On a bar, a second click on the same item closes its cascade again.
    Click(menu, ItemRect(kDial).Center());
    EXPECT_FALSE(WinIsWindowVisible(dial));

    PressCharacter('d', KC_ALT);
    Type("b");
    // F10 starts at kFirst, two steps right lead over kSticky to kDial, Down opens it at kAlice
    // and Enter takes that.
    for (USHORT key : {VK_F10, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_NEWLINE})
        PressKey(key);
    EXPECT_THAT(Taken(), ElementsAre(kBob, kAlice));
}

} // namespace
