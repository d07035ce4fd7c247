/*
 * Text is checked in two ways: measurements are compared with the ink that drawing leaves, and
 * pictures of different fonts are compared with each other. The helpers read font metrics, draw a
 * text on a fresh sheet and select a scalable logical font. The DrawText tests cover line
 * breaking, alignment, mnemonics and colours.
 */
#include "platform/kernel/code_page.h"
#include "tests/platform/graphics/sheet.h"

#include <set>

using namespace platform;
using test::Sheet;

namespace {

FONTMETRICS MetricsOf(HPS hps)
{
    FONTMETRICS metrics;
    EXPECT_TRUE(GpiQueryFontMetrics(hps, sizeof metrics, &metrics));
    return metrics;
}

test::Rows PictureOf(const char* font, std::string_view text)
{
    Sheet sheet({60, 20}, font);
    sheet.Text({2, 5}, text);
    return sheet.Picture();
}

// Creates font 1 anew on each call, even while it is selected, and then sets the character box
// that gives it its size. The box is in fixed point, so whole pixels go into the upper half.
void SelectLogicalFont(HPS hps, const FATTRS& attributes, SIZEL box)
{
    const SIZEF fixedBox{MAKEFIXED(box.cx, 0), MAKEFIXED(box.cy, 0)};
    EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 1, &attributes), FONT_MATCH);
    GpiSetCharSet(hps, 1);
    GpiSetCharBox(hps, &fixedBox);
}

} // namespace

TEST(Text, MeasuresAgreeWithEachOtherAndWithWhatIsDrawn)
{
    // An H at both ends keeps the ink close to the measured start and end. In code page 850 the
    // umlaut is a single byte, so there are 8 characters.
    const std::string text = "HÄlg 42H"_cp850;
    const auto length = static_cast<LONG>(text.size());
    for (const char* font : {"8.Helv", "10.Helv.Bold", "14.Tms Rmn", "10.Courier", ""}) {
        SCOPED_TRACE(font);
        Sheet sheet({120, 40}, font);
        const POINTL start{5, 12};
        POINTL box[TXTBOX_COUNT];
        // One position more than there are characters: the last is where the next character would
        // go, and it must equal the current position after drawing.
        std::vector<POINTL> positions(length + 1);
        POINTL end;
        GpiQueryTextBox(sheet.hps, length, text.data(), TXTBOX_COUNT, box);
        GpiQueryCharStringPosAt(sheet.hps, &start, 0, length, text.data(), nullptr, positions.data());
        sheet.Text(start, text);
        GpiQueryCurrentPosition(sheet.hps, &end);

        EXPECT_EQ(end, start + box[TXTBOX_CONCAT]);
        EXPECT_EQ(end, positions.back());
        EXPECT_EQ(box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y, MetricsOf(sheet.hps).lMaxBaselineExt);
        const RECTL ink = sheet.Ink();
        EXPECT_NEAR(ink.xLeft, start.x, 1);
        EXPECT_NEAR(ink.xRight, end.x, 1);
        EXPECT_LE(ink.yTop, start.y + box[TXTBOX_TOPLEFT].y);
        EXPECT_GE(ink.yBottom, start.y + box[TXTBOX_BOTTOMLEFT].y);

        sheet.Clear();
        sheet.Text(start, "H");
        // H has no descender, so its lowest pixel must sit on the baseline.
        EXPECT_EQ(sheet.Ink().yBottom, start.y);
    }
}

TEST(Text, EveryFaceAndAttributeLooksDifferent)
{
    std::set<test::Rows> pictures;
    for (const char* font : {"10.Helv", "8.Helv", "10.Tms Rmn", "10.Courier", "10.Helv.Bold", "10.Helv.Italic",
             "10.Helv.Underscore", "10.Helv.Strikeout", "10.Helv.Outline", "10.Helv.Bold.Italic"})
        EXPECT_TRUE(pictures.insert(PictureOf(font, "Dial")).second) << font;

    // A style may follow a space or a dot, and case does not matter. An unknown name falls back to
    // the system font.
    EXPECT_EQ(PictureOf("10.Helv Bold", "Dial"), PictureOf("10.helv.bold", "Dial"));
    EXPECT_EQ(PictureOf("nonsense", "Dial"), PictureOf(kSystemFont, "Dial"));
    // Characters below the space have glyphs of their own.
    EXPECT_NE(PictureOf("10.Helv", "\x1E"), PictureOf("10.Helv", "\x1F"));
}

TEST(Text, LogicalFontsFollowTheCharacterBoxAndFontZeroDoesNot)
{
    Sheet sheet({100, 60});
    const FATTRS times{.szFacename = "Tms Rmn"};
    const auto inkOf = [&](SIZEL box) {
        SelectLogicalFont(sheet.hps, times, box);
        sheet.Clear();
        sheet.Text({50, 5}, "R");
        return sheet.Ink();
    };
    const RECTL square = inkOf({40, 40});
    const RECTL narrow = inkOf({20, 40});
    // A negative width mirrors the letter, which then extends to the left of its start at x = 50
    // as far as it otherwise does to the right.
    const RECTL mirrored = inkOf({-40, 40});
    EXPECT_NEAR(narrow.Width() * 2, square.Width(), 3);
    EXPECT_NEAR(narrow.Height(), square.Height(), 1);
    EXPECT_NEAR(50 - mirrored.xLeft, square.xRight - 50, 1);

    // The character box of the last call is still set here, but the default font keeps its own
    // height.
    GpiSetCharSet(sheet.hps, LCID_DEFAULT);
    EXPECT_EQ(MetricsOf(sheet.hps).lEmHeight, 13);
}

TEST(Text, FontsAreListedByFace)
{
    Sheet sheet({1, 1});
    FONTMETRICS metrics[2];
    LONG count = 0;
    // The result is the number of fonts that were not delivered. With a count of 0 that is the
    // number of all matches.
    EXPECT_GE(GpiQueryFonts(sheet.hps, QF_PUBLIC, nullptr, &count, sizeof metrics[0], nullptr), 10);
    EXPECT_EQ(GpiQueryFonts(sheet.hps, QF_PUBLIC, "Unknown", &count, sizeof metrics[0], nullptr), 0);
    count = 2;
    // There is room for two and one font matches: none is left over, and count drops to 1.
    EXPECT_EQ(GpiQueryFonts(sheet.hps, QF_PUBLIC, "Tms Rmn Bold", &count, sizeof metrics[0], metrics), 0);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(metrics[0].szFacename, "Tms Rmn Bold");
    EXPECT_EQ(metrics[0].fsType, 4);
    EXPECT_EQ(metrics[0].fsDefn, 0x8003);
}

TEST(Text, AnOpaqueClippedTextKeepsToItsRectangle)
{
    Sheet sheet({60, 20});
    const POINTL start{0, 5};
    const RECTL frame{4, 6, 20, 9};
    GpiSetBackColor(sheet.hps, 0x00FF00);
    GpiCharStringPosAt(sheet.hps, &start, &frame, CHS_CLIP | CHS_OPAQUE, 5, "WWWWW", nullptr);
    // The frame's right and top edges are drawn too: {4, 6, 20, 9} leaves ink up to 21 and 10. The
    // text starts further left and is cut.
    EXPECT_EQ(sheet.Ink(), (RECTL{4, 6, 21, 10}));
}

TEST(DrawText, TakesOneLineAtATime)
{
    // Here used is the number of characters consumed, which a caller adds to reach the next line,
    // and shown is the width in letters.
    struct Case {
        const char* text;
        ULONG flags;
        LONG used;
        LONG shown;
    };
    Sheet sheet({1, 1}, "10.Courier");
    const LONG letter = TextWidth(sheet.hps, "x");
    // The area holds 7 letters. "one two  three" breaks after "one two" and uses up both spaces, 9
    // in all. A word that is too long stays whole, and a line end counts as used but not shown.
    // With mnemonics "~one ~~wo " uses 10 characters and shows 7, as a single tilde vanishes and a
    // double one becomes one.
    for (const Case& test : std::vector<Case>{
             {"one two  three", DT_WORDBREAK, 9, 7},
             {"one two three", 0, 13, 13},
             {"unbreakable word", DT_WORDBREAK, 12, 11},
             {"one\r\ntwo", 0, 5, 3},
             {"\n\ntwo", DT_WORDBREAK, 1, 0},
             {"one two   \ntwo", DT_WORDBREAK, 11, 7},
             {"~one ~~wo x", DT_WORDBREAK | DT_MNEMONIC, 10, 7},
             {"~one", 0, 4, 4},
             {"", DT_WORDBREAK, 0, 0},
         }) {
        RECTL area{0, 0, 7 * letter, 100};
        EXPECT_EQ(WinDrawText(sheet.hps, -1, test.text, &area, 0, 0, test.flags | DT_QUERYEXTENT), test.used)
            << test.text;
        EXPECT_EQ(area.Size(), (SIZEL{test.shown * letter, MetricsOf(sheet.hps).lMaxBaselineExt})) << test.text;
    }
}

TEST(DrawText, DrawsWithinTheExtentThatItReports)
{
    const RECTL area{10, 10, 90, 50};
    Sheet sheet({100, 60});
    const SIZEL size{TextWidth(sheet.hps, "Help"), MetricsOf(sheet.hps).lMaxBaselineExt};
    for (const auto& [flags, origin] : std::vector<std::pair<ULONG, POINTL>>{
             {DT_LEFT | DT_TOP, {10, 50 - size.cy}},
             {DT_RIGHT | DT_BOTTOM, {90 - size.cx, 10}},
             {DT_CENTER | DT_VCENTER, {10 + (80 - size.cx) / 2, 10 + (40 - size.cy) / 2}},
         }) {
        RECTL extent = area;
        WinDrawText(sheet.hps, -1, "Help", &extent, 0, 0, flags | DT_QUERYEXTENT);
        EXPECT_EQ(extent, RECTL::At(origin, size));

        RECTL target = area;
        sheet.Clear();
        WinDrawText(sheet.hps, -1, "Help", &target, CLR_BLACK, CLR_WHITE, flags);
        // An empty ink would pass the next check, which holds whenever the ink lies within the
        // extent.
        EXPECT_FALSE(sheet.Ink().IsEmpty());
        EXPECT_EQ(sheet.Ink().United(extent), extent);
    }
}

TEST(DrawText, UnderlinesTheMnemonicAndErasesInTheSpacesColour)
{
    Sheet sheet({40, 15}, "10.Courier");
    RECTL area{0, 0, 32, 15};
    GpiSetBackColor(sheet.hps, 0x00FF00);
    WinDrawText(sheet.hps, -1, "E~xit", &area, 0xFF0000, 0xFFFFFF, DT_MNEMONIC | DT_ERASERECT | DT_TEXTATTRS);
    // Letters are 8 wide, so the underline of x covers columns 8 to 15. It is black and the ground
    // is coloured because DT_TEXTATTRS takes the space's colours over the ones passed. Columns
    // from 32 on lie outside the area.
    EXPECT_THAT(sheet.Picture(), testing::Contains("oooooooo########oooooooooooooooo........"));
}
