/*
 * Opens a framed top-level window and checks how it lays out its parts, passes messages to its
 * client, closes, moves, sizes and changes state. The client is a recording window created as a
 * child of the frame, so what the frame hands on can be read back in order. Parts such as title
 * bar and menus are found by their identifiers, and the mouse tests work in screen coordinates
 * from a known starting place. A test must open the frame before it uses the helpers for its
 * parts.
 */
#include "platform/controls/resource_tables.h"
#include "platform/graphics/gpi.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

namespace {

using namespace platform::table;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ULONG kUsualParts = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER;
constexpr USHORT kResources = 7;
constexpr RECTL kPlace{100, 100, 400, 300};

class FrameTest : public test::WindowTest {
protected:
    void Open(ULONG flags = kUsualParts)
    {
        FRAMECDATA data{.flCreateFlags = flags, .idResources = kResources};
        frame =
            WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Title", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1, &data, nullptr);
        client = recorder.Create("", frame, {});
        // The identifier makes this window the client, and it has to be set before the frame is
        // given its size, so that the layout includes the client, which is created with an empty
        // rectangle.
        WinSetWindowUShort(client, QWS_ID, FID_CLIENT);
        WinSetWindowPos(frame, HWND_TOP, kPlace.xLeft, kPlace.yBottom, kPlace.Width(), kPlace.Height(),
            SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
        Pump();
    }

    HWND Part(USHORT id) const { return WinWindowFromID(frame, id); }

    RECTL Inside() const
    {
        POINTL border;
        WinSendMsg(frame, WM_QUERYBORDERSIZE, MPFROMP(&border), 0);
        // In the frame's own coordinates, starting at 0, 0, which are also those of the parts'
        // rectangles.
        return RECTL::At({}, RectOf(frame).Size()).Inflated(-border.x, -border.y);
    }

    void ClickButton(USHORT id)
    {
        RECTL rect;
        ASSERT_TRUE(WinSendMsg(Part(FID_MINMAX), MM_QUERYITEMRECT, id, MPFROMP(&rect)));
        Click(Part(FID_MINMAX), rect.Center());
    }

    void DragOnScreen(POINTL from, POINTL by) { Drag(HWND_DESKTOP, from, from + by); }

    test::MessageRecorder recorder{WM_COMMAND, WM_CLOSE, WM_SAVEAPPLICATION, WM_DESTROY, WM_USER};
    HWND frame = NULLHANDLE;
    HWND client = NULLHANDLE;
};

TEST_F(FrameTest, PartsFillTheInsideAndGiveWayWhenTakenOut)
{
    AddMenu(kResources, {Item(1, "~One")});
    Open(kUsualParts | FCF_MENU);
    RECTL inside = Inside();
    EXPECT_EQ(RectOf(Part(FID_SYSMENU)).xLeft, inside.xLeft);
    EXPECT_EQ(RectOf(Part(FID_SYSMENU)).xRight, RectOf(Part(FID_TITLEBAR)).xLeft);
    EXPECT_EQ(RectOf(Part(FID_TITLEBAR)).xRight, RectOf(Part(FID_MINMAX)).xLeft);
    EXPECT_EQ(RectOf(Part(FID_MINMAX)).xRight, inside.xRight);
    EXPECT_EQ(RectOf(Part(FID_MENU)).yTop, RectOf(Part(FID_TITLEBAR)).yBottom);
    EXPECT_EQ(RectOf(client).yTop, RectOf(Part(FID_MENU)).yBottom);

    HWND titleBar = Part(FID_TITLEBAR);
    // These parts are taken out by giving them another parent, so they live on, while the menu is
    // destroyed outright. The frame lays out again when it gets WM_UPDATEFRAME, and the client
    // then fills the whole inside.
    for (USHORT id : {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX})
        WinSetParent(Part(id), HWND_OBJECT, false);
    WinDestroyWindow(Part(FID_MENU));
    WinSendMsg(frame, WM_UPDATEFRAME, 0, 0);
    EXPECT_EQ(RectOf(client), inside);

    // The detached title bar still belongs to the frame: it follows the new title and is destroyed
    // with it.
    WinSetWindowText(frame, "Renamed");
    EXPECT_EQ(TextOf(titleBar), "Renamed");
    WinDestroyWindow(frame);
    EXPECT_FALSE(WinIsWindow(Anchor(), titleBar));
}

TEST_F(FrameTest, ClientGetsTheFocusAndWhatIsMeantForIt)
{
    AddAccelerators(kResources, {{AF_VIRTUALKEY, VK_F3, 33}});
    Open(kUsualParts | FCF_ACCELTABLE);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);

    PressKey(VK_F3);
    // Sent to the frame, which passes it on to the client.
    WinSendMsg(frame, WM_USER, 0, 0);
    WinDestroyWindow(frame);
    std::vector<ULONG> messages;
    for (const test::RecordedMessage& recorded : recorder.Take())
        messages.push_back(recorded.message);
    EXPECT_THAT(messages, ElementsAre(WM_COMMAND, WM_USER, WM_SAVEAPPLICATION, WM_DESTROY));
}

TEST_F(FrameTest, EveryWayOfClosingHeedsTheSystemMenu)
{
    Open();
    // Answering WM_CLOSE here keeps the frame alive, so that all three ways can be tried on the
    // same window.
    recorder.SetHandler([](const test::RecordedMessage& recorded) {
        return recorded.message == WM_CLOSE ? std::optional<MRESULT>(0) : std::nullopt;
    });
    auto closeInEveryWay = [&] {
        RequestClose(frame);
        PressKey(VK_F4, KC_ALT);
        // Opens the system menu, from which the letter c then chooses Close.
        PressKey(VK_SPACE, KC_ALT);
        PressCharacter('c');
        return recorder.Take().size();
    };
    EXPECT_EQ(closeInEveryWay(), 3U);
    WinEnableMenuItem(Part(FID_SYSMENU), SC_CLOSE, false);
    EXPECT_EQ(closeInEveryWay(), 0U);
}

TEST_F(FrameTest, MouseMovesAndSizes)
{
    Open();
    // Catches the title bar, just below the frame's top at 300, and moves the whole frame.
    DragOnScreen({250, 285}, {30, -20});
    EXPECT_EQ(RectOf(frame), (RECTL{130, 80, 430, 280}));
    // Catches the lower right corner, so right and bottom edges move and the other two stay.
    DragOnScreen({429, 81}, {20, -10});
    EXPECT_EQ(RectOf(frame), (RECTL{130, 70, 450, 280}));
    // Pulls the left border far beyond the right edge. The frame stops at a smallest width with
    // the right edge still at 450, and the vertical part of the drag has no effect.
    DragOnScreen({131, 150}, {500, 40});
    EXPECT_EQ(RectOf(frame).xRight, 450);
    EXPECT_EQ(RectOf(frame).Height(), 210);
    EXPECT_GT(RectOf(Part(FID_TITLEBAR)).Width(), 0);
    EXPECT_EQ(RectOf(client).xRight, Inside().xRight);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
}

TEST_F(FrameTest, KeysMoveAndSizeAndEscUndoes)
{
    Open();
    PressKey(VK_F7, KC_ALT);
    PressKey(VK_RIGHT);
    EXPECT_GT(RectOf(frame).xLeft, kPlace.xLeft);
    PressKey(VK_ESC);
    EXPECT_EQ(RectOf(frame), kPlace);

    PressKey(VK_F8, KC_ALT);
    // The arrows choose the left and upper edges and push each out by 8. Enter ends the sizing, so
    // the last VK_LEFT must do nothing.
    for (USHORT key : {VK_LEFT, VK_UP, VK_NEWLINE, VK_LEFT})
        PressKey(key);
    EXPECT_EQ(RectOf(frame), (RECTL{92, 100, 400, 308}));
}

TEST_F(FrameTest, ButtonsAndTitleBarChangeTheState)
{
    Open(kUsualParts | FCF_HIDEBUTTON);
    ClickButton(SC_MAXIMIZE);
    EXPECT_GT(RectOf(client).Width(), 1000);
    // A maximized frame cannot be moved, so the system menu disables that item.
    EXPECT_FALSE(WinIsMenuItemEnabled(Part(FID_SYSMENU), SC_MOVE));
    ClickButton(SC_RESTORE);
    EXPECT_EQ(RectOf(frame), kPlace);

    DoubleClick(Part(FID_TITLEBAR), {50, 8});
    EXPECT_TRUE(WinQueryWindowULong(frame, QWL_STYLE) & WS_MAXIMIZED);
    ClickButton(SC_HIDE);
    EXPECT_FALSE(WinIsWindowVisible(frame));
}

TEST_F(FrameTest, OwnerDrawnButtonTakesRoomFromTheTitle)
{
    constexpr LONG kRed = 0xFF0000;
    Open();
    recorder.SetHandler([](const test::RecordedMessage& recorded) -> std::optional<MRESULT> {
        if (recorded.message != WM_DRAWITEM)
            return std::nullopt;
        auto* item = PointerFromMp<OWNERITEM>(recorded.mp2);
        // The nonzero result of the fill tells the menu that the item has been drawn.
        return WinFillRect(item->hps, &item->rclItem, kRed);
    });
    // The frame, not the client, is asked to draw the item, so it has to be watched as well.
    recorder.Watch(frame);
    LONG titleWidth = RectOf(Part(FID_TITLEBAR)).Width();

    MENUITEM item{.iPosition = 0, .afStyle = MIS_OWNERDRAW, .id = 0x508};
    WinSendMsg(Part(FID_MINMAX), MM_INSERTITEM, MPFROMP(&item), MPFROMP("H"));
    // The new item is as wide as the title bar is high, and the title gives up exactly that much.
    EXPECT_EQ(RectOf(Part(FID_TITLEBAR)).Width(), titleWidth - WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR));
    EXPECT_EQ(Pixel(Part(FID_MINMAX), {8, 8}), kRed);
    // The handler sees drawing requests although they are not among the messages the recorder
    // keeps, so nothing has been noted until the button is clicked.
    EXPECT_THAT(recorder.Take(), IsEmpty());
    ClickButton(0x508);
    EXPECT_EQ(recorder.Take().at(0).mp1, 0x508U);
}

} // namespace
