/*
 * Tests push buttons, help buttons, check boxes and radio buttons by clicking and typing at them
 * and looking at what reaches the owner window. The owner's messages are recorded by the fixture,
 * and taking them empties the record. State that the owner is not told about is asked from the
 * button itself or read from its pixels.
 */
#include "tests/platform/controls/control_test.h"

namespace test {
namespace {

using ButtonTest = ControlTest;

constexpr RECTL kPlace{10, 10, 110, 35};

TEST_F(ButtonTest, PushButtonPostsItsCommandOnlyWhenReleasedInside)
{
    const HWND button = Add(WC_BUTTON, kPlace, BS_PUSHBUTTON, "~Dial");
    PressButton(button, {5, 5});
    EXPECT_TRUE(Send(button, BM_QUERYHILITE));
    // The button is 100 wide, so x 150 is outside; the highlight goes while the mouse button is
    // still down.
    MoveMouse(button, {150, 5});
    EXPECT_FALSE(Send(button, BM_QUERYHILITE));
    ReleaseButton(button, {150, 5});
    EXPECT_THAT(m_recorder.Take(), IsEmpty());

    Click(button);
    PressKey(VK_SPACE);
    PressKey(VK_NEWLINE);
    const auto commands = m_recorder.Take();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].mp1, 1u);
    // The second half of mp2 tells whether the pointer was used: true for the click, false for the
    // Space key.
    EXPECT_EQ(commands[0].mp2, MPFROM2SHORT(CMDSRC_PUSHBUTTON, true));
    EXPECT_EQ(commands[1].mp2, MPFROM2SHORT(CMDSRC_PUSHBUTTON, false));

    WinEnableWindow(button, false);
    Click(button);
    Send(button, BM_CLICK);
    // Commands are posted, so without this an unwanted one could still be waiting in the queue and
    // go unnoticed.
    Pump();
    EXPECT_THAT(m_recorder.Take(), IsEmpty());
}

TEST_F(ButtonTest, HelpButtonAsksForHelpAndMayLeaveTheFocus)
{
    Focus(m_owner);
    Click(Add(WC_BUTTON, kPlace, BS_HELP | BS_NOPOINTERFOCUS, "Help"));
    EXPECT_THAT(m_recorder.TakeNames(), ElementsAre("WM_HELP"));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), m_owner);
}

TEST_F(ButtonTest, CheckBoxTogglesWithEveryClickAndShowsIt)
{
    const HWND box = Add(WC_BUTTON, kPlace, BS_AUTOCHECKBOX, "Trace");
    const RECTL well{3, 9, 10, 16};
    EXPECT_EQ(CountPixels(box, well, 0x000000), 0);
    Click(box);
    EXPECT_TRUE(Send(box, BM_QUERYCHECK));
    EXPECT_GT(CountPixels(box, well, 0x000000), 10);

    DoubleClick(box, {5, 5});
    PressKey(VK_SPACE);
    // BM_SETCHECK answers the state before it. One click, both halves of the double click and
    // Space make four toggles, so the box was unchecked again. Setting the check this way sends no
    // notification of its own.
    EXPECT_FALSE(Send(box, BM_SETCHECK, true));
    EXPECT_THAT(Notifications(), ElementsAre(BN_CLICKED, BN_CLICKED, BN_DBLCLICKED, BN_CLICKED));
}

TEST_F(ButtonTest, RadioButtonsExcludeEachOtherWithinTheirGroup)
{
    std::vector<HWND> radios;
    for (LONG row = 0; row < 5; ++row) {
        // WS_GROUP on rows 0 and 3 makes two groups, 0 to 2 and 3 to 4.
        const ULONG start = row == 0 || row == 3 ? WS_GROUP | WS_TABSTOP : 0;
        radios.push_back(Add(WC_BUTTON, kPlace.Moved({0, row * 30}), BS_AUTORADIOBUTTON | start, "choice"));
    }
    EXPECT_EQ(Send(radios[0], BM_QUERYCHECKINDEX), -1);

    Click(radios[1]);
    Send(radios[4], BM_SETCHECK, true);
    Send(radios[2], BM_SETCHECK, true);
    EXPECT_FALSE(Send(radios[1], BM_QUERYCHECK));
    EXPECT_EQ(Send(radios[0], BM_QUERYCHECKINDEX), 2);
    // The index counts from the start of the group, so the fifth button answers as 1. Checking it
    // has not disturbed the first group.
    EXPECT_EQ(Send(radios[3], BM_QUERYCHECKINDEX), 1);
    // The tab stop moves along with the check, so that the Tab key enters the group at the checked
    // button.
    EXPECT_TRUE(WinQueryWindowULong(radios[2], QWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(WinQueryWindowULong(radios[0], QWL_STYLE) & WS_TABSTOP);
}

} // namespace
} // namespace test
