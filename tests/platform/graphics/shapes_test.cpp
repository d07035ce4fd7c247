/*
 * Lines, boxes, patterns, arcs and paths are drawn on sheets of a few pixels and compared with
 * pictures written out by hand. The first row of a picture is the highest y. Where one test draws
 * twice without clearing, the second picture builds on the first.
 */
#include "tests/platform/graphics/sheet.h"

#include <climits>

using test::Rows;
using test::Sheet;

TEST(Shapes, LinesHoldBothEndsAndDoNotDependOnTheirDirection)
{
    // The slanted line rises 2 over 5 steps: at x = 2 the height is 1.4 and rounds to 1, at x = 3
    // it is 1.8 and rounds to 2.
    const Rows expected{"#....##", "#..##..", "###....", "#######"};
    Sheet forward({7, 4});
    forward.Lines({{0, 3}, {0, 0}, {6, 0}});
    forward.Lines({{1, 1}, {6, 3}});
    Sheet backward({7, 4});
    backward.Lines({{6, 0}, {0, 0}, {0, 3}});
    backward.Lines({{6, 3}, {1, 1}});
    EXPECT_EQ(forward.Picture(), expected);
    EXPECT_EQ(backward.Picture(), expected);
}

TEST(Shapes, BoxesIncludeTheirCornerAndRectanglesDoNot)
{
    Sheet sheet({9, 3});
    sheet.Box({2, 2}, {0, 0}, DRO_OUTLINE);
    sheet.Box({4, 0}, {5, 1});
    const RECTL rectangle{7, 0, 8, 1};
    WinFillRect(sheet.hps, &rectangle, 0xFF0000);
    EXPECT_EQ(sheet.Picture(), (Rows{"###......", "#.#.##...", "###.##.o."}));
}

TEST(Shapes, RoundedAndDottedOutlines)
{
    Sheet sheet({7, 5});
    sheet.Box({0, 0}, {6, 4}, DRO_OUTLINE, 4);
    EXPECT_EQ(sheet.Picture(), (Rows{".#####.", "#.....#", "#.....#", "#.....#", ".#####."}));

    sheet.Clear();
    GpiSetLineType(sheet.hps, LINETYPE_ALTERNATE);
    sheet.Box({0, 0}, {6, 4}, DRO_OUTLINE);
    EXPECT_EQ(sheet.Picture(), (Rows{"#.#.#.#", ".......", "#.....#", ".......", "#.#.#.#"}));
}

TEST(Shapes, AnInvertedFigureHasNoGapsAndGoesWhenDrawnAgain)
{
    Sheet sheet({4, 3});
    GpiSetMix(sheet.hps, FM_INVERT);
    // The last line ends where the first began. A corner inverted by both of its lines would turn
    // white again, so each pixel has to be touched once.
    sheet.Lines({{0, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 0}});
    EXPECT_EQ(sheet.Picture(), (Rows{"####", "#..#", "####"}));
    sheet.Box({0, 0}, {3, 2}, DRO_OUTLINE);
    EXPECT_TRUE(sheet.Ink().IsEmpty());
}

TEST(Shapes, APatternLeavesItsGapsAndFollowsItsReferencePoint)
{
    Sheet sheet({7, 2});
    // The columns are 4 apart and counted from the reference point, which gives x = 1 and x = 5.
    const POINTL reference{1, 0};
    GpiSetPattern(sheet.hps, PATSYM_VERT);
    GpiSetPatternRefPoint(sheet.hps, &reference);
    sheet.Box({0, 0}, {6, 1});
    EXPECT_EQ(sheet.Picture(), (Rows{".#...#.", ".#...#."}));
}

TEST(Shapes, AnArcRunsAnticlockwiseAfterALineToItsStart)
{
    Sheet sheet({30, 20});
    const ARCPARAMS ellipse{10, 5};
    const POINTL center{15, 10};
    GpiSetArcParams(sheet.hps, &ellipse);
    GpiMove(sheet.hps, &center);
    // The arc starts at (25, 10), so a line from the centre leads there first. Half a turn over
    // the top then ends at (5, 10).
    ASSERT_TRUE(GpiPartialArc(sheet.hps, &center, MAKEFIXED(1, 0), 0, MAKEFIXED(180, 0)));

    POINTL end;
    GpiQueryCurrentPosition(sheet.hps, &end);
    EXPECT_EQ(end, (POINTL{5, 10}));
    EXPECT_EQ(sheet.Ink(), (RECTL{5, 10, 26, 16}));
    // Row 9 from the top of 20 is y = 10: the arc's end at x = 5 and the joining line from 15 to
    // 25.
    EXPECT_EQ(sheet.Picture()[9], ".....#.........###########....");
}

TEST(Shapes, APathOfLinesHoldsItsOutlineAndIsUsedOnce)
{
    Sheet sheet({5, 3});
    GpiBeginPath(sheet.hps, 1);
    sheet.Lines({{0, 0}, {4, 0}, {2, 2}});
    GpiEndPath(sheet.hps);
    EXPECT_TRUE(sheet.Ink().IsEmpty());
    // Two lines were drawn; the path closes the third side itself. Setting it as the clip path
    // uses it up, so the same call fails below.
    EXPECT_TRUE(GpiSetClipPath(sheet.hps, 1, SCP_AND));
    sheet.Box({0, 0}, {4, 2});
    EXPECT_EQ(sheet.Picture(), (Rows{"..#..", ".###.", "#####"}));
    EXPECT_FALSE(GpiSetClipPath(sheet.hps, 1, SCP_AND));
}

TEST(Shapes, ExtremeCoordinatesAreOnlyClipped)
{
    Sheet sheet({3, 3});
    // The distance between these ends does not fit in 32 signed bits, yet the diagonal must still
    // pass through (0, 0), (1, 1) and (2, 2).
    sheet.Lines({{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}});
    sheet.Text({INT_MAX, INT_MIN}, "far");
    sheet.Box({INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, DRO_OUTLINE);
    EXPECT_EQ(sheet.Picture(), (Rows{"..#", ".#.", "#.."}));
    sheet.Box({INT_MIN, INT_MAX}, {INT_MAX, INT_MIN});
    EXPECT_EQ(sheet.Picture(), Rows(3, "###"));
}
