/*
 * Sends pointer and drag messages to a list and checks what its owner is told, which widths result
 * and what stays on the screen. Notes are collected as short strings, and TakeNotes picks the
 * kinds a test asks for in the order they came. Mouse covers hovering, clicks, title buttons and
 * column borders; Dropping plays the source of a drag over the list.
 */
#include "tests/ovlist/list_test.h"

#include <numeric>

using namespace testing;
using platform::PointerShape;

namespace {

class Mouse : public test::ListTest {
protected:
    // Two columns in each group, which leaves 36 pixels of the window empty.
    void CreateGroups(ULONG style, ULONG options = 0)
    {
        auto table = Table(3, 6);
        table.leftColumns = table.rightColumns = 2;
        table.options = options;
        Create(table, style);
    }

    PointerShape ShapeAt(POINTL point)
    {
        MoveMouse(m_list, point);
        return Display().CurrentPointerShape();
    }
};

TEST_F(Mouse, TheOwnerHearsOfCellsEnteredAndClicked)
{
    Create(Table(3, 2), 0);
    // Display row 0 is the title, so Center(1, 0) is told as cell 0,0. The second move stays in
    // that cell and brings just another column note.
    MoveMouse(m_list, Center(1, 0));
    MoveMouse(m_list, Center(1, 0) + POINTL{1, 1});
    MoveMouse(m_list, Center(0, 1));
    MoveMouse(m_owner, {600, 5});
    EXPECT_THAT(TakeNotes({OVLN_POINTERENTER, OVLN_POINTERLEAVE, OVLN_POINTERCOL}),
        ElementsAre("into 0,0", "0:0", "0:0", "out of 0,0", "into title 0,1", "1:0", "out of title 0,1"));

    DoubleClick(m_list, Center(2, 1));
    Click(m_list, {300, 20}, VK_BUTTON2);
    // The note names the cell where the button went down: display row 3, so body row 2.
    Drag(m_list, Center(3, 0), Center(1, 1), VK_BUTTON2);
    EXPECT_THAT(TakeNotes({OVLN_SETFOCUS, OVLN_CLICK, OVLN_DBLCLK, OVLN_ENTER, OVLN_CONTEXTMENU, OVLN_BEGINDRAG}),
        ElementsAre("focus", "click 1,1 mouse", "double 1,1 mouse", "enter 1,1 mouse", "menu -2,-2 mouse", "drag 2,0"));
}

TEST_F(Mouse, ATitleButtonCountsWhereItIsReleased)
{
    Create(Table(3, 3), OVLS_TITLEBUTTONS);
    // Press and release may lie on different buttons, and the one under the release is told. A
    // release on a body cell or right of the columns tells nothing.
    Drag(m_list, Center(0, 0), Center(0, 2));
    Drag(m_list, Center(0, 0), Center(2, 0));
    Drag(m_list, Center(0, 0), {300, Center(0, 0).y});
    DoubleClick(m_list, Center(0, 1));
    EXPECT_THAT(TakeNotes({OVLN_BUTTONUP, OVLN_ENTER}),
        ElementsAre("button title 0,2", "button title 0,1", "button title 0,1"));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
}

TEST_F(Mouse, DraggingABorderResizesColumns)
{
    struct Case {
        const char* what;
        ULONG style;
        LONG x, distance;
        USHORT modifiers;
        std::vector<LONG> widths;
    };
    // Without pinning, borders stand at 2 + 60 * n, and the starts are up to two pixels beside
    // them. The width follows the distance, so 15 from x = 180 gives 75. Where a fixed group
    // stops, 60 + 212 + 120 leaves 4 of the window's 396 pixels, which is also the narrowest
    // column. With Ctrl the neighbour in the same group pays, at most 60 - 4 = 56, hence 116.
    const Case cases[] = {
        {"the left edge is none", 0, 3, 20, 0, {60, 60, 60, 60, 60, 60}},
        {"left group", 0, 62, 20, 0, {80, 60, 60, 60, 60, 60}},
        {"left group stops short of the right one", 0, 120, 200, 0, {60, 212, 60, 60, 60, 60}},
        {"scrolled", 0, 180, 15, 0, {60, 60, 75, 60, 60, 60}},
        {"narrowest", 0, 184, -100, 0, {60, 60, 4, 60, 60, 60}},
        {"Ctrl moves only the border", 0, 182, 10, KC_CTRL, {60, 60, 70, 50, 60, 60}},
        {"Ctrl keeps the neighbour", 0, 182, 100, KC_CTRL, {60, 60, 116, 4, 60, 60}},
        {"last scrolled", 0, 242, -10, KC_CTRL, {60, 60, 60, 50, 60, 60}},
        {"right group", 0, 302, 10, 0, {60, 60, 60, 60, 70, 60}},
        {"end of the right group", 0, 363, -10, 0, {60, 60, 60, 60, 60, 50}},
        {"before the gap", OVLS_PINRIGHTCOLS, 243, 10, 0, {60, 60, 60, 70, 60, 60}},
        {"pinned grows to the left", OVLS_PINRIGHTCOLS, 278, -20, 0, {60, 60, 60, 60, 80, 60}},
        {"pinned stops short of the left group", OVLS_PINRIGHTCOLS, 338, -300, 0, {60, 60, 60, 60, 60, 212}},
        {"pinned with Ctrl", OVLS_PINRIGHTCOLS, 338, 10, KC_CTRL, {60, 60, 60, 60, 70, 50}},
        {"switched off", OVLS_NOCOLSIZING, 182, 10, 0, {60, 60, 60, 60, 60, 60}},
    };
    for (const Case& entry : cases) {
        CreateGroups(entry.style);
        const POINTL start{entry.x, Center(1, 0).y};
        // Has to be compared before the drag, while the columns still have the widths they were
        // created with.
        const bool sizes = entry.widths != Widths();
        EXPECT_EQ(ShapeAt(start), sizes ? PointerShape::SizeWe : PointerShape::Arrow) << entry.what;
        Drag(m_list, start, start + POINTL{entry.distance, 0}, VK_BUTTON1, entry.modifiers);
        EXPECT_EQ(Widths(), entry.widths) << entry.what;
        EXPECT_EQ(Size(OVL_DATASIZE).cx, std::reduce(entry.widths.begin(), entry.widths.end())) << entry.what;
    }
}

TEST_F(Mouse, SizingSkipsHiddenColumnsAndEscapeTakesItBack)
{
    CreateGroups(0, OVLOPT_SIZEINTITLE);
    const SOVListColRange second{1, 1, OVLCOL_FLAGS};
    const SOVListCol hidden{0, OVLCF_HIDDEN};
    Send(OVLM_SETCOLDATA, &second, &hidden);
    WinSetFocus(HWND_DESKTOP, m_list);
    EXPECT_EQ(ShapeAt({63, Center(1, 0).y}), PointerShape::Arrow);

    const POINTL border{63, Center(0, 0).y};
    PressButton(m_list, border);
    // The pointer leaves the title row, yet the drag goes on: 60 + 30 = 90. Escape then restores
    // 60 and tells the owner that too.
    MoveMouse(m_list, border + POINTL{30, -50});
    PressKey(VK_ESC);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
    EXPECT_THAT(TakeNotes({OVLN_SPLITHOVER, OVLN_COLWIDTH}), ElementsAre("2:0", "width 0=90", "width 0=60"));
    EXPECT_THAT(Widths(), Each(60));
}

TEST_F(Mouse, ABorderDragLastsUntilTheNumberOfColumnsChanges)
{
    CreateGroups(OVLS_SINGLESEL);
    const POINTL border{63, Center(2, 0).y};
    PressButton(m_list, border);
    // A new number of rows leaves the drag alone. Going from 2 scrolled columns to 1 ends it, so
    // the second move brings no width.
    Send(OVLM_SETCTLFIELD, OVLF_BODYROWS, 4);
    MoveMouse(m_list, border + POINTL{10, 0});
    Send(OVLM_SETCTLFIELD, OVLF_SCROLLCOLS, 1);
    MoveMouse(m_list, border + POINTL{20, 0});
    EXPECT_THAT(TakeNotes({OVLN_COLWIDTH, OVLN_SELECT}), ElementsAre("width 0=70"));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
}

class Dropping : public test::ListTest {
protected:
    Dropping() { Create(Table(5, 2), 0); }
    ~Dropping() override
    {
        // Freeing must succeed and a further access must fail; an access the list had left open
        // would keep the structure alive.
        EXPECT_TRUE(DrgFreeDraginfo(m_info) && !DrgAccessDraginfo(m_info)) << "an access was not paired";
    }

    LONG DragTo(POINTL point, ULONG message = DM_DRAGOVER)
    {
        WinMapWindowPoints(m_list, HWND_DESKTOP, &point, 1);
        m_info->xDrop = static_cast<SHORT>(point.x);
        m_info->yDrop = static_cast<SHORT>(point.y);
        return Send(message, m_info, MPFROMPOINT(point));
    }

    test::Notes Told() { return TakeNotes({OVLN_DRAGOVER, OVLN_DRAGTARGET, OVLN_DRAGLEAVE, OVLN_DROP, OVLN_DROPHELP}); }

    DRAGINFO* m_info = DrgAllocDraginfo(1);
};

TEST_F(Dropping, TheTargetFollowsThePointerAndLeavesNoTrace)
{
    CreateChild(m_owner, WC_STATIC, {0, 0, 50, 50}, 0, 2, "above");
    Send(OVLM_SETCTLDATA);
    const platform::Image plain = Picture();
    const HWND above = WinQueryWindow(m_list, QW_PREV);
    // Answers with the code itself, so the result of DragTo shows whose answer the list passes on:
    // that of OVLN_DRAGTARGET.
    m_onNotify = [](USHORT code, MPARAM) { return code; };

    const RECTL cell = CellRect(2, 1);
    EXPECT_EQ(DragTo(cell.Center()), OVLN_DRAGTARGET);
    // x = 300 lies right of both columns, so the mark runs on across the window. As y grows
    // upwards, yTop - 1 is the top line of pixels.
    EXPECT_EQ(Pixel(m_list, {300, cell.yTop - 1}), 0);
    DragTo({cell.xLeft, cell.yTop - 1});
    DragTo(cell.Origin());
    EXPECT_EQ(Pixel(m_list, {300, cell.yBottom}), 0);
    EXPECT_NE(Pixel(m_list, {300, cell.yTop - 1}), 0);
    DragTo(cell.Origin(), DM_DROP);
    // The drop has already ended the visit, so this message brings no further note.
    DragTo(cell.Origin(), DM_DRAGLEAVE);
    EXPECT_THAT(Told(),
        ElementsAre("over 1,1 target", "aim 1,1 target", "over 1,1 target above", "aim 1,1 target above",
            "over 1,1 target below", "aim 1,1 target below", "drop 1,1 target below"));
    EXPECT_TRUE(Picture() == plain);
    EXPECT_EQ(WinQueryWindow(m_list, QW_PREV), above);
}

TEST_F(Dropping, TheOwnerRefusesOrRedirects)
{
    // Without OVLC_TARGET in the cell it hands back, the owner refuses, even though it returns 1.
    SOVListCell answer{0, 0, 0};
    m_onNotify = [&](USHORT code, MPARAM mp2) {
        if (code == OVLN_DRAGOVER)
            PointerFromMp<SOVListDragCell>(mp2)->cell = answer;
        return 1;
    };
    EXPECT_EQ(DragTo(Center(2, 0)), 0);
    answer = {3, 0, OVLC_TARGET | OVLC_TARGETABOVE};
    EXPECT_EQ(DragTo(Center(2, 0)), 1);
    EXPECT_EQ(Pixel(m_list, {300, CellRect(4, 0).yTop - 1}), 0);
    Told();
    // Help is told for cell 1,0 under the pointer, not for row 3, to which the target was
    // redirected.
    DragTo(Center(2, 0), DM_DROPHELP);
    EXPECT_THAT(Told(), ElementsAre("help 1,0 target above"));
}

} // namespace
