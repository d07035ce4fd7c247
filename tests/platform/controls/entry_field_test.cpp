/*
 * Types, selects, cuts and pastes in a one-line entry field and checks its text, selection,
 * scrolling and place. The field has the focus before each test starts, and notifications caused
 * by that are thrown away. Selections are read as a pair of start and end, equal when there is
 * just a cursor.
 */
#include "tests/platform/controls/control_test.h"

namespace test {
namespace {

class EntryFieldTest : public ControlTest {
protected:
    EntryFieldTest() { Focus(m_field); }

    std::pair<int, int> Selection() const
    {
        const LONG selection = Send(m_field, EM_QUERYSEL);
        return {LOUSHORT(selection), HIUSHORT(selection)};
    }

    // Created after the base class, whose owner window it needs as parent.
    HWND m_field = Add(WC_ENTRYFIELD, {10, 10, 110, 26}, ES_MARGIN | ES_AUTOSCROLL);
};

TEST_F(EntryFieldTest, KeysMoveSelectAndEdit)
{
    Type("one two three");
    // Goes to the start of "three", where Backspace joins it to "two". Selecting back over "two"
    // and typing gives "one 2three" with the cursor at 5.
    PressKey(VK_LEFT, KC_CTRL);
    PressKey(VK_BACKSPACE);
    PressKey(VK_LEFT, KC_CTRL | KC_SHIFT);
    Type("2");
    EXPECT_EQ(Selection(), std::pair(5, 5));
    PressKey(VK_HOME);
    PressKey(VK_DELETE);
    EXPECT_EQ(TextOf(m_field), "ne 2three");
    m_recorder.Take();

    // Backspace at the start and Delete at the end have nothing to remove, so they must not report
    // a change.
    PressKey(VK_BACKSPACE);
    PressKey(VK_END);
    PressKey(VK_DELETE);
    EXPECT_THAT(Notifications(), IsEmpty());
    WinSetWindowText(m_field, "x");
    EXPECT_THAT(Notifications(), ElementsAre(EN_CHANGE));
    EXPECT_EQ(Selection(), std::pair(1, 1));
}

TEST_F(EntryFieldTest, MouseSelects)
{
    WinSetWindowText(m_field, "alpha beta");
    // The drag ends far beyond the field and so takes in all 10 characters; the double click picks
    // "alpha" without the space after it.
    Drag(m_field, {4, 10}, {300, 10});
    EXPECT_EQ(Selection(), std::pair(0, 10));
    DoubleClick(m_field, {12, 10});
    EXPECT_EQ(Selection(), std::pair(0, 5));
}

TEST_F(EntryFieldTest, ClipboardKeepsToTheLimitAndToOneLine)
{
    Send(m_field, EM_SETTEXTLIMIT, 6);
    Type("abcd");
    PressCharacter('a', KC_CTRL);
    PressKey(VK_DELETE, KC_SHIFT);
    EXPECT_EQ(platform::ClipboardText(), "abcd");
    PressKey(VK_INSERT, KC_SHIFT);
    // Four characters are already there, so just "ab" of the clipboard fits within 6, and the "x"
    // is dropped.
    PressCharacter('v', KC_CTRL);
    Type("x");
    EXPECT_EQ(TextOf(m_field), "abcdab");

    platform::SetClipboardText("up\r\ndown");
    PressCharacter('a', KC_CTRL);
    PressCharacter('v', KC_CTRL);
    // Pasting stops at the line break.
    EXPECT_EQ(TextOf(m_field), "up");
}

TEST_F(EntryFieldTest, ReadOnlyStyleTakesEffectAtOnceAndStillCopies)
{
    WinSetWindowText(m_field, "fixed");
    WinSetWindowBits(m_field, QWL_STYLE, ES_READONLY, ES_READONLY);
    Type("x");
    PressKey(VK_DELETE);
    PressCharacter('a', KC_CTRL);
    // Cutting from a read-only field copies the selection and leaves the text as it was.
    PressCharacter('x', KC_CTRL);
    EXPECT_EQ(TextOf(m_field), "fixed");
    EXPECT_EQ(platform::ClipboardText(), "fixed");
}

TEST_F(EntryFieldTest, LongTextScrollsToKeepTheCursorInView)
{
    Type(std::string(30, 'W'));
    CURSORINFO cursor;
    ASSERT_TRUE(WinQueryCursorInfo(HWND_DESKTOP, &cursor));
    EXPECT_LT(cursor.x, RectOf(m_field).Width());
    EXPECT_GT(Send(m_field, EM_QUERYFIRSTCHAR), 0);
    PressKey(VK_HOME);
    EXPECT_EQ(Send(m_field, EM_QUERYFIRSTCHAR), 0);
}

TEST_F(EntryFieldTest, MarginLiesAroundTheGivenRectangle)
{
    EXPECT_EQ(RectOf(m_field), (RECTL{7, 7, 113, 29}));
    WinSetWindowPos(m_field, NULLHANDLE, 20, 20, 50, 16, SWP_MOVE | SWP_SIZE);
    WinShowWindow(m_field, false);
    // The margin adds 3 on each side, so 20, 20 with 50 by 16 becomes 17, 17 to 73, 39. Hiding the
    // window must not add it a second time.
    EXPECT_EQ(RectOf(m_field), (RECTL{17, 17, 73, 39}));
}

} // namespace
} // namespace test
