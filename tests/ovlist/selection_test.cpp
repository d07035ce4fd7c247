/*
 * Drives a list control with simulated keys, clicks, drags and timer ticks, and checks which rows
 * or cells end up selected, marked and in view. The tests build their list through one helper that
 * also gives it the focus, without which the key presses would go elsewhere. Input passes through
 * the window system to the list, and the results come back as query messages, as a text of
 * selected row ranges such as "3-5 7", or as notes of what the list told its owner. Taking the
 * notes also empties them, so each check covers just the steps since the previous one.
 */
#include "tests/ovlist/list_test.h"

using namespace testing;

namespace {

class Selecting : public test::ListTest {
protected:
    void CreateFocused(ULONG style, ULONG options = 0, ULONG rows = 100)
    {
        auto table = Table(rows, 12);
        table.leftColumns = 1;
        table.options = options;
        Create(table, OVLS_NOTITLE | style);
        WinSetFocus(HWND_DESKTOP, m_list);
    }

    void ClickRow(LONG row, USHORT modifiers = 0) { Click(m_list, Center(row, 1), VK_BUTTON1, modifiers); }
    void PressKeys(USHORT key, int times, USHORT modifiers = 0)
    {
        while (times-- > 0)
            PressKey(key, modifiers);
    }

    // Asks cell by cell for the cursor state in the cursor's row; 12, the number of columns in the
    // table, means that no cell has it.
    LONG CursorColumn()
    {
        LONG col = 0;
        while (col < 12 && !(Send(OVLM_QUERYCELLSTATE, CursorRow(), col) & OVLK_CURSOR))
            ++col;
        return col;
    }

    // Window coordinates grow upwards, so the visible area is placed from the top: its lower edge
    // is the list height less a border of 2 and the height of the view. A cell that is partly cut
    // off fails, because its intersection with the view is then smaller than the cell.
    bool IsInView(LONG row, LONG col)
    {
        const RECTL cell = CellRect(row, col);
        const SIZEL view = Size(OVL_VISIBLESIZE);
        return cell.Intersected(RECTL::At({2, kListRect.Height() - 2 - view.cy}, view)) == cell;
    }
};

TEST_F(Selecting, ASingleSelectionFollowsTheKeysOnceItExists)
{
    CreateFocused(OVLS_SINGLESEL);
    PressKey(VK_DOWN);
    EXPECT_THAT(TakeNotes({OVLN_SELECT}), ElementsAre("-cursor 0 key", "+cursor 1 key"));
    // The second click on the same row must add no notes, which is why the list below holds one
    // set for two clicks.
    ClickRow(3);
    ClickRow(3);
    EXPECT_THAT(TakeNotes({OVLN_SELECT}), ElementsAre("+select 3 mouse", "-cursor 1 mouse", "+cursor 3 mouse"));
    // Now that row 3 is selected, the key takes the selection along to row 2, while the first
    // VK_DOWN moved just the cursor. Ctrl and plus, which selects everything in a multiple
    // selection, must change nothing here.
    PressKey(VK_UP);
    PressCharacter('+', KC_CTRL);
    EXPECT_THAT(
        TakeNotes({OVLN_SELECT}), ElementsAre("-select 3 key", "+select 2 key", "-cursor 3 key", "+cursor 2 key"));
    Drag(m_list, Center(4, 1), Center(6, 1));
    EXPECT_EQ(Selection(), "6");
}

TEST_F(Selecting, AMultipleSelectionTogglesByClickAndSpace)
{
    CreateFocused(OVLS_MULTIPLESEL);
    // Row 1 is clicked twice and so ends unselected, leaving 3 and 4 with the cursor on 1. Four
    // steps down reach row 5, which Space adds. The drag toggles just the row where it began, 7,
    // so four rows are selected.
    for (LONG row : {1, 3, 4, 1})
        ClickRow(row);
    PressKeys(VK_DOWN, 4);
    PressKey(VK_SPACE);
    Drag(m_list, Center(7, 1), Center(9, 1));
    EXPECT_EQ(Selection(), "3-5 7");
    EXPECT_EQ(Send(OVLM_QUERYEMPHASISCOUNT, false, OVLK_SELECTION), 4);
    PressCharacter('+', KC_CTRL);
    EXPECT_EQ(Selection(), "0-99");
    PressCharacter('-', KC_CTRL);
    EXPECT_EQ(Selection(), "");
}

TEST_F(Selecting, AnExtendedSelectionGrowsAndShrinksAroundItsAnchor)
{
    CreateFocused(OVLS_EXTENDEDSEL);
    ClickRow(5);
    PressKeys(VK_DOWN, 3, KC_SHIFT);
    EXPECT_EQ(Selection(), "5-8");
    PressKey(VK_UP, KC_SHIFT);
    EXPECT_EQ(Selection(), "5-7");
    // The anchor is still row 5, so the range flips to its other side and 6 and 7 drop out. The
    // plain VK_DOWN that follows starts from the cursor at 0, not from the anchor, and selects row
    // 1 alone.
    PressKey(VK_HOME, KC_SHIFT);
    EXPECT_EQ(Selection(), "0-5");
    PressKey(VK_DOWN);
    EXPECT_EQ(Selection(), "1");

    ClickRow(3, KC_SHIFT);
    ClickRow(6, KC_CTRL);
    EXPECT_EQ(Selection(), "1-3 6");
    // A plain click on a row that is already selected leaves the other selected rows alone.
    ClickRow(2);
    EXPECT_EQ(Selection(), "1-3 6");
    Drag(m_list, Center(8, 1), Center(5, 1));
    EXPECT_EQ(Selection(), "5-8");
    // After the drag the cursor is inside the range, yet Space empties all of it and not just the
    // cursor's row.
    PressKey(VK_SPACE);
    EXPECT_EQ(Selection(), "");
}

TEST_F(Selecting, TheOwnerSetsAndAsks)
{
    CreateFocused(OVLS_SINGLESEL);
    EXPECT_TRUE(SetEmphasis({50, 50}, OVLK_SELECTION | OVLK_CURSOR));
    EXPECT_TRUE(IsInView(50, 1));
    SetEmphasis({51, 51}, OVLK_SELECTION);
    EXPECT_EQ(Send(OVLM_QUERYEMPHASIS, nullptr, OVLK_SELECTION), 51);
    // A single selection refuses to have its mark taken off this way and keeps row 51; setting the
    // mark on OVL_NONE is what clears it.
    EXPECT_FALSE(SetEmphasis({51, 51}, OVLK_SELECTION | OVLK_CURSOR, false));
    EXPECT_EQ(Selection(), "51");
    SetEmphasis({OVL_NONE, OVL_NONE}, OVLK_SELECTION);
    EXPECT_EQ(Send(OVLM_QUERYEMPHASISCOUNT, true, OVLK_SELECTION), 0);

    SetEmphasis({5, 9}, OVLK_EMPHASIS1);
    // The region passed in says where to start looking. From row 7 the search finds 7 itself and
    // writes back the rest of that run, 7 to 9, without the marked rows 5 and 6 before it.
    SRegion range{7};
    EXPECT_EQ(Send(OVLM_QUERYEMPHASIS, &range, OVLK_EMPHASIS1), 7);
    EXPECT_EQ(range, (SRegion{7, 9}));
    SetEmphasis({20, 20}, OVLK_EMPHASIS1);
    // Without a region the query names a row if it is the only one marked, as 51 was above. Rows 5
    // to 9 are still marked beside 20, so the answer is OVL_NONE.
    EXPECT_EQ(Send(OVLM_QUERYEMPHASIS, nullptr, OVLK_EMPHASIS1), OVL_NONE);
}

TEST_F(Selecting, KeysMoveByRowsAndPagesAndScrollSideways)
{
    CreateFocused(0);
    // The cursor is already on row 0, so the key is reported as not handled.
    EXPECT_FALSE(Send(WM_CHAR, KC_VIRTUALKEY, MPFROM2SHORT(0, VK_UP)));
    PressKey(VK_PAGEDOWN);
    EXPECT_GT(CursorRow(), 5);
    EXPECT_EQ(TopRow(), CursorRow());
    PressKey(VK_END);
    // From row 97 a whole page would pass the end, so the cursor must stop at 99.
    PressKeys(VK_UP, 2);
    PressKey(VK_PAGEDOWN);
    EXPECT_EQ(CursorRow(), 99);
    EXPECT_TRUE(IsInView(99, 1));

    PressKey(VK_RIGHT);
    EXPECT_THAT(ScrollX(), AllOf(Gt(0), Lt(20)));
    PressKey(VK_END, KC_CTRL);
    EXPECT_TRUE(IsInView(99, 11));
    PressKeys(VK_PAGEUP, 2, KC_CTRL);
    EXPECT_EQ(ScrollX(), 0);

    // With scroll lock on, the rows move under the cursor: it goes from 99 to 98, but row 98 now
    // appears at the height where 99 was.
    const LONG y = CellRect(99, 1).yTop;
    PressKey(VK_SCRLLOCK);
    PressKey(VK_UP);
    EXPECT_EQ(CellRect(CursorRow(), 1).yTop, y);
    PressKey(VK_SCRLLOCK); // the toggle outlives the test

    PressKey(VK_NEWLINE);
    EXPECT_THAT(TakeNotes({OVLN_ENTER}), ElementsAre("enter 98,1 key"));
    WinEnableWindow(m_list, false);
    // The cursor is on 98 and could move up, so the refusal comes from the disabled window and not
    // from the edge of the list.
    EXPECT_FALSE(Send(WM_CHAR, KC_VIRTUALKEY, MPFROM2SHORT(0, VK_UP)));
}

TEST_F(Selecting, SidewaysKeysThatScrollNothingGoOnToTheDialog)
{
    CreateFocused(0);
    struct Case {
        USHORT key;
        USHORT modifiers;
        LONG direction;
    };
    const LONG end = Size(OVL_DATASIZE).cx;
    for (const Case& entry : {Case{VK_LEFT, 0, -1}, {VK_RIGHT, 0, 1}, {VK_HOME, KC_CTRL, -1}, {VK_END, KC_CTRL, 1},
             {VK_PAGEUP, KC_CTRL, -1}, {VK_PAGEDOWN, KC_CTRL, 1}}) {
        for (bool atTheEnd : {false, true}) {
            // Puts the view at the edge the key heads for when atTheEnd is true, otherwise at the
            // opposite one. For VK_LEFT and false that is the right end, from where there is room
            // to scroll left.
            Send(OVLM_SETSCROLLPOS, false, (entry.direction > 0) == atTheEnd ? end : 0);
            const LONG before = ScrollX();
            const bool handled = Send(WM_CHAR, KC_VIRTUALKEY | entry.modifiers, MPFROM2SHORT(0, entry.key));
            EXPECT_EQ(handled, ScrollX() != before) << entry.key << " " << atTheEnd;
            EXPECT_EQ(handled, !atTheEnd) << entry.key;
        }
    }
}

TEST_F(Selecting, MarksStayOnTheirRowsWhenTheTitleRowComesOrGoes)
{
    CreateFocused(OVLS_MULTIPLESEL);
    SetEmphasis({5, 6}, OVLK_SELECTION);
    SetEmphasis({7, 7}, OVLK_EMPHASIS1);
    SetEmphasis({8, 8}, OVLK_EMPHASIS2);
    SetEmphasis({9, 9}, OVLK_CURSOR);
    TakeNotes({});
    auto marks = [this] {
        return RyFormat("%s/%d/%d/%d", Selection().c_str(), Send(OVLM_QUERYEMPHASIS, nullptr, OVLK_EMPHASIS1),
            Send(OVLM_QUERYEMPHASIS, nullptr, OVLK_EMPHASIS2), CursorRow());
    };
    SetStyle(0, OVLS_NOTITLE);
    // The title row counts as a row, so its arrival raises every index by one while the marks stay
    // on the same data. That is no change of selection, hence no notes at the end.
    EXPECT_EQ(marks(), "6-7/8/9/10");
    SetStyle(OVLS_NOTITLE, OVLS_NOTITLE);
    EXPECT_EQ(marks(), "5-6/7/8/9");
    EXPECT_THAT(TakeNotes({OVLN_SELECT}), IsEmpty());
}

TEST_F(Selecting, InCellModeKeysAndClicksPickCells)
{
    CreateFocused(OVLS_MULTIPLESEL, OVLOPT_CELLMODE);
    // Column 0 is the fixed left column. VK_LEFT leaves the cursor in column 1, and seven steps
    // right from there make 8.
    PressKey(VK_LEFT);
    EXPECT_EQ(CursorColumn(), 1);
    PressKeys(VK_RIGHT, 7);
    EXPECT_TRUE(CursorColumn() == 8 && IsInView(0, 8));
    PressKey(VK_PAGEUP, KC_CTRL);
    EXPECT_EQ(CursorColumn(), 2);
    PressKey(VK_END, KC_CTRL);
    EXPECT_EQ(CursorColumn(), 11);
    // One left column and four scrolling ones leave no column 11, so the cursor has to move to one
    // that exists.
    Send(OVLM_SETCTLFIELD, OVLF_SCROLLCOLS, 4);
    EXPECT_TRUE(CursorColumn() == 1 && CursorRow() == 99);

    Click(m_list, Center(2, 3));
    EXPECT_EQ(Send(OVLM_QUERYCELLSTATE, 2, 3), OVLK_SELECTION | OVLK_CURSOR);
    EXPECT_EQ(Send(OVLM_QUERYCELLSTATE, 2, 2), 0);
    // Compares the two cells 25 to the right of their centres, so that the selected cell must also
    // look different from its neighbour.
    EXPECT_NE(Pixel(m_list, Center(2, 3) + POINTL{25, 0}), Pixel(m_list, Center(2, 2) + POINTL{25, 0}));
    Send(OVLM_SETCTLFIELD, OVLF_OPTIONS, 0);
    EXPECT_EQ(Selection(), "");
}

TEST_F(Selecting, RowsAreFoundByTheirTexts)
{
    // Ten rows with numbered texts alternate with ten that share one text, so Ctrl with VK_DOWN
    // has borders to find at 10 and 20.
    m_cellText = [](const SOVListData& request, ULONG) {
        return request.idx % 20 < 10 ? RyFormat("Row%u", request.idx) : "!FB";
    };
    CreateFocused(0);
    PressKey(VK_DOWN, KC_CTRL);
    EXPECT_EQ(CursorRow(), 10);
    PressKey(VK_DOWN, KC_CTRL);
    EXPECT_EQ(CursorRow(), 20);

    platform::StoppedClock clock;
    Type("x");
    // The pause of 1000 makes the list forget the "x"; otherwise the search would be for "xrow6".
    // Letter case does not matter, and the first match after row 20 is "Row60".
    AdvanceClock(1000);
    Type("row6");
    EXPECT_EQ(CursorRow(), 20) << "typing starts no search";
    List().SearchJumpThread();
    EXPECT_EQ(CursorRow(), 60);
    AdvanceClock(1000);
    Type("x");
    List().SearchJumpThread();
    EXPECT_EQ(Display().BeepCount(), 1);
}

TEST_F(Selecting, APointerHeldOutsideScrollsTheFasterTheFartherItIs)
{
    platform::StoppedClock clock;
    CreateFocused(OVLS_EXTENDEDSEL | OVLS_HSCROLLNEVER, 0, 1000);
    // The row is read after the pointer has moved, so the result counts just what one timer tick
    // scrolls. Each pixel further below adds a row: y 0 gives 2 and y -28 gives 30.
    auto rowsPerTick = [this](LONG y) {
        MoveMouse(m_list, {90, y});
        const LONG before = CursorRow();
        AdvanceClock(WinQuerySysValue(HWND_DESKTOP, SV_SCROLLRATE));
        return CursorRow() - before;
    };
    PressButton(m_list, Center(2, 1));
    EXPECT_EQ(rowsPerTick(0), 2);
    EXPECT_EQ(rowsPerTick(-28), 30);
    EXPECT_EQ(Selection(), RyFormat("2-%d", CursorRow()));
    EXPECT_TRUE(IsInView(CursorRow(), 1));
    EXPECT_EQ(rowsPerTick(250), -3);
    ReleaseButton(m_list, {90, 250});
    EXPECT_EQ(rowsPerTick(250), 0);
}

} // namespace
