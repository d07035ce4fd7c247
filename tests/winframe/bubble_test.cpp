/*
 * Checks the help bubbles: how their text table is read from bytes, which source of text wins, and
 * when and where the bubble window shows. The Bubble fixture stops the clock, opens a sample
 * dialog and loads a table into it; a test then moves the mouse, advances the clock by hand and
 * reads the bubble window. The Explained dialog adds two further sources, a message answer and a
 * method, with texts of their own, so that an expected string tells where it came from.
 */
#include "tests/winframe/framework_test.h"

#include "platform/controls/resource_tables.h"

#include <cstring>

using namespace test;
using namespace std::string_view_literals;

namespace {

constexpr USHORT kTableId = 6;

platform::Bytes AsResource(std::string_view bytes)
{
    return {bytes.begin(), bytes.end()};
}

TEST(BubbleTable, HasTextsByParentAndControl)
{
    // FF FF opens a group and is followed by the parent's id, low byte first: 64 00 is 100. Pairs
    // of control id and zero-terminated text follow, so 0A 00 and "one" belong to control 10.
    // Bytes before the first FF FF are skipped, and the last text lacks its zero and is not found.
    // The sv suffix keeps the embedded zeros, at which a plain C string would end.
    const auto table = RyBubbleTable::Parse(AsResource("junk\xFF\xFF\x64\0\x0A\0one\0\x0B\0two\0"
                                                       "\xFF\xFF\xC8\0\x0A\0three\0\x0B\0cut off"sv));
    ASSERT_TRUE(table);
    EXPECT_STREQ(table->Lookup(10, 100), "one");
    EXPECT_STREQ(table->Lookup(11, 100), "two");
    EXPECT_STREQ(table->Lookup(10, 200), "three");
    EXPECT_EQ(table->Lookup(11, 200), nullptr);
    EXPECT_EQ(table->Lookup(10, 300), nullptr);
    EXPECT_FALSE(RyBubbleTable::Parse(AsResource("\xFF\xFF\x64\0\x0A\0ab\0"sv)));
}

class Explained : public SampleDialog {
public:
    using SampleDialog::SampleDialog;

    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override
    {
        if (message != RYM_QUERYBUBBLETEXT)
            return SampleDialog::Default(message, mp1, mp2);
        if (auto* request = PointerFromMp<SBubbleTextRequest>(mp1); request->controlId == kField)
            std::strcpy(request->text, "from the\nframe");
        // Controls other than the field get 0 and an untouched text, which leaves the answer to
        // the other sources.
        return 0;
    }
    void QueryBubbleText(USHORT controlId, USHORT, char* text) override
    {
        if (controlId != kSampleDialog)
            std::strcpy(text, "from the object");
    }
};

// The test before may have hidden a bubble on this thread a moment ago by the stopped clock, and a bubble that follows
// another that closely comes without delay: so the clock stops a while after that.
class RestedClock : public platform::StoppedClock {
public:
    RestedClock() { platform::AdvanceClock(std::chrono::seconds(1)); }
};

class Bubble : public FrameworkTest {
public:
    Bubble()
    {
        platform::table::AddData(kTableId, AsResource("\xFF\xFF\x64\0\x0A\0unused\0\x0C\0nine long\0\x0D\0combo\0"sv));
        EXPECT_TRUE(main->LoadBubbleTable(kTableId));
    }

    void InLoop(const std::function<void()>& test)
    {
        RunLoop(frame, {test, [this] { RyCloseWin(frame); }});
    }
    void Enter(HWND control) { MoveMouse(control, {5, RectOf(control).Height() - 5}); }
    HWND Window() const { return main->BubbleHelp().Window(); }
    std::string Shown() const { return WinIsWindowVisible(Window()) ? TextOf(Window()) : ""; }

    // Declared before the dialog, so that the clock already stands still when the window opens.
    RestedClock clock;
    CRyWinHolder<Explained> main{NewMain<Explained>()};
    HWND frame = Open(*main);
};

TEST_F(Bubble, AppearsAboveTheControlAfterADelayAndGoesAfterAWhile)
{
    InLoop([&] {
        Enter(main->Item(kButton));
        // One short of the delay: the bubble comes at exactly 1000.
        AdvanceClock(999);
        EXPECT_EQ(Shown(), "");
        AdvanceClock(1);
        // The object has a text for this control as well, but the table's is preferred.
        EXPECT_EQ(Shown(), "nine long");

        // y grows upwards, so the bubble's lower edge lies 2 above the button's upper edge.
        POINTL top{0, RectOf(main->Item(kButton)).Height()};
        WinMapWindowPoints(main->Item(kButton), HWND_DESKTOP, &top, 1);
        EXPECT_EQ(RectOf(Window()).yBottom, top.y + 2);
        EXPECT_EQ(Pixel(Window(), {1, 1}), 0xFFFF00);
        EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);

        AdvanceClock(1999);
        EXPECT_EQ(Shown(), "nine long");
        AdvanceClock(1);
        EXPECT_EQ(Shown(), "");
    });
}

TEST_F(Bubble, FollowsFromControlToControlWithTheFirstTextFound)
{
    InLoop([&] {
        Enter(main->Item(kList));
        AdvanceClock(1000);
        EXPECT_EQ(Shown(), "from the object");
        Enter(main->Item(kField));
        EXPECT_EQ(Shown(), "from the\nframe");
        // The pointer is on the entry field inside the combo box, which has no text in the table;
        // the one of the combo box around it is shown.
        Enter(WinWindowFromID(main->Item(kCombo), CBID_EDIT));
        EXPECT_EQ(Shown(), "combo");
        MoveMouse(main->Window(), {105, 2});
        EXPECT_EQ(Shown(), "");
    });
}

TEST_F(Bubble, StaysAwayWhileTheFrameIsInactiveOrTheSwitchIsOff)
{
    InLoop([&] {
        CreateTopLevel({0, 0, 50, 50});
        Enter(main->Item(kButton));
        AdvanceClock(1000);
        EXPECT_EQ(Shown(), "");

        RyActivateWindow(frame);
        EXPECT_TRUE(WinIsMenuItemChecked(main->SystemSubmenu(), kCommandBubbleHelp));
        WinSendMsg(frame, WM_COMMAND, kCommandBubbleHelp, 0);
        EXPECT_EQ(MenuText(WinWindowFromID(frame, FID_MINMAX), kCommandBubbleHelp), "/");
        main->ShowBubble(NULLHANDLE, "asked for");
        AdvanceClock(1000);
        EXPECT_EQ(Shown(), "");
    });
    EXPECT_EQ(main->QueryPrfNumber("Main:Bubble", 1), 0U);
}

TEST_F(Bubble, StaysOnTheScreen)
{
    const SIZEL screen = RyScreenSize();
    for (POINTL corner : {POINTL{1, 1}, POINTL{screen.cx - 2, screen.cy - 2}}) {
        MoveMouse(CreateTopLevel(RECTL::At(corner, {1, 1})), {});
        main->ShowBubble(NULLHANDLE, "near the edge");
        AdvanceClock(1000);
        ASSERT_EQ(Shown(), "near the edge");
        // A bubble that stuck out would lose a part in the intersection and differ from itself.
        EXPECT_EQ(RectOf(Window()).Intersected(RECTL::At({}, screen)), RectOf(Window()));
    }
}

} // namespace
