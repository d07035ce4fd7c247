/*
 * Tests the turning logo as a control of its own, the rounding that goes with it, and the about
 * box that shows it. The logo is judged by counting pixels of its two face colours after a given
 * number of timer ticks on a stopped clock. The about box does not return until it is closed, so
 * its checks run from WhenIdle, and that code must also see to it that the box closes.
 */
#include "tests/winframe/framework_test.h"

#include "platform/controls/resource_tables.h"
#include "tests/support/message_recorder.h"
#include "winframe/drawing/text.h"
#include "winframe/logo/logo_picture.h"

using namespace test;

namespace {

constexpr LONG kBlackFace = 0x000000;
constexpr LONG kBlueFace = 0x0800AA;
constexpr ULONG kInterval = 35;

class Logo : public FrameworkTest {
public:
    Logo()
    {
        RyRegisterLogo(Anchor());
        logo = CreateChild(CreateTopLevel(), kLogoClass, {10, 10, 90, 112});
    }

    // Goes one interval at a time, so that the logo gets a timer tick for each step instead of one
    // for a long jump.
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            AdvanceClock(kInterval);
    }
    int Count(LONG color) { return CountPixels(logo, {0, 0, 80, 102}, color); }
    LONG SetStep(LONG step) const { return LONGFROMMR(WinSendMsg(logo, LOGOM_SETSTEP, MPFROMLONG(step), 0)); }

    platform::StoppedClock clock;
    HWND logo;
};

TEST_F(Logo, TurnsFromItsBlackFaceToItsBlueOneAndRepeats)
{
    EXPECT_EQ(RectOf(logo).Size(), (SIZEL{81, 103}));
    Tick(1);
    const int front = Count(kBlackFace);
    EXPECT_GT(front, 10 * Count(kBlueFace) + 300);
    // 18 ticks are half a turn and 36 a whole one, so a tick turns the logo by 10 degrees. The
    // same count of black pixels after 36 shows that the picture repeats exactly.
    Tick(18);
    EXPECT_GT(Count(kBlueFace), 10 * Count(kBlackFace) + 300);
    Tick(18);
    EXPECT_EQ(Count(kBlackFace), front);

    // An interval of 0 stops the turning; a new interval lets it go on from where it stood.
    WinSendMsg(logo, LOGOM_SETINTERVAL, 0, 0);
    Tick(5);
    EXPECT_EQ(Count(kBlackFace), front);
    WinSendMsg(logo, LOGOM_SETINTERVAL, kInterval, 0);
    Tick(5);
    EXPECT_LT(Count(kBlackFace), front);
}

TEST_F(Logo, TakesOnlyStepsThatMakeATurn)
{
    // A step of 100 becomes 120, which makes a turn in three. A negative step keeps its sign, and
    // 361 is answered with 0.
    const std::pair<LONG, LONG> cases[] = {{7, 7}, {100, 120}, {-90, -90}, {0, 0}, {361, 0}};
    for (const auto& [asked, used] : cases)
        EXPECT_EQ(SetStep(asked), used);
    // Two ticks reach the blue face, which is half a turn, or twice -90. The 0 and the 361 have
    // therefore left the last usable step in force.
    Tick(2);
    EXPECT_GT(Count(kBlueFace), 300);
}

TEST_F(Logo, ItsShadowFollowsTheBackground)
{
    Tick(40);
    SetColor(logo, PP_BACKGROUNDCOLOR, 0x80C040);
    Tick(1);
    EXPECT_EQ(Pixel(logo, {0, 101}), 0x80C040);
    // The shadow is the background at three quarters of its brightness: 0x80, 0xC0 and 0x40 become
    // 0x60, 0x90 and 0x30.
    EXPECT_GT(Count(0x609030), 50);
}

TEST(Rounding, HalvesGoAwayFromZero)
{
    EXPECT_THAT((std::array{RyRound(2.5), RyRound(-2.5), RyRound(-2.4)}), testing::ElementsAre(3, -3, -2));
}

class AboutBox : public FrameworkTest {
public:
    AboutBox() { RyRegisterLogo(Anchor()); }

    // How many seconds the box stays, or nothing if it has to be closed by hand.
    std::optional<int> Stay(const char* systemTime, LONG displayTime)
    {
        // The system's setting is stored as text, and the length includes the closing zero.
        PrfWriteProfileData(
            HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", systemTime, std::strlen(systemTime) + 1);
        const CRyWinHolder main(NewMain());
        Open(*main);
        std::optional<int> stay;
        WhenIdle([&] {
            // A box that closes by itself does so with a WM_COMMAND, so the first second in which
            // one is seen is the length of its stay.
            MessageRecorder commands({WM_COMMAND});
            commands.Watch(Box());
            for (int second = 1; second < 20 && !stay; ++second) {
                AdvanceClock(1000);
                if (!commands.Take().empty())
                    stay = second;
            }
            // After 19 seconds without a command the box counts as staying. It is then closed by
            // key, since RyAboutBox would otherwise not return.
            if (!stay)
                PressKey(VK_NEWLINE);
        });
        EXPECT_EQ(RyAboutBox(main.Get(), "Title", "Text", 1, displayTime), 0U);
        return stay;
    }

    platform::StoppedClock clock;
};

TEST_F(AboutBox, ClosesAfterItsOwnOrTheSystemsTime)
{
    // A time given by the caller wins over the system's 3000. The system's value is used only on
    // request, and 0 or a negative one leaves the box open.
    EXPECT_EQ(Stay("3000", 2000), 2);
    EXPECT_EQ(Stay("3000", kAboutAsStartLogo), 3);
    EXPECT_EQ(Stay("3000", kAboutUntilClosed), std::nullopt);
    EXPECT_EQ(Stay("0", kAboutAsStartLogo), std::nullopt);
    EXPECT_EQ(Stay("-1", kAboutAsStartLogo), std::nullopt);
}

TEST_F(AboutBox, ShowsTextAndIconAndIsDraggedByAnyPoint)
{
    platform::table::AddIcon(1, "g=00FF00\ngg\ngg");
    // Twenty line breaks make 21 lines, enough to show that the label gets the height of its text
    // and the box grows to hold it.
    const std::string text = "first" + std::string(20, '\n') + "last";
    WhenIdle([&] {
        const HWND box = Box();
        const HWND label = WinWindowFromID(box, kAboutText);
        EXPECT_EQ(TextOf(box), "Title");
        EXPECT_EQ(TextOf(label), text);
        EXPECT_EQ(RectOf(label).Height(), RyQueryStaticTextHeigth(label, text.c_str(), 400));
        EXPECT_LT(RectOf(label).yTop, RectOf(box).Height());
        EXPECT_GT(CountPixels(box, {20, 90, 70, 140}, 0x00FF00), 0);

        for (HWND handle : {label, WinWindowFromID(box, kAboutLogo)}) {
            const RECTL before = RectOf(box);
            // The drag begins on a child window, yet the whole box has to move, by 30 to the right
            // and 10 down.
            Drag(handle, {20, 20}, {50, 10});
            EXPECT_EQ(RectOf(box), before.Moved({30, -10}));
        }
        // Ends the call below, which has no time limit. It also has no main object, so the box
        // must work without one.
        Click(WinWindowFromID(box, DID_CANCEL));
    });
    RyAboutBox(nullptr, "Title", text.c_str(), 1, kAboutUntilClosed);
}

} // namespace
