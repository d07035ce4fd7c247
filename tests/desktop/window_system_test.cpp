// The window system on a real X server, through the program in standalone/probe.cpp.

#include "tests/desktop/harness/desktop_test.h"

#include <gmock/gmock.h>

#include <thread>

using namespace test;

namespace {

// The probe's own places, turned over to count from the top: its window has its upper edge at 824
// of 1024, which is 200 here, and its pop-up at 674, which is 350.
constexpr Area kPlace{100, 200, 300, 200};
constexpr Area kPopupPlace{350, 350, 100, 100};
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kYellow = 0xFFFF00;

class WindowSystem : public DesktopTest {
protected:
    // The probe is already running, as the member initialiser below launches it before SetUp. If
    // an ASSERT fails here, the test body is not run.
    void SetUp() override
    {
        window = ActiveWindow("Probe");
        ASSERT_TRUE(IsPaintedAt(kPlace));
    }

    // The probe is blue, with a red mark in its lower left corner.
    bool IsPaintedAt(const Area& area) const
    {
        // The window is looked up afresh each time, since its place and its picture may change at
        // different moments.
        return Eventually([&] {
            const std::optional<ShownWindow> shown = Desktop().Find("Probe");
            // The mark is 10 pixels high, so -1 is its lowest row and -11 the first blue row above
            // it. The last pixel checked is the upper right corner, which shows that the paint
            // reaches the far edges.
            return shown && shown->area == area && Desktop().Pixel(area.At(0, -1)) == kRed
                && Desktop().Pixel(area.At(0, -11)) == kBlue && Desktop().Pixel(area.At(-1, 0)) == kBlue;
        });
    }

    Process& probe = Launch({DESKTOP_PROBE});
    ShownWindow window;
};

} // namespace

TEST_F(WindowSystem, AWindowAppearsWhereItWasPutAndClosesAtTheHostsRequest)
{
    EXPECT_EQ(window.title, "Probe für Tests");
    Desktop().RequestClose(window);
    EXPECT_EQ(probe.Wait(), 0);
    EXPECT_EQ(probe.Errors(), "");
}

TEST_F(WindowSystem, ClicksWheelAndKeysArrive)
{
    // The probe counts y from its lower edge, starting at 0, so an offset of -31 arrives as 30 and
    // one of -1 as 0. The upper right corner of the 300 by 200 window is 299,199.
    Click(kPlace.At(20, -31));
    EXPECT_TRUE(probe.Prints("press 20,30\n"));
    DoubleClick(kPlace.At(120, -1));
    EXPECT_TRUE(probe.Prints("double 120,0\n"));
    Click(kPlace.At(-1, 0), kRight);
    EXPECT_TRUE(probe.Prints("context 299,199\n"));
    Click(kPlace.Center(), kWheelDown);
    EXPECT_TRUE(probe.Prints("wheel down\n"));

    Type("aB?");
    PressKeys({"ctrl+c", "alt+x"});
    EXPECT_TRUE(probe.Prints("key a\nkey B\nkey ?\nkey ctrl+c\nkey alt+x\n"));
}

TEST_F(WindowSystem, TheProgramAndTheHostBothResizeIt)
{
    PressKeys({"F2"});
    // The lower edge stays at 400, so 100 more pixels of height move the upper edge from 200 to
    // 100.
    EXPECT_TRUE(IsPaintedAt({100, 100, 400, 300}));

    const std::string id = std::to_string(window.id);
    Xdotool({"windowsize", id, "500", "150", "windowmove", id, "30", "40"});
    EXPECT_TRUE(probe.Prints("size 500,150\n"));
    EXPECT_TRUE(IsPaintedAt({30, 40, 500, 150}));
    // The window's lowest row is now 40 + 150 - 1 = 189, so this point is 35 - 30 = 5 from the
    // left and 189 - 183 = 6 from the bottom.
    Click({35, 183});
    EXPECT_TRUE(probe.Prints("press 5,6\n"));
}

TEST_F(WindowSystem, AMinimisedWindowComesBackWithItsPicture)
{
    PressKeys({"F6"});
    ASSERT_TRUE(Disappears("Probe"));
    Xdotool({"windowactivate", std::to_string(window.id)});
    EXPECT_TRUE(IsPaintedAt(kPlace));
}

TEST_F(WindowSystem, APopupOverhangsLeavesTheKeyboardAloneAndGoesWithTheFocus)
{
    PressKeys({"F3"});
    // This corner, at 449,449, lies outside the main window, which ends at 399,399. The one
    // checked next lies over it.
    ASSERT_TRUE(Shows(kPopupPlace.At(-1, -1), kYellow));
    EXPECT_EQ(Desktop().Pixel(kPopupPlace.At(0, 0)), kYellow);
    EXPECT_EQ(Desktop().Popups().at(0).area, kPopupPlace);

    Click(kPopupPlace.At(80, -11));
    EXPECT_TRUE(probe.Prints("popup press 80,10\n"));
    // Only the main window's procedure prints keys, so this line shows that the press on the
    // pop-up did not take the keyboard away.
    Type("k");
    EXPECT_TRUE(probe.Prints("key k\n"));

    // A second probe takes the focus as it starts, which has to dismiss the first one's pop-up.
    Launch({DESKTOP_PROBE});
    EXPECT_TRUE(Eventually([&] { return Desktop().Popups().empty(); }));
}

TEST_F(WindowSystem, TheClipboardIsSharedBothWays)
{
    PressKeys({"F4"});
    EXPECT_TRUE(Eventually([&] { return Clipboard() == "Grüße"; }));
    SetClipboard("zurück");
    PressKeys({"F5"});
    EXPECT_TRUE(probe.Prints("clipboard zurück\n"));
}

TEST_F(WindowSystem, NoThreadWakesWhileNothingHappensEvenAfterABeep)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "the sanitizer has a thread of its own that never rests";
#endif
    // Keys are handled in order, so once "key b" is printed the call that beeps has returned.
    PressKeys({"F7", "b"});
    ASSERT_TRUE(probe.Prints("key b\n"));
    // A stretch with a wake-up in it is followed by another try, so threads may take a while to
    // settle after the beep. The test for more than 0 rules out a count that never worked.
    EXPECT_TRUE(Eventually([&] {
        const long before = probe.WakeUps();
        std::this_thread::sleep_for(std::chrono::milliseconds(2500)); // the stretch that is watched
        return before > 0 && probe.WakeUps() == before;
    }));
}

TEST_F(WindowSystem, ALostDisplayIsReportedAndShutsTheProgramDown)
{
    StopServer();
    EXPECT_EQ(probe.Wait(), 0);
    // The last line shows that the message loop ended by itself and the clean-up was reached.
    EXPECT_THAT(probe.Output(), testing::EndsWith("ended in order\n"));
    EXPECT_EQ(probe.Errors(), "The connection to the display has been lost.\n");
}

TEST(NoDisplay, TheProgramSaysSoInOneLineAndFails)
{
    // A plain TEST without the fixture, so no desktop is set up and the process is started
    // directly.
    Process probe({DESKTOP_PROBE}, {{"DISPLAY", ""}});
    EXPECT_EQ(probe.Wait(), 1);
    // The expression must match the whole output, so a second line would fail the test.
    EXPECT_THAT(probe.Errors(), testing::MatchesRegex("Cannot open a display: [^\n]*\n"));
}
