/*
 * Checks the drawing helpers for colours, fonts and text against real windows. Most tests create a
 * window and a presentation space for it, call a helper, and then look at its result, at the state
 * of the space or at the pixels on the screen. The last one is pure arithmetic and needs no
 * window.
 */
#include "tests/winframe/framework_test.h"

#include "winframe/drawing/colors.h"
#include "winframe/drawing/fonts.h"
#include "winframe/drawing/text.h"

using namespace test;

namespace {

using Drawing = FrameworkTest;

TEST_F(Drawing, ColoursAreLightenedAndDarkened)
{
    const CRyWindowSpace space(CreateTopLevel());
    const ULONG flags = kColorIsRgb | kColorApplyPercent;
    EXPECT_EQ(RySetColor(0x000000, space, 150, flags), 0x1E1E1EU);
    // Each part is scaled and capped at 255: FF stays, 80 becomes 384 and so FF, 40 becomes 192,
    // which is C0. At 50 percent halves are rounded down, so FF gives 7F.
    EXPECT_EQ(RySetColor(0xFF8040, space, 300, flags), 0xFFFFC0U);
    EXPECT_EQ(RySetColor(0xFF8040, space, 50, flags), 0x7F4020U);
    EXPECT_EQ(GpiQueryRGBColor(space, 0, GpiQueryColor(space)), 0x7F4020);

    // RyShade keeps the proportions instead of capping each part: 80, 40 and 20 grow only to FE,
    // 7F and 3F.
    EXPECT_EQ(RyShade(0x804020, 1200), 0xFE7F3F);
    EXPECT_EQ(RyShade(0x000010, 150), 0x464638);
}

TEST_F(Drawing, AWindowsColourComesAsRgbOrAsAnUnchangedIndex)
{
    const HWND window = CreateTopLevel();
    const CRyWindowSpace space(window);
    EXPECT_EQ(RySetBackColor(window, space), ULONG(WinQuerySysColor(HWND_DESKTOP, SYSCLR_DIALOGBACKGROUND, 0)));
    SetColor(window, PP_FOREGROUNDCOLOR, 0x123456);
    EXPECT_EQ(RySetColor(window, space), 0x123456U);
    SetColor(window, PP_FOREGROUNDCOLORINDEX, CLR_GREEN);
    // A colour given by index has no RGB value to scale: the percentage is ignored and the result
    // is 0.
    EXPECT_EQ(RySetColor(window, space, 50, kColorApplyPercent), 0U);
    EXPECT_EQ(GpiQueryColor(space), CLR_GREEN);
}

TEST_F(Drawing, TextComesOutInTheForegroundOnTheBackground)
{
    const HWND window = CreateTopLevel();
    Pump();
    const RECTL area{0, 0, 100, 100};
    {
        const CRyWindowSpace space(window);
        RyCreateLogFonts(space);
        RySetCharSet(space, kFontHelvBold);
        RySetCharSize(space, 60);
        RySetColors(space, 0x112233, 0x445566);
        const POINTL start{10, 10};
        GpiCharStringPosAt(space, &start, &area, CHS_OPAQUE, 1, "H", nullptr);
    }
    EXPECT_EQ(Pixel(window, {1, 1}), 0x445566);
    EXPECT_GT(CountPixels(window, area, 0x112233), 400);
}

TEST_F(Drawing, TheEightFontsHaveTheirIdsAndTheDefaultStandsIn)
{
    const CRyWindowSpace space(CreateTopLevel());
    // Before the fonts are created the default set is chosen instead, and the result says so.
    EXPECT_EQ(RySetCharSet(space, kFontTimes), kCharSetDefault);
    EXPECT_EQ(RyCreateLogFonts(space), 8);
    EXPECT_EQ(RySetCharSet(space, kFontTimesItalic), kCharSetSelected);
    EXPECT_STREQ(RyQueryFontMetrics(space).szFacename, "Tms Rmn Italic");
    EXPECT_EQ(RySetCharSet(NULLHANDLE, kFontTimes), kCharSetFailed);
}

TEST_F(Drawing, AStaticTextIsAsHighAsItsWrappedLines)
{
    const HWND label = CreateChild(CreateTopLevel(), WC_STATIC, {0, 0, 50, 20}, SS_TEXT | DT_WORDBREAK);
    const LONG line = RyQueryStaticTextHeigth(label, "one two", 500);
    EXPECT_GT(line, 8);
    EXPECT_EQ(RyQueryStaticTextHeigth(label, "one two", 30), 2 * line);
    EXPECT_EQ(RyQueryStaticTextHeigth(label, "one\n\ntwo", 500), 3 * line);
    EXPECT_EQ(RyQueryStaticTextHeigth(label, "", 500), 0);
}

TEST(TextPosition, FollowsTheAlignmentAndIsWrittenAsFarAsItGot)
{
    // With margins of 2 and 3 in an area from 10,20 to 110,70, a text of 30 by 10 at the bottom
    // right goes to x = 110 - 2 - 30 = 78 and y = 20 + 3 = 23. Top and left win over their
    // opposites. The height is settled first: a text 48 high exceeds the 47 available and leaves x
    // at 0, while one 99 wide exceeds 98 but has its y already.
    const struct {
        ULONG flags;
        SIZEL size;
        ULONG result;
        POINTL position;
    } cases[] = {
        {kAlignBottom | kAlignRight, {30, 10}, kTextPlaced, {78, 23}},
        {kAlignTop | kAlignBottom | kAlignLeft | kAlignRight, {30, 10}, kTextPlaced, {12, 57}},
        {kAlignTop | kAlignLeft, {30, 48}, kTextTooHigh, {0, 19}},
        {kAlignBottom | kAlignLeft, {99, 10}, kTextTooWide, {12, 23}},
        {kAlignTop, {30, 10}, ERROR_INVALID_PARAMETER, {0, 57}},
        {kAlignLeft, {30, 10}, ERROR_INVALID_PARAMETER, {0, 0}},
    };
    const RECTL area{10, 20, 110, 70};
    for (const auto& it : cases) {
        POINTL position;
        EXPECT_EQ(RyCalcTextPos(&area, &it.size, &position, 2, 3, it.flags), it.result) << it.flags;
        EXPECT_EQ(position, it.position) << it.flags;
    }
}

} // namespace
