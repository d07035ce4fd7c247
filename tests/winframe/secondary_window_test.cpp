/*
 * Covers dialogs in resizable frames: how controls share in a change of size, when scroll bars
 * appear, and how the view follows the focus. The first tests check the underlying arithmetic
 * without windows. The rest open a sample dialog with a design size of 200 by 150, resize the
 * client around it and compare rectangles, which are measured from the bottom left. When the
 * client gets smaller than the design size, the dialog normally keeps that size and is scrolled;
 * without scroll bars its controls shrink instead.
 */
#include "tests/winframe/framework_test.h"

#include "winframe/secondary/secondary_procedures.h"

using namespace test;
using testing::ElementsAre;

namespace {

class Ratios : public SampleDialog {
public:
    using SampleDialog::SampleDialog;

    void LayoutQueryRatio(SLayoutRatios& ratios, USHORT, USHORT flags) override
    {
        if (flags & kRatioHorizontal)
            ratios.moveFactor = ratios.sizeFactor = 1;
    }
    // Applied to the position that the layout rules have worked out, so the dialog has the last
    // word.
    void LayoutControl(SWP& position, USHORT, USHORT) override { position.y += 1; }
};

class SecondaryWindow : public FrameworkTest {
public:
    // Only the right and top edges move, because the origin is at the bottom left.
    static RECTL Grown(RECTL rect, LONG dx, LONG dy)
    {
        return {rect.xLeft, rect.yBottom, rect.xRight + dx, rect.yTop + dy};
    }

    static std::vector<HWND> VisibleBars(const CRyWin& window)
    {
        std::vector<HWND> bars = RyChildren(window.Frame());
        // The scroll bars are children of the frame but owned by the client, which sets them apart
        // from the frame's other controls.
        std::erase_if(
            bars, [&](HWND it) { return WinQueryWindow(it, QW_OWNER) != window.Client() || !WinIsWindowVisible(it); });
        return bars;
    }

    static bool IsInView(const CRyWin& window, HWND control)
    {
        // The control's rectangle is relative to the dialog, which itself moves within the client
        // when scrolled. Adding the dialog's origin gives client coordinates, and a rectangle that
        // clipping leaves unchanged is fully in view.
        const RECTL rect = RectOf(control).Moved(RectOf(window.Window()).Origin());
        return rect.Intersected(RECTL::At({}, RectOf(window.Client()).Size())) == rect;
    }
};

TEST(LayoutRule, SharesOutTheGrowth)
{
    const struct {
        ULONG flags;
        SLayoutRatios ratios;
        SLayoutSpan expected;
    } cases[] = {
        {kLayoutMoveX, {}, {40, 100}},
        {kLayoutSizeX, {}, {10, 100}},
        {kLayoutScaleX, {}, {10, 100}},
        {kLayoutStretchX, {}, {10, 130}},
        {kLayoutMoveX | kLayoutScaleX, {}, {10, 130}},
        {kLayoutMoveX | kLayoutScaleX, {2, 3, 1, 1}, {25, 110}},
        {kLayoutMoveX | kLayoutScaleX, {0, 0, 1, 1}, {10, 100}},
        {kLayoutMoveY | kLayoutStretchY, {}, {10, 100}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(SLayoutRule::Horizontal(row.flags).Apply({10, 100}, 30, row.ratios), row.expected)
            << std::hex << row.flags;
}

TEST(ScrollRules, OneBarCanCallForTheOther)
{
    // The dialog needs 100 by 100 and each bar takes 10. An area of 110 by 99 is too low, but the
    // vertical bar still leaves the full width of 100. At 105 by 99 that bar leaves only 95, so a
    // horizontal bar is needed as well and takes the lowest 10 rows.
    const auto visible = [](SIZEL area) { return RyVisibleArea(RECTL::At({}, area), {100, 100}, {10, 10}); };
    EXPECT_EQ(visible({100, 100}), (RECTL{0, 0, 100, 100}));
    EXPECT_EQ(visible({110, 99}), (RECTL{0, 0, 100, 99}));
    EXPECT_EQ(visible({105, 99}), (RECTL{0, 10, 95, 99}));
    EXPECT_EQ(visible({99, 105}), (RECTL{0, 10, 89, 105}));
}

TEST(ScrollRules, AControlWiderThanTheViewIsFollowedByItsCursor)
{
    SRevealAxis axis{.control = {20, 300}, .offset = -50, .view = 100};
    EXPECT_EQ(RyRevealHorizontally(axis), (SScrollStep{-120, true}));
    // The control starts at 20 and the dialog is scrolled by -50, so the cursor at 200 ends at 20
    // + 200 + 1 - 50 = 171. A step of -71 brings that to the edge of the view at 100. A narrow
    // cursor is moved half a view further, and one at 10 goes from -20 to 50.
    axis.cursor = SLayoutSpan{200, 1};
    EXPECT_EQ(RyRevealHorizontally(axis), (SScrollStep{-71}));
    axis.narrowCursor = true;
    EXPECT_EQ(RyRevealHorizontally(axis), (SScrollStep{-121}));
    axis.cursor->start = 10;
    EXPECT_EQ(RyRevealHorizontally(axis), (SScrollStep{70}));
}

TEST_F(SecondaryWindow, ControlsFollowTheirRulesAndComeBack)
{
    const CRyWinHolder main(NewMain());
    // A 0 entry does not end the list and an unknown id does no harm. Where a control is listed
    // twice the later entry counts, so the combo box does not move sideways. Stretching it
    // vertically only raises it, since its closed height stays fixed.
    main->layout = {kField | kLayoutStretchX | kLayoutMoveY | kLayoutKeepHeight,
        kList | kLayoutStretchX | kLayoutStretchY | kLayoutWordList, kCombo | kLayoutMoveX, 0, kButton | kLayoutMoveX,
        kCombo | kLayoutStretchY, 999 | kLayoutMoveX};
    Open(*main);
    const auto rects = [&] {
        return std::vector{RectOf(main->Item(kField)), RectOf(main->Item(kList)), RectOf(main->Item(kButton)),
            RectOf(main->Item(kCombo))};
    };
    const std::vector<RECTL> before = rects();

    ResizeClient(*main, {300, 200});
    EXPECT_THAT(rects(),
        ElementsAre(Grown(before[0], 100, 0).Moved({0, 50}), Grown(before[1], 100, 50), before[2].Moved({100, 0}),
            before[3].Moved({0, 50})));
    EXPECT_THAT(VisibleBars(*main), testing::IsEmpty());

    // Below the design size the controls return to exactly where they began instead of being
    // squeezed.
    ResizeClient(*main, {120, 80});
    EXPECT_EQ(rects(), before);
}

TEST_F(SecondaryWindow, WithoutScrollBarsControlsShrinkAndTheDialogHasItsSay)
{
    const CRyWinHolder main(NewMain<Ratios>());
    main->layout = {kButton | kLayoutMoveX | kLayoutScaleX};
    Open(*main, kDlgNoScrollBars);
    ResizeClient(*main, {160, 100});
    EXPECT_EQ(RectOf(main->Window()), (RECTL{0, 0, 160, 100}));
    // The client is 40 narrower than the design. The button's position and width take half of that
    // each, and LayoutControl adds the 1 to y.
    EXPECT_EQ(RectOf(main->Item(kButton)), RECTL::At({116 - 20, 5 + 1}, {80 - 20, 30}));
}

TEST_F(SecondaryWindow, AControlCanBeMovedFromItsBase)
{
    const CRyWinHolder main(NewMain());
    main->layout = {kButton | kLayoutMoveX};
    Open(*main);
    ResizeClient(*main, {210, 150});

    SWP delta{.fl = static_cast<ULONG>(ControlRect::Delta)};
    // A target x refers to the base layout: 100 is stored as 100 - 116 = -16. The client is 10
    // wider than the design and the button moves along, so it ends up at 116 + 10 - 16 = 110. The
    // two vertical moves add up to 4.
    RyMoveControl(main->Window(), kButton, {100, 2, -10, 0}, kMoveToX | kMoveByY | kMoveDeltaWidth);
    RyMoveControl(main->Window(), kButton, {0, 2, 0, 0}, kMoveByY, &delta);
    EXPECT_EQ(delta.Rect(), RECTL::At({-16, 4}, {-10, 0}));
    EXPECT_EQ(RectOf(main->Item(kButton)), RECTL::At({110, 9}, {70, 30}));

    SWP base;
    EXPECT_TRUE(RyQueryControlRect(main->Window(), kButton, base, ControlRect::Base));
    EXPECT_EQ(base.Rect(), RECTL::At({116, 5}, {80, 30}));
}

class Lingering : public SampleDialog {
public:
    using SampleDialog::SampleDialog;

    MRESULT InitDlg(HWND) override
    {
        // Keeps the dialog in its initialisation after this method returns, until the flag is
        // cleared.
        RySetInitDlgFlag(Window(), true);
        return 0;
    }
    void Destroy() override { Note(RyIsDlgClosing(Window()) ? "closing" : "open"); }
};

TEST_F(SecondaryWindow, ADialogMayPutOffTheEndOfItsInitialisationAndKnowsWhenItCloses)
{
    const CRyWinHolder main(NewMain<Lingering>());
    const HWND frame = Open(*main);
    EXPECT_TRUE(RyIfRunInitDlg(main->Window()));
    RySetInitDlgFlag(main->Window(), false);
    EXPECT_FALSE(RyIfRunInitDlg(main->Window()));

    EXPECT_FALSE(RyIsDlgClosing(main->Window()));
    WinDestroyWindow(frame);
    EXPECT_EQ(events.back(), "Main.closing");
}

TEST_F(SecondaryWindow, AnyWindowCanHaveItsClientFollowItsSize)
{
    const HWND outer = CreateChild(CreateTopLevel(), WC_STATIC, {0, 0, 50, 50});
    const HWND client = CreateChild(outer, WC_STATIC, {0, 0, 10, 10}, 0, FID_CLIENT);
    // The former window procedure is kept in the window's pointer, where the subclass procedure
    // can find it to pass messages on.
    RySetWindowPtr(outer, reinterpret_cast<void*>(WinSubclassWindow(outer, RyFollowClientSize)));
    RyPlace(outer, {5, 5, 125, 85});
    EXPECT_EQ(RectOf(client), (RECTL{0, 0, 120, 80}));
}

TEST_F(SecondaryWindow, WithBothBarsEveryEdgeOfTheDialogCanBeReached)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    ResizeClient(*main, {150, 100});
    // The client is smaller than the design size both ways, so each bar takes its room from the
    // other direction.
    const SIZEL view{
        150 - WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), 100 - WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL)};
    ASSERT_EQ(RectOf(main->Client()).Size(), view);
    ASSERT_EQ(VisibleBars(*main).size(), 2U);
    // A dialog that does not fit shows its top first, so its lower edge lies below the view.
    EXPECT_EQ(RectOf(main->Window()).yTop, view.cy);

    const auto scroll = [&](ULONG message, USHORT command, LONG position = 0) {
        WinSendMsg(main->Client(), message, 0, MPFROM2SHORT(position, command));
        return RectOf(main->Window());
    };
    EXPECT_EQ(scroll(WM_VSCROLL, SB_PAGEDOWN).yBottom, 0);
    EXPECT_EQ(scroll(WM_VSCROLL, SB_LINEUP).yBottom, -1);
    EXPECT_EQ(scroll(WM_VSCROLL, SB_SLIDERTRACK, 0).yTop, view.cy);
    EXPECT_EQ(scroll(WM_HSCROLL, SB_PAGERIGHT).xRight, view.cx);

    // Formatting the frame anew must keep the room set aside for the bars.
    WinSendMsg(main->Frame(), WM_UPDATEFRAME, 0, 0);
    EXPECT_EQ(RectOf(main->Client()).Size(), view);
}

TEST_F(SecondaryWindow, TheTabKeyScrollsTheNextControlIntoView)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    ResizeClient(*main, {150, 100});
    EXPECT_FALSE(IsInView(*main, main->Item(kButton)));
    // Going back from the first control wraps round to the button, which lies outside the view.
    PressKey(VK_BACKTAB, KC_SHIFT);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), main->Item(kButton));
    EXPECT_TRUE(IsInView(*main, main->Item(kButton)));
}

TEST_F(SecondaryWindow, AComboBoxIsOnlyHighWhileItsListIsOpen)
{
    const CRyWinHolder main(NewMain());
    main->layout = {kCombo};
    const HWND frame = Open(*main);
    const HWND combo = main->Item(kCombo);
    const RECTL closed = RectOf(combo);
    EXPECT_EQ(closed.Height(), RectOf(WinWindowFromID(combo, CBID_EDIT)).Height() + 5);

    // Each step checks what the call in the step before has led to. The list opens downwards, so
    // the top edge stays while the height changes. The last step closes the frame so that the loop
    // can end.
    RunLoop(frame,
        {[&] { WinSendMsg(combo, CBM_SHOWLIST, true, 0); },
            [&] {
                EXPECT_GT(RectOf(combo).Height(), closed.Height());
                EXPECT_EQ(RectOf(combo).yTop, closed.yTop);
                WinSendMsg(combo, CBM_SHOWLIST, false, 0);
            },
            [&] {
                EXPECT_EQ(RectOf(combo), closed);
                RyCloseWin(frame);
            }});
}

TEST_F(SecondaryWindow, TheDefaultSizeTakesExtraRoomAndStaysOnTheScreen)
{
    const CRyWinHolder main(NewMain());
    const HWND frame = Open(*main);
    ResizeClient(*main, {333, 222});
    const RECTL before = RectOf(frame);
    // With both flags set neither width nor height may change.
    WinSendMsg(frame, RYM_DEFAULTSIZE, kDefaultSizeKeepWidth | kDefaultSizeKeepHeight, 0);
    EXPECT_EQ(RectOf(frame), before);

    RySetDlgMinSize(main->Window(), 0, 500);
    // The 500 is added to the design height of 150, while an extra width of 0 leaves the current
    // 333 alone. The frame grows, but its top stops at the top of the screen.
    EXPECT_EQ(RectOf(main->Client()).Size(), (SIZEL{333, 650}));
    EXPECT_EQ(RectOf(frame).Height(), RyQueryDlgFrameHeight(main->Window()));
    EXPECT_EQ(RectOf(frame).yTop, RyScreenSize().cy);

    EXPECT_TRUE(SetDefaultSize(frame, 1500, 100, kDefaultSizeCentre));
    EXPECT_EQ(RectOf(frame).Center().x, RyScreenSize().cx / 2);
}

TEST_F(SecondaryWindow, ColoursTravelBetweenDialogAndClientAndControlsReportTheirs)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    ResizeClient(*main, {300, 200});
    SetColor(main->Window(), PP_BACKGROUNDCOLOR, 0x123456);
    EXPECT_EQ(Pixel(main->Client(), {290, 190}), 0x123456);
    SetColor(main->Client(), PP_FOREGROUNDCOLOR, 0x654321);
    EXPECT_EQ(OwnColor(main->Window(), PP_FOREGROUNDCOLOR), 0x654321U);

    std::vector<MPARAM> reporters;
    main->onMessage = [&reporters](ULONG message, MPARAM, MPARAM mp2) {
        if (message == RYM_PPCHANGED)
            reporters.push_back(mp2);
        return std::nullopt;
    };
    // The second round removes the subclassing again, so its colour change goes unreported and the
    // button appears only once.
    for (bool on : {true, false}) {
        RySubclassPresParamNotify(main->Item(kButton), on);
        SetColor(main->Item(kButton), PP_FOREGROUNDCOLOR, on);
    }
    EXPECT_THAT(reporters, ElementsAre(kButton));
}

} // namespace
