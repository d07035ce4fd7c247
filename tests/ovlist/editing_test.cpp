/*
 * Checks editing in place: the list lays a separate control over a cell, gives it the focus and
 * hides it again when the edit ends. CreateEditable() makes that control and a list that names it
 * by id, then moves the focus to the list so that typed keys arrive there. The tests act through
 * messages, keys and clicks, and compare where the editor is with the begin and end notes that the
 * owner recorded.
 */
#include "platform/controls/controls.h"
#include "tests/ovlist/list_test.h"

using namespace testing;

namespace {

constexpr ULONG kEditorId = 20;

class Editing : public test::ListTest {
protected:
    // A fixed column and three scrolled ones; all but the fixed one can be edited.
    void CreateEditable(ULONG trigger, ULONG rows = 3, const char* editorClass = WC_ENTRYFIELD, ULONG editorStyle = 0)
    {
        m_editor = CreateChild(m_owner, editorClass, {500, 10, 560, 30}, editorStyle, kEditorId, "ab");
        auto table = Table(rows, 4, OVLCF_EDITBODY);
        table.leftColumns = 1;
        table.columns[0].flags = 0;
        table.options = OVLOPT_CELLMODE | trigger;
        table.editId = kEditorId;
        Create(table);
        WinSetFocus(HWND_DESKTOP, m_list);
    }

    bool Open(LONG row, LONG col)
    {
        const bool opened = Send(OVLM_OPENEDIT, row, col);
        Pump();
        return opened;
    }

    // A visible editor is not enough: it must have the focus and cover the middle of the cell, so
    // an editor left over another cell fails.
    bool IsEditing(LONG row, LONG col)
    {
        return WinIsWindowVisible(m_editor) && WinQueryFocus(HWND_DESKTOP) == m_editor
            && RectOf(m_editor).Contains(Center(row, col));
    }
    bool IsClosed() { return !WinIsWindowVisible(m_editor) && WinQueryFocus(HWND_DESKTOP) == m_list; }
    test::Notes Told() { return TakeNotes({OVLN_BEGINEDIT, OVLN_ENDEDIT}); }

    HWND m_editor = NULLHANDLE;
};

TEST_F(Editing, OpensOnlyCellsThatExistAndMayBeEdited)
{
    CreateEditable(0, 50);
    // With 50 rows and 4 columns the valid indexes are 0-49 and 0-3. Cell 0,0 exists, but its
    // column lacks the edit flag.
    for (const auto& [row, col] : {std::pair{-1, 1}, {-2, 1}, {50, 1}, {0, -1}, {0, 4}, {0, 0}})
        EXPECT_FALSE(Open(row, col)) << row << "," << col;
    EXPECT_THAT(Told(), IsEmpty());

    EXPECT_TRUE(Open(40, 2));
    RECTL expected = CellRect(40, 2);
    ++expected.xRight;
    EXPECT_EQ(RectOf(m_editor), expected);
    EXPECT_GT(TopRow(), 25);

    // The assignment yields NULLHANDLE, so the hook returns 0 for each code; what refuses the edit
    // is the cleared handle. The edit of 40,2 has ended by then, and 40,3 gets a begin note
    // without an end note.
    m_onNotify = [](USHORT code, MPARAM mp2) {
        return code == OVLN_BEGINEDIT && (PointerFromMp<SOVListEdit>(mp2)->hwndEdit = NULLHANDLE);
    };
    EXPECT_FALSE(Open(40, 3));
    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(Told(), ElementsAre("begin 40,2 message", "end 40,2 message other", "begin 40,3 message"));
}

TEST_F(Editing, EndsForEveryReason)
{
    CreateEditable(0, 50);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[this] { PressKey(VK_NEWLINE); }, "end 1,1 key"},
        {[this] { PressKey(VK_ESC); }, "end 1,1 key cancelled"},
        {[this] { Click(m_list, Center(4, 3)); }, "end 1,1 mouse"},
        {[this] { WinSetFocus(HWND_DESKTOP, m_list); }, "end 1,1 passkey"},
        {[this] { Send(OVLM_SCROLLTOROW, 1); }, "end 1,1 vscroll"},
        {[this] { Send(OVLM_SETROWCOUNT, 1); }, "end 1,1 internal cancelled"},
    };
    for (const auto& [action, note] : cases) {
        Open(1, 1);
        Type("x");
        action();
        EXPECT_THAT(Told(), ElementsAre(_, note));
        EXPECT_TRUE(IsClosed()) << note;
        // While no edit is running the control belongs to the test's owner window, so it can
        // outlive the list.
        EXPECT_EQ(WinQueryWindow(m_editor, QW_OWNER), m_owner);
    }
    EXPECT_THAT(TextOf(m_editor), HasSubstr("x"));
    Open(0, 1);
    WinDestroyWindow(m_list);
    EXPECT_THAT(Told(), ElementsAre(_, "end 0,1 destroyed"));
}

TEST_F(Editing, TabGoesRoundTheScrolledColumnsOfTheBody)
{
    CreateEditable(0);
    Open(2, 2);
    PressKey(VK_TAB);
    EXPECT_THAT(Told(), ElementsAre(_, "end 2,2 key", "begin 2,3 key follows"));
    // From the last cell of the last row, Tab wraps to the first scrolled column of row 0, and the
    // back tab returns the same way.
    PressKey(VK_TAB);
    EXPECT_TRUE(IsEditing(0, 1));
    PressKey(VK_BACKTAB);
    EXPECT_TRUE(IsEditing(2, 3));
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_THAT(TakeNotes({OVLN_SELECT}), IsEmpty());
}

TEST_F(Editing, TypingOpensAndArrowsLeaveAtTheEndsOfTheText)
{
    CreateEditable(OVLOPT_EDITONTYPING);
    char first = 0;
    m_onNotify = [&](USHORT code, MPARAM mp2) {
        return code == OVLN_BEGINEDIT && (first = PointerFromMp<SOVListEdit>(mp2)->chFirst);
    };
    Type("q");
    EXPECT_EQ(first, 'q');
    // LEFT at the start of the text and UP in row 0 have no editable cell to go to. The two RIGHT
    // keys pass the two characters of "ab", so only the one after them leaves the cell.
    for (USHORT key : {VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_RIGHT})
        PressKey(key);
    EXPECT_TRUE(IsEditing(0, 1));
    PressKey(VK_RIGHT);
    EXPECT_TRUE(IsEditing(0, 2));
    PressKey(VK_DOWN);
    EXPECT_TRUE(IsEditing(1, 2));
    EXPECT_THAT(Told(),
        ElementsAre("begin 0,1 key", "end 0,1 passkey", "begin 0,2 follows passkey", "end 0,2 passkey",
            "begin 1,2 follows passkey"));
}

TEST_F(Editing, TheEditorCanFollowTheCursor)
{
    CreateEditable(OVLOPT_EDITONCURSOR);
    Click(m_list, Center(1, 2));
    EXPECT_TRUE(IsEditing(1, 2));
    PressKey(VK_DOWN);
    EXPECT_TRUE(IsEditing(2, 2));
    PressKey(VK_DOWN);
    EXPECT_TRUE(IsEditing(2, 2));
}

TEST_F(Editing, TheGestureOpensAndASpinButtonKeepsItsArrowKeys)
{
    CreateEditable(OVLOPT_EDITONGESTURE, 3, WC_SPINBUTTON, SPBS_MASTER | SPBS_NUMERICONLY);
    WinSendMsg(m_editor, SPBM_SETLIMITS, 31, 1);
    WinSendMsg(m_editor, SPBM_SETCURRENTVALUE, 5, 0);
    Click(m_list, Center(1, 3));
    EXPECT_TRUE(IsClosed());
    // The plain click before this opened nothing; with Alt held the same click does. UP then
    // belongs to the spin button and turns 5 into 6 instead of moving to row 0.
    Click(m_list, Center(1, 3), VK_BUTTON1, KC_ALT);
    PressKey(VK_UP);
    EXPECT_TRUE(IsEditing(1, 3));
    Click(m_list, Center(0, 1));
    EXPECT_THAT(Told(), ElementsAre("begin 1,3 key mouse", "end 1,3 mouse"));
    LONG value = 0;
    WinSendMsg(m_editor, SPBM_QUERYVALUE, MPFROMP(&value), 0);
    EXPECT_EQ(value, 6);
}

} // namespace
