/*
 * Paints a list and checks the pixels, mostly without depending on the exact shape of letters.
 * Show() makes a list of one column from markup, Background() reads one pixel of a cell, and Ink()
 * measures the box around everything drawn in it. Positions have their origin at the lower left,
 * so a larger y is higher up. Other checks compare pictures taken before and after a change, or
 * ask the list for text widths.
 */
#include "ovlist/markup/compiler.h"
#include "ovlist/paint/canvas.h"
#include "ovlist/paint/window_space.h"
#include "tests/ovlist/list_test.h"

using namespace testing;

namespace {

constexpr LONG kRed = 0xFF0000;
constexpr LONG kGreen = 0x00FF00;
constexpr LONG kBlue = 0x0000FF;
constexpr LONG kWhite = 0xFFFFFF;

class Painting : public test::ListTest {
protected:
    // One wide column, a row for each markup.
    void Show(std::vector<std::string> rows, ULONG columnFlags = 0, ULONG options = 0, ULONG style = 0)
    {
        // Has to be counted before rows is moved into the callback. The list has no title, so
        // display row 0 is the first markup.
        const auto count = static_cast<ULONG>(rows.size());
        m_cellText = [rows = std::move(rows)](const SOVListData& request, ULONG) { return rows.at(request.idx); };
        Create({.bodyRows = count, .columns = {{200, columnFlags}}, .options = options}, OVLS_NOTITLE | style);
    }

    LONG Background(LONG row, LONG col = 0) { return Pixel(m_list, CellRect(row, col).Origin() + POINTL{1, 1}); }

    // The box around all that differs from the background, in the cell's coordinates.
    RECTL Ink(LONG row, LONG col = 0)
    {
        const platform::Image picture = Picture();
        const RECTL cell = CellRect(row, col);
        // Shrinks by a pixel to leave out lines at the edge. The lower left pixel of the rest
        // stands for the background, so a cell with ink just there would be measured wrongly.
        const RECTL inside = cell.Inflated(-1, -1);
        RECTL ink;
        for (POINTL point = inside.Origin(); point.y < inside.yTop; ++point.y) {
            for (point.x = inside.xLeft; point.x < inside.xRight; ++point.x) {
                if (picture.At(point) != picture.At(inside.Origin()))
                    ink = ink.United(RECTL::At(point - cell.Origin(), {1, 1}));
            }
        }
        return ink;
    }

    LONG Highlight() const { return WinQuerySysColor(HWND_DESKTOP, SYSCLR_HILITEBACKGROUND, 0); }
};

TEST_F(Painting, TheColourTableReachesEveryArea)
{
    m_cellText = [](const SOVListData&, ULONG) { return ""; };
    auto table = Table(1, 3);
    table.headerRows = table.footerRows = table.leftColumns = table.rightColumns = 1;
    // Each entry has its own index as its colour, so a pixel names the entry it was painted with.
    for (ULONG index = OVLCLR_TITLEBACK; index < OVLCLR_COUNT; ++index)
        table.colors.push_back({index, LONG(index)});
    Create(table, OVLS_PINRIGHTCOLS, "caption");

    // Entries run row by row with three columns each: row 3, column 1 is OVLCLR_TITLEBACK + 10. x
    // = 200 lies in the gap before the pinned right column.
    for (LONG row = 0; row < 4; ++row) {
        for (LONG col = 0; col < 3; ++col)
            EXPECT_EQ(Background(row, col), OVLCLR_TITLEBACK + 3 * row + col);
        EXPECT_EQ(Pixel(m_list, {200, Center(row, 0).y}), OVLCLR_TITLEGAP + row);
    }
    for (LONG col = 0; col < 3; ++col)
        EXPECT_EQ(Pixel(m_list, {Center(0, col).x, 5}), OVLCLR_EMPTY + col);
    EXPECT_EQ(Pixel(m_list, {200, 5}), OVLCLR_EMPTYGAP);
    EXPECT_EQ(Background(OVL_TEXTROW), OVLCLR_TEXTBACK);
    EXPECT_NEAR(Ink(OVL_TEXTROW).Center().x, 198, 2);
    EXPECT_EQ(Pixel(m_list, {CellRect(0, 0).xRight, 5}), ovlist::kGridColor);
    EXPECT_EQ(Pixel(m_list, {0, 100}), 0x808080);
}

TEST_F(Painting, AttributesCascadeFromGroupOverSelectionAndRowToCell)
{
    Show({"x", "x", "x", "!LCB0000ffx", "!LCB0000ff!CBff0000x", "!CBff0000!cx"}, 0, 0, OVLS_MULTIPLESEL);
    EXPECT_TRUE(Send(OVLM_SETALTATT, ovlist::BuildAltData({{1, ""}, {5, "!CB000001"}}).data()));
    EXPECT_TRUE(Send(OVLM_SETSELATT, "!CB00ff00"));
    SetEmphasis({2, 5}, OVLK_SELECTION);
    std::vector<LONG> colors;
    for (LONG row = 0; row < 6; ++row)
        colors.push_back(Background(row));
    // Row 1 shows the alternating colour, row 2 the selection over it, row 3 the row tag over
    // that, and row 4 the cell tag over the row tag. In row 5, !c drops the cell's red and
    // uncovers the selection's green.
    EXPECT_THAT(colors, ElementsAre(kWhite, 1, kGreen, kBlue, kRed, kGreen));

    EXPECT_FALSE(Send(OVLM_SETSELATT, "!T"));
    EXPECT_FALSE(Send(OVLM_SETALTATT, ovlist::BuildAltData({{1, "!CB000001"}, {0, ""}}).data()));
    // A refused string also takes away the attributes set before: row 1 loses its colour, and row
    // 2 falls back to the system highlight.
    EXPECT_EQ(Background(1), kWhite);
    EXPECT_EQ(Background(2), Highlight());
}

TEST_F(Painting, TheHighlightLocksColourTagsUnlessTheColumnKeepsThem)
{
    for (ULONG flags : {0U, OVLCF_KEEPCOLORS}) {
        Show({"!CFff0000!FF14.Helv;!FBHI"}, flags, 0, OVLS_SINGLESEL);
        EXPECT_GT(CountIn(0, 0, kRed), 0);
        SetEmphasis({0, 0}, OVLK_SELECTION);
        EXPECT_EQ(Background(0), Highlight());
        EXPECT_EQ(CountIn(0, 0, kRed) > 0, flags != 0);
    }
    WinSetPresParam(m_list, PP_HILITEBACKGROUNDCOLOR, sizeof kGreen, &kGreen);
    EXPECT_EQ(Background(0), kGreen);
}

TEST_F(Painting, TextsAreAlignedByColumnAndByTag)
{
    Show({"H", "!AALH", "!AAHH", "!AALH\tH", "!AATH", "!FABH"}, OVLCF_BODYRIGHT | OVLCF_TITLECENTER, OVLOPT_TABMODE);
    Send(OVLM_SETROWHEIGHT, OVLA_BODY, 30);
    // Of 200 pixels one goes to the grid line and two to the margin on each side, so ink can span
    // 2 to 197 and is centred near 99.
    EXPECT_NEAR(Ink(0).xRight, 197, 1);
    EXPECT_NEAR(Ink(1).xLeft, 2, 1);
    EXPECT_NEAR(Ink(2).Center().x, 99, 1);
    // In tab mode the tab starts a right-aligned part, so this cell holds the H of row 1 and the H
    // of row 0 together.
    EXPECT_EQ(Ink(3), Ink(0).United(Ink(1)));
    EXPECT_GT(Ink(4).yBottom, Ink(0).yBottom + 5);
    EXPECT_LT(Ink(5).yBottom, Ink(0).yBottom - 5);
}

TEST_F(Painting, FontsAndGraphicsTakeTheirRoom)
{
    BITMAPINFOHEADER header{.cx = 23, .cy = 7};
    const HBITMAP bitmap = GpiCreateBitmap(ovlist::WindowSpace(m_owner), &header, 0, nullptr, nullptr);
    // Row 1 names handles, a symbol and a font that lead to nothing, and must stay blank. The
    // letters iii have no descenders, so in row 4 the underline is the lowest ink.
    Show({RyFormat("!IB%08X", bitmap), "!IB12345678!II12345678!IC77!FF10.Nowhere;", "!IC01", "!AP0A", "!FUiii", "iii"});
    EXPECT_EQ(Ink(0).Size(), (SIZEL{23, 7}));
    EXPECT_TRUE(Ink(1).IsEmpty());
    EXPECT_FALSE(Ink(2).IsEmpty());
    EXPECT_GT(CountIn(3, 0, 0xB0B0B0), 0);
    EXPECT_LT(Ink(4).yBottom, Ink(5).yBottom);

    auto width = [this](const std::string& markup) {
        SGrowBuf cells;
        ovlist::CompileText(markup, {}, 1, cells, nullptr);
        // The message takes the elements without the cell's leading length. The 4 are the margins
        // of two pixels on both sides.
        return Send(OVLM_QUERYTEXTWIDTH, cells.data + sizeof(ULONG), cells.used - sizeof(ULONG)) - 4;
    };
    const LONG plain = width("little");
    EXPECT_GT(width("!FBlittle"), plain);
    EXPECT_EQ(width("!FUlittle"), plain);
    EXPECT_GT(width("!FF20.Courier;little"), 2 * plain);
    // !f takes back font and bold, and the i in the right-aligned part adds nothing to the width.
    EXPECT_EQ(width("!FF20.Courier;!FB!flittle!AARi"), plain);
    EXPECT_EQ(width(RyFormat("!IB%08Xlittle!II00000000", bitmap)), 23 + plain + platform::kIconSize);
    EXPECT_EQ(Send(OVLM_QUERYTEXTSPACE, std::string(600, 'l').data(), 600), 600 * width("l") + 4);
    GpiDeleteBitmap(bitmap);
}

TEST_F(Painting, CellsThatDoNotFitAreReportedOrMadeToFit)
{
    const std::string longText(60, 'w');
    Show({"short", longText});
    Send(OVLM_UPDATEBODYROWS, 0, OVL_ALL);
    Pump();
    EXPECT_THAT(TakeNotes({OVLN_CLIPPEDCELL}), ElementsAre("clipped 1,0"));
    EXPECT_EQ(Pixel(m_list, {CellRect(1, 0).xRight, Center(1, 0).y}), ovlist::kGridColor);

    Show({longText, longText.substr(9), "!II00000000"}, OVLCF_WIDENBODY, OVLOPT_GROWBODY);
    // The column takes the longest text plus its grid line, and the icon in the last row raises
    // the first row as well.
    EXPECT_EQ(Widths()[0], Send(OVLM_QUERYTEXTSPACE, longText.data(), longText.size()) + 1);
    EXPECT_EQ(CellRect(0, 0).Height(), platform::kIconSize + 4);
}

TEST_F(Painting, TheOwnerDrawsUnderTheTextOrInPlaceOfIt)
{
    bool draws = true;
    SOVListDrawItem last;
    std::string text;
    m_onDraw = [&](const SOVListDrawItem& item) {
        last = item;
        text = item.text ? std::string(item.text, item.textLength) : "none";
        // Reaches beyond the cell, so that the count of green pixels below can show that the
        // owner's drawing is clipped.
        const RECTL tooLarge = item.cellRect.Inflated(9, 9);
        return draws && WinFillRect(item.hps, &tooLarge, kGreen);
    };

    Show({"!CFff0000red"}, OVLCF_OWNERDRAW | OVLCF_BODYRIGHT, 0, OVLS_SINGLESEL);
    SetEmphasis({0, 0}, OVLK_SELECTION);
    EXPECT_EQ(Background(0), kGreen);
    EXPECT_FALSE(Ink(0).IsEmpty());
    EXPECT_EQ(CountPixels(m_list, CellRect(0, 0).Inflated(2, 2), kGreen), CountIn(0, 0, kGreen));
    EXPECT_EQ(text, "none");
    EXPECT_EQ(last.cellRect, CellRect(0, 0));
    EXPECT_EQ(last.state, OVLC_CURSOR | OVLC_SELECTED);
    EXPECT_EQ(last.colFlags & OVLAL_HORZMASK, OVLAL_RIGHT);

    Show({"!CFff0000red"}, OVLCF_OWNERDRAWTEXT | OVLCF_BODYRIGHT);
    EXPECT_TRUE(Ink(0).IsEmpty());
    EXPECT_EQ(text, "red");
    // The text space includes both margins, so this is xRight + 2 - (width + 4), which leaves a
    // margin of 2 on the right.
    EXPECT_EQ(last.textPosition.x, last.cellRect.xRight + 2 - Send(OVLM_QUERYTEXTSPACE, "red", 3));

    // An owner that answers false leaves the cell to the list, which then paints background and
    // text itself.
    draws = false;
    Send(OVLM_UPDATEBODYROWS, 0, 1);
    EXPECT_EQ(Background(0), kWhite);
    EXPECT_FALSE(Ink(0).IsEmpty());
}

TEST_F(Painting, FramesComeAndGoWithoutATrace)
{
    Show({"a", "b"});
    const platform::Image plain = Picture();
    for (SRegion range : {SRegion{1, 1}, SRegion{OVL_NONE, OVL_NONE}}) {
        // With OVL_NONE the frame goes round the list and belongs to no row, so row 1 reports no
        // state. The next call adds a second kind where one is already set, and a single call must
        // then remove both.
        SetEmphasis(range, OVLK_EMPHASIS2);
        SetEmphasis(range, OVLK_EMPHASIS1 | OVLK_EMPHASIS2);
        EXPECT_EQ(Pixel(m_list, {300, range.rowFrom < 0 ? 2 : CellRect(1, 0).yBottom}), 0);
        EXPECT_EQ(Send(OVLM_QUERYCELLSTATE, 1), range.rowFrom < 0 ? 0 : OVLK_EMPHASIS1 | OVLK_EMPHASIS2);
        SetEmphasis(range, OVLK_EMPHASIS1 | OVLK_EMPHASIS2, false);
        EXPECT_TRUE(Picture() == plain);
    }

    WinSetFocus(HWND_DESKTOP, m_list);
    CURSORINFO cursor;
    ASSERT_TRUE(WinQueryCursorInfo(HWND_DESKTOP, &cursor));
    EXPECT_THAT(cursor, FieldsAre(m_list, 2, CellRect(0, 0).yBottom, 396, CellRect(0, 0).Height(), _, _));
    WinSetFocus(HWND_DESKTOP, m_owner);
    EXPECT_TRUE(Picture() == plain);
    EXPECT_THAT(TakeNotes({OVLN_SETFOCUS, OVLN_KILLFOCUS}), ElementsAre("focus", "no focus"));
}

TEST_F(Painting, APressedTitleButtonGivesWay)
{
    Create(Table(1, 2), OVLS_TITLEBUTTONS);
    const POINTL bottomEdge{Center(0, 1).x, CellRect(0, 1).yBottom};
    const RECTL raised = Ink(0, 1);
    EXPECT_EQ(Pixel(m_list, bottomEdge), 0x7F7F7F);
    PressButton(m_list, Center(0, 1));
    // The pressed text moves a pixel to the right and one down, while the lower edge turns from
    // dark to white.
    EXPECT_EQ(Ink(0, 1), raised.Moved({1, -1}));
    EXPECT_EQ(Pixel(m_list, bottomEdge), kWhite);
}

TEST_F(Painting, SymbolsAndVerticalAlignmentTakeTheCellInsideItsLines)
{
    struct Seen {
        LONG aboveTop, belowBottom;
    };
    std::vector<Seen> seen;
    for (LONG margin : {2, 6}) {
        Show({"!IC01", "!AATH", "!FABH"});
        Send(OVLM_SETCTLFIELD, OVLF_YMARGIN, margin);
        const LONG height = CellRect(0, 0).Height();
        EXPECT_NEAR(Ink(0).Height(), height / 1.4, 1) << margin;
        // Both distances are measured from the edge of the cell, so a larger vertical margin must
        // not change them, although it makes the row higher and the symbol with it.
        seen.push_back({height - Ink(1).yTop, Ink(2).yBottom});
    }
    EXPECT_EQ(seen[0].aboveTop, seen[1].aboveTop);
    EXPECT_EQ(seen[0].belowBottom, seen[1].belowBottom);
}

TEST_F(Painting, TitleButtonsFrameTheirTextButNotAnOwnersDrawing)
{
    m_cellText = [](const SOVListData&, ULONG col) { return col == 2 ? "" : "H"; };
    m_onDraw = [](const SOVListDrawItem&) { return false; };
    Create({.bodyRows = 1, .columns = {{60, OVLCF_TITLERIGHT | OVLCF_BODYRIGHT}, {60, OVLCF_OWNERDRAW}, {60, 0}}},
        OVLS_TITLEBUTTONS);
    EXPECT_EQ(Ink(0, 0).xRight, Ink(1, 0).xRight - 1) << "the frame takes a pixel on the right too";

    auto rightOf = [this](LONG col) { return Pixel(m_list, {CellRect(0, col).xRight, Center(0, col).y}); };
    auto bottomOf = [this](LONG col) { return Pixel(m_list, {Center(0, col).x, CellRect(0, col).yBottom}); };
    // A button with text stops before the grid line, an empty one covers it. The owner's column
    // gets no frame even though the owner declines to draw.
    EXPECT_EQ(rightOf(0), ovlist::kGridColor);
    EXPECT_EQ(rightOf(2), 0x7F7F7F) << "an empty button is larger";
    EXPECT_EQ(bottomOf(0), 0x7F7F7F);
    EXPECT_EQ(bottomOf(1), kWhite);
}

TEST(Colors, PureOnesCanBeLightened)
{
    // The second argument is a percentage: CC, 64 and 20 are 204, 100 and 32, and half of each is
    // 102, 50 and 16.
    EXPECT_EQ(ovlist::CalcColor(0xCC6420, 50), 0x663210);
    EXPECT_EQ(ovlist::CalcColor(0x000000, 800), 0xA0A0A0);
    // Blue is 0x0A * 8 = 0x50. Channels at zero are raised too, which scaling alone could not do.
    EXPECT_EQ(ovlist::CalcColor(0x00000A, 800), 0xF0F050);
}

} // namespace
