/*
 * Checks what ends up on the screen by drawing plain colours and counting pixels. Painter windows
 * keep their colour in the user word, so a test can change it without a repaint and then see from
 * the pixels which parts were painted again. The Painting fixture sets up a top window of 100 by
 * 100 pixels and measures in its coordinates, while the display reports presented areas in screen
 * coordinates, 100 further in both directions. Other tests record paint and parameter messages
 * instead.
 */
#include "platform/display/memory_display.h"
#include "platform/graphics/gpi.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr LONG kWhite = 0xFFFFFF;
constexpr LONG kRed = 0xFF0000;
constexpr LONG kGreen = 0x00FF00;
constexpr LONG kBlue = 0x0000FF;
// Larger than the windows used here in each direction, so it is the clipping of the space that
// decides which pixels change.
constexpr RECTL kEverywhere{-1000, -1000, 1000, 1000};

void Fill(HPS space, const RECTL& area, LONG color)
{
    // Must come before the fill: without it the space would take the colour for an index into its
    // colour table instead of an RGB value.
    platform::UseRgbColors(space);
    WinFillRect(space, &area, color);
}

// Paints as far as it is let with the colour in its user word.
MRESULT Painter(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message != WM_PAINT)
        return WinDefWindowProc(window, message, mp1, mp2);
    // WinBeginPaint limits the space to the update region and marks that region as handled, so the
    // fill below recolours just the invalid part.
    HPS space = WinBeginPaint(window, NULLHANDLE, nullptr);
    Fill(space, kEverywhere, static_cast<LONG>(WinQueryWindowULong(window, QWL_USER)));
    WinEndPaint(space);
    return 0;
}

class Painting : public WindowTest {
protected:
    HWND Add(HWND parent, RECTL rect, LONG color, ULONG style = 0)
    {
        WinRegisterClass(Anchor(), "Painter", Painter, 0, 0);
        HWND window = CreateChild(parent, "Painter", rect, style);
        // The colour has to be in place before Pump delivers the first WM_PAINT, or the window
        // would be painted with whatever the word held.
        SetColor(window, color);
        Pump();
        return window;
    }

    static void SetColor(HWND window, LONG color) { WinSetWindowULong(window, QWL_USER, color); }

    static void Draw(HWND window, const RECTL& area, LONG color)
    {
        HPS space = WinGetPS(window);
        Fill(space, area, color);
        WinReleasePS(space);
    }

    int Count(LONG color) { return CountPixels(top, {0, 0, 100, 100}, color); }

    HWND top = CreateTopLevel({100, 100, 200, 200});
};

TEST_F(Painting, DrawingIsClippedByParentsAndOnRequestBySiblingsAndChildren)
{
    // The child sticks out of its 40 by 40 parent, which leaves 10 by 10 green pixels. The blue
    // sibling lies on top and covers another 10 by 10 of the parent, so red keeps 1600 - 200 =
    // 1400 pixels.
    HWND parent = Add(top, {10, 10, 50, 50}, kRed, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    Add(parent, {30, 30, 90, 90}, kGreen);
    Add(top, {0, 0, 20, 20}, kBlue);
    Draw(parent, kEverywhere, kRed);
    EXPECT_EQ(Count(kGreen), 10 * 10);
    EXPECT_EQ(Count(kBlue), 20 * 20);
    EXPECT_EQ(Count(kRed), 40 * 40 - 2 * 10 * 10);

    // With both styles cleared the parent draws over its child and its sibling and gets its full
    // 1600 pixels. Invalidating the parent afterwards also repaints the child, which brings the
    // green back.
    WinSetWindowBits(parent, QWL_STYLE, 0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    Draw(parent, kEverywhere, kRed);
    EXPECT_EQ(Count(kRed), 40 * 40);
    WinInvalidateRect(parent, nullptr, false);
    EXPECT_EQ(Count(kGreen), 10 * 10);
}

TEST_F(Painting, OnlyTheUpdateRegionIsPaintedAndPresented)
{
    HWND window = Add(top, {0, 0, 100, 100}, kRed);
    // Changing the colour invalidates nothing, so the window stays red except where it is told to
    // paint.
    SetColor(window, kGreen);
    const RECTL corners[] = {{0, 0, 10, 10}, {90, 90, 120, 120}};
    for (const RECTL& corner : corners)
        WinInvalidateRect(window, &corner, false);
    const RECTL strip{0, 0, 5, 100};
    // The second corner is cut to the window and gives 10 by 10 pixels. The strip takes the left
    // half of the first corner out of the update region, so 50 + 100 pixels turn green.
    WinValidateRect(window, &strip, false);
    EXPECT_EQ(Count(kGreen), 50 + 100);

    // Drops what was presented so far, so that the next list holds the result of a single
    // invalidation.
    Display().TakePresentedAreas();
    WinInvalidateRect(window, &corners[0], false);
    Pump();
    EXPECT_THAT(Display().TakePresentedAreas(), ElementsAre(RECTL{100, 100, 110, 110}));
    Pump();
    EXPECT_THAT(Display().TakePresentedAreas(), IsEmpty());
}

TEST_F(Painting, WhatAWindowUncoversIsRepaintedAndAnOpenSpaceFollowsIt)
{
    HWND window = Add(top, {0, 0, 10, 10}, kRed);
    HPS space = WinGetPS(window);
    // The space was opened before the move. The fill then lands at the new place, so the space
    // works with the window's current position and clipping, not with those of the time it was
    // opened.
    WinSetWindowPos(window, NULLHANDLE, 50, 50, 0, 0, SWP_MOVE);
    EXPECT_EQ(Pixel(top, {5, 5}), kWhite);
    Fill(space, kEverywhere, kBlue);
    EXPECT_EQ(Pixel(top, {55, 55}), kBlue);

    WinDestroyWindow(window);
    Pump();
    // The window is gone, so this fill must not reach a single pixel. The space itself lives on
    // until it is released, which works exactly once.
    Fill(space, kEverywhere, kBlue);
    EXPECT_EQ(Count(kWhite), 100 * 100);
    EXPECT_TRUE(WinReleasePS(space));
    EXPECT_FALSE(WinReleasePS(space));
}

TEST_F(Painting, SynchronousWindowsPaintAtOnceAndOneThatIgnoresThePaintIsNotAskedForEver)
{
    MessageRecorder recorder({WM_PAINT});
    HWND eager = recorder.Create("eager", top, {0, 0, 10, 10}, WS_VISIBLE | WS_SYNCPAINT);
    HWND lazy = recorder.Create("lazy", top, {20, 0, 30, 10});
    // Answers WM_PAINT without WinBeginPaint, so the update region is not cleared. Pump has to
    // come back all the same, with the lazy window asked a single time.
    recorder.SetHandler([](const RecordedMessage&) { return 0; });
    Pump();
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("eager WM_PAINT", "lazy WM_PAINT"));
    // No Pump follows these two calls: the eager window is painted within WinInvalidateRect, while
    // the lazy one waits until WinUpdateWindow on its parent reaches it.
    WinInvalidateRect(lazy, nullptr, false);
    WinInvalidateRect(eager, nullptr, false);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("eager WM_PAINT"));
    WinUpdateWindow(top);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("lazy WM_PAINT"));
}

TEST_F(Painting, ScrollingMovesPixelsAndPendingDamageAndInvalidatesTheRest)
{
    HWND window = Add(top, {20, 20, 80, 80}, kRed);
    Draw(window, {0, 20, 60, 21}, kBlue);
    SetColor(window, kGreen);
    const RECTL pending{0, 30, 60, 32};
    const RECTL area{0, 10, 50, 50};
    WinInvalidateRect(window, &pending, false);

    RECTL uncovered;
    // Moves the area up by 7. The blue line goes from row 20 to 27 for x below 50, and its last 10
    // pixels, outside the area, stay. The pending rows 30 and 31 become 37 and 38 there, since the
    // stale pixels have moved too. Green is thus 7 * 50 uncovered, 2 * 50 moved and 2 * 10 unmoved
    // pixels, together 470.
    WinScrollWindow(window, 0, 7, &area, &area, NULLHANDLE, &uncovered, SW_INVALIDATERGN);
    EXPECT_EQ(uncovered, (RECTL{0, 10, 50, 17}));
    EXPECT_EQ(CountPixels(window, {0, 27, 50, 28}, kBlue), 50);
    EXPECT_EQ(CountPixels(window, {50, 20, 60, 21}, kBlue), 10);
    EXPECT_EQ(CountPixels(window, {0, 37, 50, 39}, kGreen), 2 * 50);
    EXPECT_EQ(Count(kGreen), 7 * 50 + 2 * 60);
}

TEST_F(Painting, ScrollingDoesNotCopyASiblingsPixels)
{
    HWND window = Add(top, {0, 0, 100, 100}, kRed, WS_CLIPSIBLINGS);
    Add(top, {40, 40, 50, 50}, kBlue);
    // A plain copy would leave a second blue square at x 60 to 70. The pixels there have no valid
    // source in this window, so they are invalidated and painted red.
    WinScrollWindow(window, 20, 0, nullptr, nullptr, NULLHANDLE, nullptr, SW_INVALIDATERGN);
    EXPECT_EQ(Count(kBlue), 10 * 10);
    EXPECT_EQ(Count(kRed), 100 * 100 - 10 * 10);
}

TEST_F(Painting, TheCursorInvertsWhateverIsDrawnBelowItAndLeavesNoTrace)
{
    HWND window = Add(top, {10, 10, 60, 60}, kRed);
    // A width of 0 stands for the thinnest line, here one pixel, so the cursor covers 10 pixels.
    // It starts hidden, hence the unchanged red count.
    WinCreateCursor(window, 5, 5, 0, 10, CURSOR_SOLID, nullptr);
    EXPECT_EQ(Count(kRed), 50 * 50);
    WinShowCursor(window, true);
    EXPECT_EQ(Count(kRed ^ kWhite), 10);
    Draw(window, kEverywhere, kBlue);
    // With CURSOR_SETPOS just the position counts and the size stays 1 by 10. From row 45 the
    // window has 5 rows left, so 5 pixels are inverted. The old place must show the newly drawn
    // blue, not the red saved from before.
    WinCreateCursor(window, 20, 45, 0, 0, CURSOR_SETPOS, nullptr);
    EXPECT_EQ(Count(kBlue ^ kWhite), 5);
    EXPECT_EQ(Count(kBlue), 50 * 50 - 5);

    const RECTL lowerHalf{0, 0, 50, 5};
    // The clip leaves rows 0 to 4 of the frame: 10 pixels in the bottom row and 2 in each of the
    // other four make 18, and the halftone inverts every second one. The new cursor starts hidden
    // again and has to be shown.
    WinCreateCursor(window, 0, 0, 10, 10, CURSOR_FRAME | CURSOR_HALFTONE, &lowerHalf);
    WinShowCursor(window, true);
    EXPECT_EQ(Count(kBlue ^ kWhite), 18 / 2);
    WinDestroyCursor(window);
    EXPECT_EQ(Count(kBlue), 50 * 50);
}

TEST_F(Painting, ParametersAreInheritedFromTheOwnerUntilAWindowHasItsOwn)
{
    MessageRecorder recorder({WM_PRESPARAMCHANGED});
    HWND heir = recorder.Create("heir", top, {0, 0, 10, 10});
    HWND independent = recorder.Create("independent", top, {0, 0, 10, 10});
    const LONG index = CLR_BLUE;
    // The index form counts as an own foreground colour too. It hides the RGB value of the owner,
    // so the later change at top is reported to the heir alone.
    WinSetPresParam(independent, PP_FOREGROUNDCOLORINDEX, sizeof index, &index);
    WinSetPresParam(top, PP_FOREGROUNDCOLOR, sizeof kRed, &kRed);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("independent WM_PRESPARAMCHANGED", "heir WM_PRESPARAMCHANGED"));

    auto color = [](HWND window, ULONG options) {
        return platform::QueryWindowColor(window, PP_FOREGROUNDCOLOR, SYSCLR_WINDOW, options);
    };
    EXPECT_EQ(color(heir, 0), kRed);
    EXPECT_EQ(color(heir, QPF_NOINHERIT), WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOW, 0));
    EXPECT_EQ(color(independent, 0), kBlue);
    EXPECT_TRUE(WinRemovePresParam(independent, PP_FOREGROUNDCOLORINDEX));
    EXPECT_EQ(color(independent, 0), kRed);
}

TEST_F(Painting, ACreationBlockGivesTheFontAndEndsAtARecordThatOverrunsIt)
{
    // The 28 bytes after the head are two records: 8 bytes of header and 8 of font name, then 8 of
    // header and 4 of data. The second claims 400 bytes where 4 are left, so reading ends before
    // it and the font is still taken.
    struct {
        PRESPARAMS head{28};
        ULONG fontRecord[2] = {PP_FONTNAMESIZE, 8};
        char font[8] = "24.Helv";
        ULONG colorRecord[3] = {PP_BACKGROUNDCOLOR, 400, 0};
    } block;
    WinRegisterClass(Anchor(), "Plain", WinDefWindowProc, 0, 0);
    // There is no owner to inherit from, so font and colour could come only from the block.
    HWND window = WinCreateWindow(top, "Plain", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr, &block.head);
    auto lineHeight = [](HWND of) {
        FONTMETRICS metrics;
        HPS space = WinGetPS(of);
        GpiQueryFontMetrics(space, sizeof metrics, &metrics);
        WinReleasePS(space);
        return metrics.lMaxBaselineExt;
    };
    EXPECT_GT(lineHeight(window), 2 * lineHeight(HWND_DESKTOP));
    LONG color = 0;
    EXPECT_EQ(WinQueryPresParam(window, PP_BACKGROUNDCOLOR, 0, nullptr, sizeof color, &color, 0), 0U);
}

} // namespace
