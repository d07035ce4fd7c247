/*
 * Checks how a matrix window divides its room into columns and rows and how it manages its cells.
 * The first test runs the size calculation on bare track lists, without a window. The others share
 * a fixture that creates a matrix of three columns and two rows, drive it with messages and read
 * back rectangles, pixels and recorded notifications. Coordinates start at the bottom left while
 * rows count from the top, so row 0 has the higher y values.
 */
#include "tests/winframe/framework_test.h"

#include "platform/controls/resource_tables.h"
#include "tests/support/message_recorder.h"
#include "winframe/matrix/matrix.h"

using namespace test;
using namespace std::string_view_literals;

namespace {

TEST(TrackSizes, AreFixedProportionalOrShared)
{
    constexpr SMatrixTrack kAny;
    // Fixed tracks are served first and the others share the rest: 100 less 20 leaves 80, split 1
    // to 3 into 20 and 60. Pixels that do not divide evenly go to the leading tracks, so 11
    // becomes 4, 4, 3. Where fixed tracks alone leave room over, each comes out one larger; where
    // they exceed the total, the others get 0.
    const struct {
        std::vector<SMatrixTrack> tracks;
        LONG total;
        std::vector<LONG> sizes;
    } cases[] = {
        {{kAny, kAny, kAny}, 11, {4, 4, 3}},
        {{{kTrackFixed, 20}, kAny, kAny}, 100, {20, 40, 40}},
        {{{kTrackFixed, 20}, {kTrackProportional, 1}, {kTrackProportional, 3}}, 100, {20, 20, 60}},
        {{{kTrackFixed, 20}, {kTrackFixed, 30}}, 100, {21, 31}},
        {{{kTrackFixed, 20}, {kTrackProportional, 0}, kAny}, 50, {20, 0, 30}},
        {{{kTrackFixed, 200}, {kTrackProportional, 1}, kAny}, 100, {200, 0, 0}},
        {{kAny}, -2, {0}},
        {{}, 100, {}},
    };
    for (auto it : cases) {
        // The sizes are written into the tracks themselves, so the loop works on a copy of each
        // constant case.
        CalculateWith(it.tracks, it.total);
        std::vector<LONG> sizes(it.tracks.size());
        std::transform(it.tracks.begin(), it.tracks.end(), sizes.begin(), [](auto track) { return track.size; });
        EXPECT_EQ(sizes, it.sizes);
    }
}

constexpr USHORT kMatrixId = 7;
constexpr LONG kDark = 0x666666;
constexpr LONG kLight = 0xFFFFFF;

class Matrix : public FrameworkTest {
public:
    Matrix()
    {
        RyRegisterMatrixClass(Anchor());
        matrix = CreateChild(parent, kMatrixClass, {10, 10, 312, 112}, 0, kMatrixId);
        Send(MXM_CREATECELLS, 3, 2);
    }

    LONG Send(ULONG message, MPARAM mp1 = 0, MPARAM mp2 = 0) const
    {
        return LONGFROMMR(WinSendMsg(matrix, message, mp1, mp2));
    }
    HWND Cell(int column, int row) const { return Send(MXM_QUERYCELL, MPFROM2SHORT(column, row)); }

    platform::StoppedClock clock;
    HWND parent = CreateTopLevel();
    HWND matrix;
};

TEST_F(Matrix, PlacesItsCellsFromTheTopLeft)
{
    // The frame takes one pixel on each side of the 302 by 102 window, so a cell gets 300 / 3 by
    // 100 / 2. Ids run row by row from 1: cell (2, 1) is 1 * 3 + 2 + 1 = 6.
    EXPECT_EQ(RectOf(Cell(0, 0)), (RECTL{1, 51, 101, 101}));
    EXPECT_EQ(RyWindowId(Cell(2, 1)), 6);
    EXPECT_EQ(Cell(3, 0), NULLHANDLE);
    EXPECT_EQ(Cell(0, 2), NULLHANDLE);

    // Without a true flag the width is stored but not yet laid out. The SETROW call below applies
    // both changes, leaving (300 - 40) / 2 = 130 for each other column.
    Send(MXM_SETCOLUMN, MPFROM2SHORT(0, 40), kTrackFixed);
    EXPECT_EQ(RectOf(Cell(0, 0)).Width(), 100);
    Send(MXM_SETROW, MPFROM2SHORT(1, 20), MPFROM2SHORT(kTrackFixed, true));
    EXPECT_EQ(RectOf(Cell(1, 1)), (RECTL{41, 1, 171, 21}));
    EXPECT_EQ(Send(MXM_QUERYCOLUMN, 0, true), LONG(MAKEULONG(40, kTrackFixed)));
    EXPECT_EQ(Send(MXM_QUERYROW, 2), 0);

    RyPlace(matrix, {0, 0, 142, 62});
    EXPECT_EQ(RectOf(Cell(2, 0)), (RECTL{91, 21, 141, 61}));
}

TEST_F(Matrix, ANewGridReplacesTheOld)
{
    const HWND old = Cell(0, 0);
    EXPECT_TRUE(Send(MXM_CREATECELLS, 1, 4));
    EXPECT_FALSE(RyIsWindow(old));
    ULONG columns = 0;
    ULONG rows = 0;
    EXPECT_TRUE(Send(MXM_QUERYDIMENSIONS, MPFROMP(&columns), MPFROMP(&rows)));
    EXPECT_EQ(std::pair(columns, rows), std::pair(1U, 4U));

    // The product of these counts wraps to 0 in 32 bits. The call is refused, yet the old grid is
    // gone afterwards.
    EXPECT_FALSE(Send(MXM_CREATECELLS, 0x10000, 0x10000));
    EXPECT_TRUE(RyChildren(matrix).empty());
    EXPECT_EQ(Send(MXM_FITROWS, true, kTrackFixed), 0);
    EXPECT_FALSE(Send(MXM_SETCELLSTYLE, kCellRaised));
}

TEST_F(Matrix, FitsRowsAndColumnsToTextsAndMargins)
{
    Send(MXM_SETCELLTEXT, MPFROM2SHORT(1, 1), MPFROMP("the widest line\nshort"));
    const LONG width = Send(MXM_FITCOLUMN, false, 1);
    const LONG height = Send(MXM_FITROWS, false);
    EXPECT_GT(width, Send(MXM_FITCOLUMN, false, 0) + 50);
    EXPECT_EQ(RectOf(Cell(1, 0)).Size(), (SIZEL{100, 50}));

    Send(MXM_SETMARGINX, 5, true);
    Send(MXM_SETMARGINY, 3, true);
    EXPECT_EQ(Send(MXM_QUERYMARGINS), LONG(MAKEULONG(5, 3)));
    // Margins count on both sides: one column gains 2 * 5, two rows gain 2 * 2 * 3.
    EXPECT_EQ(Send(MXM_FITCOLUMN, true, 1), width + 10);
    EXPECT_EQ(Send(MXM_FITROWS, true, kTrackFixed), height + 12);
    RyPlace(matrix, {0, 0, width + 112, height + 12});
    EXPECT_EQ(RectOf(Cell(1, 0)).Size(), (SIZEL{width + 10, (height + 10) / 2}));
}

TEST_F(Matrix, FramesOfCellAndMatrixAreOppositeAndCanBeRepaintedLater)
{
    const HWND cell = Cell(0, 0);
    Send(MXM_SETMARGINX, 4, true);
    EXPECT_EQ(Pixel(cell, {4, 20}), kDark);
    EXPECT_EQ(Pixel(matrix, {0, 20}), kLight);

    Send(MXM_SETCELLSTYLE, kCellRaised, false);
    // With false as the last argument the new style waits for a later repaint, which comes once
    // the clock moves on.
    EXPECT_EQ(Pixel(cell, {4, 20}), kDark);
    AdvanceClock(1000);
    EXPECT_EQ(Pixel(cell, {4, 20}), kLight);
    EXPECT_FALSE(WinSendMsg(cell, CLM_SETFRAMESTYLE, kCellRaised, true));

    Send(MXM_SETFRAMESTYLE, kCellRaised, true);
    EXPECT_EQ(Pixel(matrix, {0, 20}), kDark);
    Send(MXM_SETFRAMESTYLE, kCellNoFrame, true);
    EXPECT_EQ(Pixel(matrix, {0, 20}), Pixel(cell, {1, 20}));
}

TEST_F(Matrix, PassesOnWhatHappensToACell)
{
    MessageRecorder recorder({WM_CONTROL, WM_CONTEXTMENU});
    recorder.Watch(parent);
    SetColor(Cell(1, 0), PP_BACKGROUNDCOLOR, 0x336699);
    Click(Cell(1, 0), {9, 9}, VK_BUTTON2);
    EXPECT_EQ(Pixel(Cell(1, 0), {9, 9}), 0x336699);
    EXPECT_THAT(recorder.Take(),
        testing::ElementsAre(
            testing::FieldsAre(parent, WM_CONTROL, MPFROM2SHORT(kMatrixId, MXN_PPCHANGED), PP_BACKGROUNDCOLOR),
            testing::Field(&RecordedMessage::message, WM_CONTEXTMENU)));
}

TEST_F(Matrix, ShowsTheBubbleOfTheCellUnderThePointer)
{
    // The sv suffix keeps the embedded zero bytes, at which a plain C string would end.
    const auto table = "\xFF\xFF\x07\0\x02\0second cell\0"sv;
    platform::table::AddData(6, {table.begin(), table.end()});
    ASSERT_TRUE(Send(MXM_LOADBUBBLES, 6));

    MoveMouse(Cell(1, 0), {9, 9});
    AdvanceClock(1000);
    const HWND bubble = WinQueryWindow(HWND_DESKTOP, QW_TOP);
    EXPECT_EQ(TextOf(bubble), "second cell");
    EXPECT_TRUE(WinIsWindowVisible(bubble));
    MoveMouse(Cell(0, 1), {9, 9});
    EXPECT_FALSE(WinIsWindowVisible(bubble));
    WinDestroyWindow(matrix);
    EXPECT_FALSE(RyIsWindow(bubble));
}

} // namespace
