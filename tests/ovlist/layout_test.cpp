/*
 * Checks where the list puts its rows, columns, lines and scroll bars, and that painting, hit
 * testing and scrolling agree about it. The random tests build lists from a seeded generator and
 * compare two independent results, such as a painted colour with a hit test, or a partial repaint
 * with a full one. The other window tests use small tables whose sizes can be worked out by hand.
 * The last test drives the row and column layouts directly, without a window.
 */
#include "platform/controls/controls.h"
#include "platform/graphics/gpi.h"
#include "tests/ovlist/list_test.h"

#include <random>

using namespace testing;
using ovlist::CellPosition;

namespace {

class Layout : public test::ListTest {
protected:
    // The distance from the top of one row to the top of the next, lines included. Since y grows
    // upwards, the upper row has the larger yTop. Rows 1 and 2 must exist.
    LONG Pitch() const { return CellRect(1, 0).yTop - CellRect(2, 0).yTop; }
    HWND Bar(USHORT id) const { return WinWindowFromID(m_list, id); }
    // Sends what a scroll bar would send to its owner, but does not move the bar itself.
    void TurnBar(ULONG message, USHORT command, LONG slider = 0) { Send(message, 0, MPFROM2SHORT(slider, command)); }
};

class RandomLayout : public Layout, public WithParamInterface<unsigned> {
protected:
    // Gives 0 to limit - 1, so the limit must be above zero.
    LONG Below(LONG limit) { return static_cast<LONG>(m_random() % limit); }
    ULONG Maybe(ULONG flag) { return Below(2) ? flag : 0; }

    void CreateRandom()
    {
        ovlist::ListTemplate table{.headerRows = ULONG(Below(3)),
            .bodyRows = Below(2) ? Below(5) : Below(40),
            .footerRows = ULONG(Below(3)),
            .leftColumns = ULONG(Below(3)),
            .rightColumns = ULONG(Below(3))};
        // With no fixed columns and Below(8) giving 0, the list has no columns at all. The tests
        // have to cope with that.
        table.columns.resize(table.leftColumns + table.rightColumns + Below(8));
        for (ovlist::ColumnTemplate& column : table.columns)
            column = {USHORT(20 + Below(90)), Below(7) ? 0 : OVLCF_HIDDEN};
        table.lines = {Below(3), Below(4), Below(3), Below(4), Below(3), Below(4), Below(5), Below(5), Below(5),
            Below(5), Below(5)};
        table.options = Maybe(OVLOPT_CELLMODE);
        if (Below(2))
            table.alternating = {
                {1, "!FB", OVLALT_PIXELS, 30}, {2, "!FI", OVLALT_SCALED, 8000}, {1, "", OVLALT_LINES, 2}};
        const ULONG style = Below(3) | Maybe(OVLS_PINFOOTER) | Maybe(OVLS_PINRIGHTCOLS) | Maybe(OVLS_NOBORDER)
            | Maybe(OVLS_NOLASTVLINE);
        Create(table, style | OVLS_EXTENDEDSEL, Below(2) ? "caption" : "");
    }

    void ScrollOrResize()
    {
        switch (Below(4)) {
        case 0: Send(OVLM_SETSCROLLPOS, true, Below(300)); break;
        case 1: Send(OVLM_SETSCROLLPOS, false, Below(200)); break;
        case 2: Send(OVLM_SETROWHEIGHT, Below(4), 8 + Below(20)); break;
        case 3: WinSetWindowPos(m_list, NULLHANDLE, 0, 0, 100 + Below(400), 60 + Below(300), SWP_SIZE); break;
        }
    }

    void ChangeSomething()
    {
        // The row may lie past the end of a short list, so the messages below are also tried with
        // rows that do not exist.
        const LONG row = Below(15);
        const USHORT kind = std::array{OVLK_SELECTION, OVLK_CURSOR, OVLK_EMPHASIS1, OVLK_EMPHASIS2}[Below(4)];
        switch (Below(10)) {
        case 0: Send(OVLM_INSERTBODYROWS, row, Below(4)); break;
        case 1: Send(OVLM_REMOVEBODYROWS, row, Below(4)); break;
        case 2: Send(OVLM_SETROWCOUNT, Below(30), Below(2)); break;
        case 3: SetEmphasis({row, row + Below(4), Below(3), 2 + Below(3)}, kind, Below(3)); break;
        case 4: Send(OVLM_SETEMPHASIS, nullptr, MPFROM2SHORT(kind, Maybe(kind))); break;
        case 5: Click(m_list, {Below(90), 25 + Below(30)}, VK_BUTTON1, Maybe(KC_SHIFT)); break;
        // Relies on the key codes from VK_PAGEUP to VK_DOWN being contiguous: Page Up, Page Down,
        // End, Home and the four arrows.
        case 6: PressKey(VK_PAGEUP + Below(VK_DOWN - VK_PAGEUP + 1), Maybe(KC_SHIFT)); break;
        case 7: WinSetWindowText(m_list, std::array{"", "one", "two"}[Below(3)]); break;
        default: ScrollOrResize();
        }
    }

    // The seed is the test parameter, so a failing seed repeats the same sequence of lists and
    // changes.
    std::mt19937 m_random{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomLayout, Values(1, 2, 3, 4, 5));

// Every cell is filled with a colour that names it.
TEST_P(RandomLayout, HitTestsAgreeWithWhatIsPainted)
{
    // A cell's colour is the mark with the row in the middle byte and the column in the lowest
    // four bits: row 3, column 2 gives 0x550302. This holds up to row 255 and column 15; the
    // random tables stay at 44 rows or fewer and 11 columns or fewer.
    constexpr LONG kMark = 0x550000;
    constexpr LONG kMarkMask = 0xFF00F0; // no grey passes
    m_cellText = [](const SOVListData& request, ULONG col) {
        return RyFormat("!CB%06X", kMark | ovListRowFromBodyRow(request.hwnd, request.idx, request.ulFlags) << 8 | col);
    };
    for (int round = 0; round < 10; ++round) {
        CreateRandom();
        for (int step = 0; step < 3; ++step)
            ScrollOrResize();
        SetStyle(0, OVLS_TITLEBUTTONS); // their edges have colours of their own
        Send(OVLM_SETROWHEIGHT, Below(4), 8 + Below(20));
        const platform::Image picture = Picture();
        const LONG border = WinQueryWindowULong(m_list, QWL_STYLE) & OVLS_NOBORDER ? 0 : 2;
        // Points further right are left out, because a vertical scroll bar may be there.
        const LONG right = border + Size(OVL_VISIBLESIZE).cx;
        const COVList& list = List();
        for (POINTL point; point.y < picture.Size().cy; ++point.y) {
            // The start shifts by one pixel from line to line, so five successive lines together
            // touch every x while only a fifth of the points is tested.
            for (point.x = point.y % 5; point.x < right; point.x += 5) {
                const auto color = static_cast<LONG>(picture.At(point));
                const CellPosition hit = list.HitTest(point);
                // A hit also counts for the lines that belong to a row, but these are not painted
                // in the cell's colour. Only points inside the cell's own rectangle may therefore
                // expect it.
                const bool inCell = list.Columns().Total() && hit.IsValid() && list.QueryCellRect(hit).Contains(point);
                ASSERT_EQ((color & kMarkMask) == kMark ? color : 0, inCell ? kMark | hit.row << 8 | hit.col : 0)
                    << "round " << round << " at " << point.x << "," << point.y;
            }
        }
    }
}

TEST_P(RandomLayout, RepaintingWhatChangedGivesTheSamePictureAsRepaintingAll)
{
    for (int round = 0; round < 3; ++round) {
        CreateRandom();
        WinSetFocus(HWND_DESKTOP, m_list);
        for (int step = 0; step < 16; ++step) {
            ChangeSomething();
            // This picture shows the window after the list has repainted only what it thought had
            // changed. It must be taken before the fill below wipes that out.
            const platform::Image picture = Picture();
            // Whatever is not painted again would stay in this colour.
            const HPS hps = WinGetPS(m_list);
            const RECTL all = picture.Bounds();
            WinFillRect(hps, &all, CLR_PINK);
            WinReleasePS(hps);
            // The child windows are included, since the pink fill may have covered the scroll bars
            // too.
            WinInvalidateRect(m_list, nullptr, true);
            ASSERT_TRUE(Picture() == picture) << "round " << round << " step " << step;
        }
    }
}

TEST_F(Layout, BandsAddUpAndLinesBelongToTheirRows)
{
    auto table = Table(3, 2);
    table.headerRows = 1;
    table.footerRows = 2;
    Create(table, OVLS_TITLEBUTTONS, "caption");
    const LONG box = CellRect(2, 0).Height();
    // The groups follow the bands from the top: the text row, the title with the header row, three
    // body rows with two lines of 3 between them, and the two footer rows. The width is two
    // columns of 60.
    EXPECT_EQ(Size(OVL_DATASIZE),
        (SIZEL{120, (box + 4) + (box + 2 + 3 + box + 5) + (3 * box + 2 * 3) + (5 + box + 3 + box)}));
    // The window is 400 by 250 and loses a border of 2 pixels on each side.
    EXPECT_EQ(Size(OVL_VISIBLESIZE), (SIZEL{396, 246}));

    auto rowAt = [this](LONG y) { return List().HitTest({5, y}).row; };
    EXPECT_EQ(rowAt(247), OVL_TEXTROW);
    // The five pixels under the header still belong to it, whereas the line between body and
    // footer belongs to the first footer row, as the next check shows.
    EXPECT_EQ(rowAt(CellRect(1, 0).yBottom - 5), 1);
    EXPECT_EQ(rowAt(CellRect(4, 0).yBottom - 1), 5);
    EXPECT_EQ(rowAt(CellRect(6, 0).yBottom - 1), OVL_BEYOND);
    EXPECT_EQ(rowAt(1), OVL_NONE);
    // The border of 2 and the columns of 120 fill x from 0 to 121, so 122 is the first pixel past
    // the last column.
    EXPECT_EQ(List().HitTest({122, 100}).col, OVL_BEYOND);

    SetStyle(OVLS_PINFOOTER, OVLS_PINFOOTER);
    EXPECT_EQ(CellRect(6, 0).yBottom, 2);
}

TEST_F(Layout, RowsConvertBetweenAreas)
{
    auto table = Table(5, 1);
    table.headerRows = table.footerRows = 2;
    Create(table, 0);
    // The title is row 0, the header rows are 1 and 2, the body is 3 to 7 and the footer 8 and 9.
    // Header rows are counted from the title, so row 2 stays 2, while body and footer rows start
    // at 0 in their own area.
    const std::array<ULONG, 3> cases[] = {
        {0, OVLA_TITLE, 0}, {2, OVLA_HEADER, 2}, {3, OVLA_BODY, 0}, {9, OVLA_FOOTER, 1}};
    for (const auto& [absolute, area, relative] : cases) {
        ULONG found = 9;
        EXPECT_EQ(ovListBodyRowFromRow(m_list, absolute, &found), relative);
        EXPECT_EQ(found, area);
        // The extra flag must not matter: only the area bits choose where the row is counted from.
        EXPECT_EQ(Send(OVLM_ROWFROMBODYROW, relative, area | OVLC_SELECTED), absolute);
    }
    EXPECT_EQ(ovListRowFromBodyRow(m_list, 1, OVLA_TEXTROW), 4U);
    EXPECT_EQ(ovListRowFromBodyRow(m_owner, 1, 0), OVLE_NOLIST);
}

TEST_F(Layout, InsertingAndRemovingCarriesSelectionAndCursorAlong)
{
    auto table = Table(20, 1);
    table.footerRows = 2;
    Create(table, OVLS_MULTIPLESEL);
    SetEmphasis({1, 1}, OVLK_SELECTION);
    SetEmphasis({5, 12}, OVLK_SELECTION | OVLK_CURSOR);
    // The message counts body rows while selections count from the title, so body row 6 is row 7.
    // Rows 5-6 stay where they are, and 7-12 move down by three to 10-15.
    Send(OVLM_INSERTBODYROWS, 6, 3);
    EXPECT_EQ(Selection(), "1 5-6 10-15");

    TakeNotes({});
    Send(OVLM_REMOVEBODYROWS, 1, 3);
    EXPECT_EQ(Selection(), "1 2-3 7-12");
    EXPECT_THAT(TakeNotes({OVLN_SELECT, OVLN_ROWSREMOVED}),
        ElementsAre("-cursor 5 message", "+cursor 4 message", "removed 2+3"));

    // Twenty body rows are left at this point, so removing from body row 9 to the end takes eleven
    // of them, rows 10 to 20. Of the selection 7-12 only 10-12 goes.
    Send(OVLM_REMOVEBODYROWS, 9, OVL_ALL);
    EXPECT_THAT(TakeNotes({OVLN_SELECT, OVLN_ROWSREMOVED}), ElementsAre("-select 10-12", "removed 10+11"));
    EXPECT_THAT(List().Rows(), FieldsAre(1, 9, 2, true));
    EXPECT_FALSE(Send(OVLM_REMOVEBODYROWS, 9, 1));

    Send(OVLM_SETROWCOUNT, 1, true);
    EXPECT_EQ(Selection(), "1");
    EXPECT_EQ(CursorRow(), 1);
    EXPECT_FALSE(Send(OVLM_SETROWCOUNT, 1, true));
    Send(OVLM_SETROWCOUNT, 0);
    EXPECT_EQ(CursorRow(), OVL_NONE);
}

TEST_F(Layout, RowHeightsLastUntilTheRowCountChanges)
{
    Create(Table(5, 1));
    const LONG pitch = Pitch();
    EXPECT_EQ(Send(OVLM_SETROWHEIGHT, OVLA_BODY, 40), 0);
    Send(OVLM_SETROWHEIGHT, OVLA_TEXTROW | OVLA_TITLE, 99);
    Pump();
    EXPECT_EQ(Pitch(), 40 + 4 + 3);
    Send(OVLM_SETROWCOUNT, 6);
    EXPECT_EQ(Pitch(), pitch);
    WinSetPresParam(m_list, PP_FONTNAMESIZE, sizeof "18.Helv", "18.Helv");
    EXPECT_GT(Pitch(), pitch + 8);
}

TEST_F(Layout, BarsComeAndGoByTheirPolicy)
{
    // The column is exactly as wide as the inside of the window, 400 less two borders of 2. Once
    // 50 rows bring up the vertical bar, the width it takes makes the column too wide, and the
    // horizontal bar has to appear as well.
    Create({.bodyRows = 2, .columns = {{396}}});
    auto bars = [this] {
        return std::pair(WinIsWindowVisible(Bar(FID_HORZSCROLL)), WinIsWindowVisible(Bar(FID_VERTSCROLL)));
    };
    EXPECT_THAT(bars(), Pair(false, false));

    Send(OVLM_SETROWCOUNT, 50);
    EXPECT_THAT(bars(), Pair(true, true));
    EXPECT_THAT(TakeNotes({OVLN_SCROLLBAR, OVLN_OVERFLOW}), ElementsAre("8007:11", "8006:11", "2:10"));

    SetStyle(OVLS_VSCROLLNEVER | OVLS_HSCROLLALWAYS, OVLS_VSCROLLMASK | OVLS_HSCROLLMASK);
    EXPECT_THAT(bars(), Pair(true, false));
    EXPECT_THAT(TakeNotes({OVLN_SCROLLBAR}), ElementsAre("8006:60"));
}

TEST_F(Layout, BarsScrollByRowsAndPagesAndReachTheEndOfLongLists)
{
    Create(Table(100000, 9), 0);
    TurnBar(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(ScrollY(), Pitch());
    TurnBar(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(ScrollY() % Pitch(), 0);
    EXPECT_GT(TopRow(), 5);
    TurnBar(WM_HSCROLL, SB_PAGERIGHT);
    // Nine columns of 60 exceed the window by less than a page, so one page to the right stops at
    // the end.
    EXPECT_EQ(ScrollX(), Size(OVL_DATASIZE).cx - Size(OVL_VISIBLESIZE).cx);

    // Scroll bar positions are 16 bits wide and end at 0x7FFF, so each step of the bar stands for
    // several pixels. A height of 1,000,000 would give 30 + 1 = 31 pixels a step, and so at most
    // 32,258 steps.
    const LONG scale = Size(OVL_DATASIZE).cy / 0x7FFF + 1;
    TurnBar(WM_VSCROLL, SB_SLIDERTRACK, 1000);
    EXPECT_EQ(ScrollY(), 1000 * scale);
    const LONG end = SHORT2FROMMR(WinSendMsg(Bar(FID_VERTSCROLL), SBM_QUERYRANGE, 0, 0));
    WinSendMsg(Bar(FID_VERTSCROLL), SBM_SETPOS, end, 0);
    // The end of the bar must mean the very last pixel position, even when that is no multiple of
    // the scale.
    TurnBar(WM_VSCROLL, SB_SLIDERPOSITION, end);
    const LONG lastPosition = Size(OVL_DATASIZE).cy - Size(OVL_VISIBLESIZE).cy;
    EXPECT_EQ(ScrollY(), lastPosition);

    Send(OVLM_SCROLLTOROW, 4711);
    // The message takes a body row, but the top row is counted from the title, which is row 0
    // here.
    EXPECT_EQ(TopRow(), 4712);
    Send(OVLM_SCROLLTOROW, OVL_END);
    EXPECT_EQ(ScrollY(), lastPosition);
}

TEST_F(Layout, CoupledListsMirrorEachOtherOnce)
{
    auto table = Table(100, 9);
    table.coupling = 0x7F;
    table.coupledId = 8;
    const HWND first = CreateList(table, OVLS_NOTITLE | OVLS_SINGLESEL, kListRect, kListId);
    table.coupledId = kListId;
    const HWND second = CreateList(table, OVLS_NOTITLE | OVLS_SINGLESEL, kListRect.Moved({0, 300}), 8);
    Pump();

    // Center(), Pitch() and the other helpers ask m_list, so it has to name the list that is
    // meant.
    m_list = first;
    Click(first, Center(3, 1));
    Send(OVLM_SETSCROLLPOS, true, 50);
    Send(OVLM_SETSCROLLPOS, false, 20);
    WinSetPresParam(first, PP_FONTNAMESIZE, sizeof "14.Helv", "14.Helv");
    const LONG pitch = Pitch();
    for (HWND list : {first, second}) {
        m_list = list;
        EXPECT_THAT((std::array{ScrollY(), ScrollX(), CursorRow(), Pitch()}), ElementsAre(50, 20, 3, pitch));
        EXPECT_EQ(Selection(), "3");
    }

    // m_list is the second list after the loop. Its bar stays while the first list still has 100
    // rows, and goes only when both have one.
    Send(OVLM_SETROWCOUNT, 1);
    EXPECT_TRUE(WinIsWindowVisible(Bar(FID_VERTSCROLL)));
    WinSendMsg(first, OVLM_SETROWCOUNT, 1, 0);
    EXPECT_FALSE(WinIsWindowVisible(Bar(FID_VERTSCROLL)));
}

TEST_F(Layout, ListsThatShareCursorAndSelectionSelectAsOne)
{
    auto table = Table(10, 2);
    table.coupling = OVLCP_CURSOR | OVLCP_SELECTION;
    // The same drag from row 2 to row 5 selects only its first row in one mode and the whole span
    // in the other; the cursor ends on row 5 in both.
    for (const auto& [mode, expected] : {std::pair{OVLS_MULTIPLESEL, "2"}, {OVLS_EXTENDEDSEL, "2-5"}}) {
        table.coupledId = 8;
        const HWND first = CreateList(table, OVLS_NOTITLE | mode, kListRect, kListId);
        table.coupledId = kListId;
        const HWND second = CreateList(table, OVLS_NOTITLE | mode, kListRect.Moved({0, 300}), 8);
        Pump();

        m_list = first;
        Drag(first, Center(2, 1), Center(5, 1));
        for (HWND list : {first, second}) {
            m_list = list;
            EXPECT_EQ(Selection(), expected);
            EXPECT_EQ(CursorRow(), 5);
            // The first list goes before the second is checked, so the second must keep its state
            // without its partner. Both ids are free again for the next mode.
            WinDestroyWindow(list);
        }
    }
}

TEST_F(Layout, ShowingATextRangeUnhidesWidensAndScrolls)
{
    const std::string text = "a text that is much too long for its column";
    m_cellText = [&](const SOVListData&, ULONG) { return "!CFff0000" + text; };
    auto table = Table(100, 9);
    table.columns[8].flags = OVLCF_HIDDEN;
    Create(table);
    // Row 60, column 8, and eight characters from offset 15, which are "much too". They end at
    // offset 23, the length measured below.
    const SOVListTextRange range{60, 8, 15, 8};
    EXPECT_FALSE(Send(OVLM_SHOWTEXT, &range, false));
    EXPECT_TRUE(Send(OVLM_SHOWTEXT, &range, true));

    const LONG rangeEnd = Send(OVLM_QUERYTEXTSPACE, text.data(), 23) - 2;
    // The column grows just far enough to show the range, not the whole text.
    EXPECT_THAT(Widths()[8], AllOf(Gt(rangeEnd), Lt(rangeEnd + 10)));
    EXPECT_EQ(CellRect(60, 8).xLeft + rangeEnd, 2 + Size(OVL_VISIBLESIZE).cx);
    EXPECT_EQ(List().HitTest({50, CellRect(60, 8).yBottom}).row, 60);
}

TEST(Layouts, KnowWhatLiesAtTheEdgesOfTheScrolledArea)
{
    const ovlist::Metrics metrics;
    const ovlist::Viewport view{{0, 0, 200, 100}, {75, 30}};
    ovlist::RowLayout rows(metrics, view);
    rows.SetCounts({.body = 50, .footer = 1});
    rows.SetRowHeights(13);
    rows.Measure();
    EXPECT_EQ(rows.BottomRow(), 5);
    // Row 50 is the footer, which follows body rows 0 to 49. It can be seen although row 6 is
    // already out of view.
    EXPECT_TRUE(!rows.IsRowViewable(0) && rows.IsRowViewable(1) && !rows.IsRowViewable(6) && rows.IsRowViewable(50));

    ovlist::ColumnLayout columns(metrics, view);
    columns.SetCounts({.left = 1, .scrolled = 5});
    columns.Measure();
    EXPECT_EQ(columns.TopCol(), 2);
    EXPECT_EQ(columns.CxCol1(2), 70 - 4 - 1);
}

} // namespace
