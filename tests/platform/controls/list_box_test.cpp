/*
 * Checks list boxes and drop-down combo boxes through messages, mouse and keys. AddFilled puts the
 * same fourteen names into a control and gives it the focus, so that typed keys reach it; the
 * tests then compare selection, text and notifications with what the input should cause. Selection
 * serves both kinds of control, as a combo box answers the list's messages too. Coordinates count
 * up from a window's lower left corner, so a negative y lies below it.
 */
#include "tests/platform/controls/control_test.h"

#include "platform/controls/painter.h"

namespace test {
namespace {

// In alphabetical order, so expected indices can be read off here: Anna is 0, Emil 4, Ida 8, Max
// 12 and Nora 13.
constexpr const char* kNames[] = {
    "Anna", "Bert", "Carl", "Dora", "Emil", "Fritz", "Gerd", "Hans", "Ida", "Jan", "Karl", "Lena", "Max", "Nora"};

class ListTest : public ControlTest {
protected:
    HWND AddFilled(const char* className, ULONG style)
    {
        const HWND list = Add(className, {10, 200, 130, 280}, style);
        for (const char* name : kNames)
            Send(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(name));
        Focus(list);
        return list;
    }

    // Asks again and again for the next selected item after the last one found. An answer that is
    // not larger ends the walk, be it LIT_NONE or the same index once more.
    static std::vector<LONG> Selection(HWND list)
    {
        std::vector<LONG> selected;
        for (LONG index = LIT_FIRST; selected.size() < std::size(kNames);) {
            const LONG next = Send(list, LM_QUERYSELECTION, MPFROMSHORT(index));
            if (next <= index)
                break;
            selected.push_back(index = next);
        }
        return selected;
    }
};

TEST_F(ListTest, ItemsAreInsertedFoundAndDeleted)
{
    const HWND list = AddFilled(WC_LISTBOX, 0);
    const auto search = [list](USHORT flags, LONG after, const char* text) {
        return Send(list, LM_SEARCHSTRING, MPFROM2SHORT(flags, after), MPFROMP(text));
    };
    // Sorting ignores case: "ben" lands between Anna and Bert, and the names from Bert on move up
    // by one.
    EXPECT_EQ(Send(list, LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING), MPFROMP("ben")), 1);
    EXPECT_EQ(search(0, LIT_FIRST, "BEN"), 1);
    EXPECT_EQ(search(LSS_CASESENSITIVE, LIT_FIRST, "BEN"), LIT_NONE);
    EXPECT_EQ(search(LSS_PREFIX, 1, "be"), 2);
    // A search begins after the given item and wraps round. Karl now stands at 11 and is passed
    // over, so Carl at 3 is found.
    EXPECT_EQ(search(LSS_SUBSTRING, 11, "arl"), 3);

    Send(list, LM_SETITEMHANDLE, 2, MPFROMP(&list));
    Send(list, LM_SELECTITEM, 2, true);
    EXPECT_FALSE(Send(list, LM_SELECTITEM, 23, true));
    // The answer is the number of items left, 15 - 1. Bert drops from 2 to 1, and its selection
    // and handle must move along.
    EXPECT_EQ(Send(list, LM_DELETEITEM, 0), 14);
    EXPECT_THAT(Selection(list), ElementsAre(1));
    EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMHANDLE, 1, 0), MPFROMP(&list));
    char text[4];
    EXPECT_EQ(Send(list, LM_QUERYITEMTEXT, MPFROM2SHORT(1, sizeof text), MPFROMP(text)), 3);
    EXPECT_STREQ(text, "Ber");

    Send(list, LM_DELETEALL);
    PressKey(VK_DOWN);
    EXPECT_THAT(Selection(list), IsEmpty());
}

TEST_F(ListTest, SingleSelectionFollowsMouseAndKeysAndStaysInView)
{
    const HWND list = AddFilled(WC_LISTBOX, 0);
    // The list is 80 high, so y 72 is 8 below its top edge, in the first row.
    DoubleClick(list, {20, 72});
    PressKey(VK_DOWN);
    EXPECT_THAT(Notifications(), ElementsAre(LN_SELECT, LN_ENTER, LN_SELECT));
    EXPECT_THAT(Selection(list), ElementsAre(1));

    Type("m");
    EXPECT_THAT(Selection(list), ElementsAre(12));
    const LONG top = Send(list, LM_QUERYTOPINDEX);
    EXPECT_GT(top, 6);
    Click(list, {110, 72}); // the scroll bar's upper arrow
    EXPECT_EQ(Send(list, LM_QUERYTOPINDEX), top - 1);
}

TEST_F(ListTest, MultipleSelectionToggles)
{
    const HWND list = AddFilled(WC_LISTBOX, LS_MULTIPLESEL);
    Send(list, LM_SELECTITEM, 5, true);
    Click(list, {20, 72});
    // End moves only the cursor here; it is the space bar that selects item 13, and a second press
    // takes it out again.
    PressKey(VK_END);
    PressKey(VK_SPACE);
    EXPECT_THAT(Selection(list), ElementsAre(0, 5, 13));
    PressKey(VK_SPACE);
    EXPECT_THAT(Selection(list), ElementsAre(0, 5));
    EXPECT_EQ(Notifications().size(), 4u);
}

// Unless told otherwise a list shows whole rows: it gives up what is left below the last, and keeps its top edge.
TEST_F(ListTest, ListShowsOnlyWholeRowsUnlessToldOtherwise)
{
    struct Case {
        ULONG style;
        LONG height;
        LONG resizedHeight;
    };
    constexpr Case kCases[] = {{0, 80, 103}, {0, 81, 60}, {LS_HORZSCROLL, 80, 97}, {LS_NOADJUSTPOS, 81, 103}};
    constexpr LONG kTop = 280;
    const HPS hps = WinGetPS(m_owner);
    const LONG rowHeight = platform::painter::LineHeight(hps) + 1; // a line and a pixel between the lines
    WinReleasePS(hps);

    for (const Case& test : kCases) {
        SCOPED_TRACE(test.style);
        const HWND list = Add(WC_LISTBOX, {10, kTop - test.height, 130, kTop}, test.style);
        const LONG bar = test.style & LS_HORZSCROLL ? WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL) : 0;
        const auto itemsHeight = [&] { return RectOf(list).Height() - 2 * platform::painter::kBevelWidth - bar; };
        for (const LONG height : {test.height, test.resizedHeight}) {
            // The top is asked for at kTop, so a list that gives up height must raise its bottom
            // edge instead.
            WinSetWindowPos(list, NULLHANDLE, 10, kTop - height, 120, height, SWP_MOVE | SWP_SIZE);
            EXPECT_EQ(RectOf(list).yTop, kTop);
            if (test.style & LS_NOADJUSTPOS) {
                EXPECT_EQ(RectOf(list).Height(), height);
                continue;
            }
            // No part of a row may be left over, and less than one row may be given up. If rows
            // were 16 and bevels 2 high, 80 would leave 76 for items, thus four rows and a height
            // of 68, which is more than 80 - 16.
            EXPECT_EQ(itemsHeight() % rowHeight, 0) << height;
            EXPECT_GT(RectOf(list).Height(), height - rowHeight);
        }
        WinDestroyWindow(list);
    }
}

TEST_F(ListTest, DropDownListIsChosenFromWithTheMouse)
{
    const HWND combo = AddFilled(WC_COMBOBOX, CBS_DROPDOWNLIST);
    EXPECT_EQ(RectOf(combo).yTop, 280);
    EXPECT_EQ(RectOf(combo).Height(), RectOf(WinWindowFromID(combo, CBID_EDIT)).Height() + 5);

    Click(combo);
    EXPECT_TRUE(Send(combo, CBM_ISLISTSHOWING));
    Click(combo, {112, -130}); // the scroll bar's lower half
    EXPECT_TRUE(Send(combo, CBM_ISLISTSHOWING));
    // Just below the box lies the list's top row. It holds Emil, item 4, because the click in the
    // scroll bar moved the list on.
    Click(combo, {20, -5});
    EXPECT_FALSE(Send(combo, CBM_ISLISTSHOWING));
    EXPECT_EQ(TextOf(combo), "Emil");
    EXPECT_THAT(Notifications(), ElementsAre(CBN_SHOWLIST, CBN_EFCHANGE, CBN_LBSELECT, CBN_ENTER));

    Click(combo);
    // A click elsewhere closes the list without a choice. The capture must end too, or later mouse
    // input would still go to its holder.
    Click(m_owner, {300, 20});
    EXPECT_FALSE(Send(combo, CBM_ISLISTSHOWING));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
    Click(combo);
    SwitchToOtherProgram();
    EXPECT_FALSE(Send(combo, CBM_ISLISTSHOWING));
    EXPECT_EQ(TextOf(combo), "Emil");
}

TEST_F(ListTest, OpenDropDownListCommitsOnlyOnEnter)
{
    const HWND combo = AddFilled(WC_COMBOBOX, CBS_DROPDOWNLIST);
    Type("d");
    EXPECT_EQ(TextOf(combo), "Dora");
    // Alt+Down opens the list and Down moves on to Emil. Escape drops that move, so the second
    // round starts from Dora again, and there Enter keeps it.
    for (auto [key, text] : {std::pair{VK_ESC, "Dora"}, std::pair{VK_NEWLINE, "Emil"}}) {
        PressKey(VK_DOWN, KC_ALT);
        PressKey(VK_DOWN);
        PressKey(key);
        EXPECT_EQ(TextOf(combo), text);
    }
}

TEST_F(ListTest, ComboBoxSelectionFollowsItsText)
{
    const HWND combo = AddFilled(WC_COMBOBOX, CBS_DROPDOWN);
    Type("Ida");
    EXPECT_THAT(Selection(combo), ElementsAre(8));
    // No item has this text, so the selection goes while the text stays.
    WinSetWindowText(combo, "Nobody");
    EXPECT_THAT(Selection(combo), IsEmpty());
    EXPECT_EQ(TextOf(combo), "Nobody");
}

} // namespace
} // namespace test
