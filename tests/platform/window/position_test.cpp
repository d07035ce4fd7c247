/*
 * Checks how a top-level window and its host window on the display keep each other's position,
 * size and state. Requests go through WinSetWindowPos, where the window may adjust them first;
 * changes by the host are injected into the display and arrive with Pump. The fixture creates one
 * window and drops its creation messages, so each test starts with an empty record.
 */
#include "platform/display/memory_display.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;

namespace {

constexpr RECTL kStart{100, 100, 300, 200};

class Position : public WindowTest {
protected:
    Position() { recorder.Take(); }

    // Returns a copy of the present state, so it has to be asked again after each change.
    platform::MemoryDisplay::Window Host() { return Display().Windows().at(0); }
    void Change(ULONG flags) const { WinSetWindowPos(window, HWND_TOP, 0, 0, 0, 0, flags); }

    // Must stay ahead of the window, whose initializer uses it. The window's name is empty, so the
    // recorded names are the bare messages.
    MessageRecorder recorder{WM_ADJUSTWINDOWPOS, WM_MOVE, WM_SIZE, WM_SHOW, WM_WINDOWPOSCHANGED};
    HWND window = recorder.Create("", HWND_DESKTOP, kStart, WS_VISIBLE, CS_MOVENOTIFY);
};

TEST_F(Position, TheWindowAdjustsARequestAndIsToldOnlyWhatChanged)
{
    ULONG changed = 0;
    recorder.SetHandler([&](const RecordedMessage& got) {
        if (got.message == WM_ADJUSTWINDOWPOS)
            PointerFromMp<SWP>(got.mp1)->cx = 50;
        if (got.message == WM_WINDOWPOSCHANGED)
            changed = PointerFromMp<SWP>(got.mp1)->fl;
        return std::nullopt;
    });
    // The handler turns the width of 10 into 50 and the negative height ends up as 0, which gives
    // the rectangle {1, 2, 51, 2}.
    WinSetWindowPos(window, NULLHANDLE, 1, 2, 10, -20, SWP_MOVE | SWP_SIZE | SWP_HIDE);
    EXPECT_THAT(recorder.TakeNames(),
        ElementsAre("WM_ADJUSTWINDOWPOS", "WM_MOVE", "WM_SIZE", "WM_SHOW", "WM_WINDOWPOSCHANGED"));
    EXPECT_EQ(RectOf(window), (RECTL{1, 2, 51, 2}));
    EXPECT_FALSE(Host().visible);

    // Position and hiding repeat what already holds, so they drop out: no WM_MOVE or WM_SHOW is
    // sent, and the reported flags are SWP_SIZE alone.
    WinSetWindowPos(window, NULLHANDLE, 1, 2, 10, 20, SWP_MOVE | SWP_SIZE | SWP_HIDE);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_ADJUSTWINDOWPOS", "WM_SIZE", "WM_WINDOWPOSCHANGED"));
    EXPECT_EQ(changed, SWP_SIZE);
    EXPECT_EQ(Host().bounds, RectOf(window));
}

TEST_F(Position, WhatTheHostDoesIsTakenAsItComes)
{
    // The host has already acted, so WM_ADJUSTWINDOWPOS is not sent. The origin stays the same,
    // hence WM_SIZE without WM_MOVE, and minimizing adds just a WM_WINDOWPOSCHANGED.
    Display().Inject(platform::BoundsChanged{Host().id, {100, 100, 400, 400}});
    Display().Inject(platform::MinimizedChanged{Host().id, true});
    Pump();
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_SIZE", "WM_WINDOWPOSCHANGED", "WM_WINDOWPOSCHANGED"));
    EXPECT_EQ(RectOf(window), (RECTL{100, 100, 400, 400}));
    EXPECT_FALSE(WinIsWindowShowing(window));
}

TEST_F(Position, RestoringGoesBackThroughMaximizedToTheRestoreWords)
{
    Change(SWP_MAXIMIZE);
    EXPECT_EQ(Host().bounds, Display().WorkArea());
    Change(SWP_MINIMIZE);
    EXPECT_TRUE(Host().minimized);
    Change(SWP_RESTORE);
    EXPECT_FALSE(Host().minimized);
    EXPECT_EQ(RectOf(window), Display().WorkArea());

    // The word is unsigned but read back as signed, so the left edge returns to -20, which is 120
    // left of kStart; the other restore words are untouched.
    WinSetWindowUShort(window, QWS_XRESTORE, static_cast<USHORT>(-20));
    Change(SWP_RESTORE);
    EXPECT_EQ(RectOf(window), kStart.Moved({-120, 0}));
}

TEST_F(Position, PointsAreMappedAndFoundThroughTheTree)
{
    HWND child = recorder.Create("", window, {10, 20, 50, 60});
    // Starts at x 40 in a child 40 wide, so no pixel of it can be seen.
    HWND outside = recorder.Create("", child, {40, 0, 80, 10});
    POINTL point{1, 1};
    WinMapWindowPoints(child, HWND_DESKTOP, &point, 1);
    EXPECT_EQ(point, (POINTL{111, 121}));
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &point, true), child);
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &point, false), window);
    EXPECT_TRUE(WinIsWindowShowing(child));
    EXPECT_FALSE(WinIsWindowShowing(outside));
}

} // namespace
