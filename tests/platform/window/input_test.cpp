/*
 * Tests how mouse, keyboard and focus events of the display become window messages. The fixture
 * builds an active top-level window with two plain controls; helpers such as Click, PressKey and
 * Drag feed in events, and a MessageRecorder lists the chosen messages in the order the windows
 * received them. A handler set on the recorder can answer a message in a window's place, and also
 * sees messages that are not on the list. Taking the recorded messages empties the list, so
 * successive steps are judged separately.
 */
#include "platform/display/memory_display.h"
#include "platform/kernel/code_page.h"
#include "platform/window/system_classes.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Answer = std::optional<MRESULT>;

// Two controls side by side in an active window.
class Input : public WindowTest {
protected:
    // The member initializer of top has run before this body, so the parent exists when the
    // controls are created.
    Input()
    {
        WinRegisterClass(Anchor(), "Plain", WinDefWindowProc, 0, 0);
        left = CreateChild(top, "Plain", {10, 10, 110, 60});
        right = CreateChild(top, "Plain", {200, 10, 300, 60});
    }

    void Watch(MessageRecorder& recorder) const
    {
        recorder.Watch(left, "left");
        recorder.Watch(right, "right");
    }

    static HWND Focus() { return WinQueryFocus(HWND_DESKTOP); }

    HWND top = CreateTopLevel();
    HWND left = NULLHANDLE;
    HWND right = NULLHANDLE;
};

TEST_F(Input, TheLoserHearsOfAFocusChangeFirstAndActivationComesBetween)
{
    // Done before the recorder exists, so that the list holds just the change under test.
    WinSetFocus(HWND_DESKTOP, left);
    MessageRecorder recorder({WM_FOCUSCHANGE, WM_SETFOCUS, WM_ACTIVATE});
    Watch(recorder);
    recorder.Watch(top, "top");
    HWND other = recorder.Create("other", HWND_DESKTOP, {600, 100, 700, 200});
    WinSetFocus(HWND_DESKTOP, other);
    // The losing side is finished before the gaining side begins. WM_FOCUSCHANGE goes from the
    // control up to its parent, and the two activations lie between loss and gain.
    EXPECT_THAT(recorder.TakeNames(),
        ElementsAre("left WM_FOCUSCHANGE", "top WM_FOCUSCHANGE", "left WM_SETFOCUS", "top WM_ACTIVATE",
            "other WM_ACTIVATE", "other WM_FOCUSCHANGE", "other WM_SETFOCUS"));

    Click(right);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), top);
    // The plain control does not take the focus when clicked. Activation gives it back to the
    // control that had it when the window was last active.
    EXPECT_EQ(Focus(), left);
}

TEST_F(Input, AFocusChangeThatIsOvertakenDoesNotReachItsWinner)
{
    WinSetFocus(HWND_DESKTOP, left);
    MessageRecorder recorder({WM_SETFOCUS});
    Watch(recorder);
    recorder.SetHandler([&](const RecordedMessage& got) {
        // Moves the focus again while the first change is still telling its loser. The later
        // request must win.
        if (got.window == left && got.message == WM_SETFOCUS)
            WinSetFocus(HWND_DESKTOP, top);
        return Answer();
    });
    WinSetFocus(HWND_DESKTOP, right);
    EXPECT_EQ(Focus(), top);
    for (const RecordedMessage& got : recorder.Take())
        EXPECT_FALSE(got.mp2);
}

TEST_F(Input, TheFocusLeavesWhatGoesAndIsNotTakenByWhatIsHidden)
{
    WinSetFocus(HWND_DESKTOP, left);
    WinShowWindow(left, false);
    EXPECT_EQ(Focus(), top);

    WinSetFocus(HWND_DESKTOP, right);
    MessageRecorder recorder;
    HWND dialog = recorder.Create("", HWND_DESKTOP, {600, 100, 700, 200}, 0);
    HWND field = recorder.Create("", dialog, {0, 0, 10, 10});
    WinSetFocus(HWND_DESKTOP, field);
    // The dialog is still hidden, so the request does not move the focus. It is remembered,
    // though, and takes effect when the dialog is shown and activated.
    EXPECT_EQ(Focus(), right);
    WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE);
    EXPECT_EQ(Focus(), field);
    WinDestroyWindow(dialog);
    EXPECT_EQ(Focus(), right);
}

TEST_F(Input, ADisabledWindowPassesActivationToItsDialogAndIgnoresTheUser)
{
    HWND dialog = CreateTopLevel({600, 100, 700, 200});
    WinSetOwner(dialog, top);
    WinEnableWindow(top, false);
    // Makes another program active, so the click below has to activate something again. That must
    // be the dialog, because its owner is disabled.
    SwitchToOtherProgram();
    MessageRecorder recorder({WM_BUTTON1DOWN, WM_CLOSE});
    Watch(recorder);
    recorder.Watch(top);
    Click(left);
    RequestClose(top);
    EXPECT_THAT(recorder.Take(), IsEmpty());
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), dialog);

    // The same close request now gets through, which shows that the silence before came from the
    // disabled state.
    WinEnableWindow(top, true);
    RequestClose(top);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_CLOSE"));
}

TEST_F(Input, PressesBecomeClicksDoubleClicksContextMenusAndDrags)
{
    MessageRecorder recorder(
        {WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1CLICK, WM_BUTTON1DBLCLK, WM_CONTEXTMENU, WM_BEGINDRAG, WM_ENDDRAG});
    recorder.Watch(left);
    DoubleClick(left, {5, 6});
    // The second press arrives as WM_BUTTON1DBLCLK in place of WM_BUTTON1DOWN, and no second click
    // follows.
    EXPECT_THAT(recorder.TakeNames(),
        ElementsAre("WM_BUTTON1DOWN", "WM_BUTTON1UP", "WM_BUTTON1CLICK", "WM_BUTTON1DBLCLK", "WM_BUTTON1UP"));
    Drag(left, {5, 6}, {50, 6});
    // Moving 45 units between press and release makes it a drag, so no click is reported.
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_BUTTON1DOWN", "WM_BUTTON1UP"));
    Click(left, {5, 6}, VK_BUTTON2);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_CONTEXTMENU"));
    Drag(left, {5, 6}, {50, 6}, VK_BUTTON2);
    auto drag = recorder.Take();
    ASSERT_EQ(drag.size(), 2U);
    EXPECT_EQ(drag[0].message, WM_BEGINDRAG);
    // The drag starts where the button went down, not where the movement was noticed.
    EXPECT_EQ(POINTFROMMP(drag[0].mp1), (POINTL{5, 6}));
    EXPECT_EQ(drag[1].message, WM_ENDDRAG);

    Display().Click({115, 116});
    // One millisecond more than the double-click time passes between the clicks. They are pumped
    // together afterwards, so the times of the presses have to count, not those of delivery.
    AdvanceClock(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME) + 1);
    Display().Click({115, 116});
    Pump();
    EXPECT_THAT(recorder.TakeNames(), testing::Not(testing::Contains("WM_BUTTON1DBLCLK")));
}

TEST_F(Input, KeyStatesAreThoseOfTheMessageNotOfTheMoment)
{
    MessageRecorder recorder;
    recorder.Watch(left);
    bool altWasDown = false;
    recorder.SetHandler([&](const RecordedMessage& got) {
        // The system value packs a message number with its keys; the low word is the number. This
        // message is what Alt and a click produce here.
        if (got.message == LOUSHORT(WinQuerySysValue(HWND_DESKTOP, SV_TEXTEDIT)))
            altWasDown = WinGetKeyState(HWND_DESKTOP, VK_ALT) & KEYSTATE_DOWN;
        return Answer();
    });
    Click(left, {5, 5}, VK_BUTTON1, KC_ALT);
    EXPECT_TRUE(altWasDown);
    // Alt is up again by now, though it counted as down while the click was being handled.
    EXPECT_FALSE(WinGetKeyState(HWND_DESKTOP, VK_ALT) & KEYSTATE_DOWN);
}

TEST_F(Input, TheMouseEntersLeavesPassesThroughAndIsCaptured)
{
    MessageRecorder recorder({WM_MOUSEENTER, WM_MOUSELEAVE, WM_MOUSEMOVE});
    Watch(recorder);
    // Covers both controls and lies above them, but answers the hit test as transparent. So the
    // mouse messages go to the controls beneath, and "glass" is missing from the list.
    HWND glass = recorder.Create("glass", top, {0, 0, 400, 300});
    recorder.SetHandler([&](const RecordedMessage& got) {
        return got.window == glass && got.message == WM_HITTEST ? Answer(HT_TRANSPARENT) : Answer();
    });
    MoveMouse(left, {1, 1});
    MoveMouse(right, {1, 1});
    EXPECT_THAT(recorder.TakeNames(),
        ElementsAre("left WM_MOUSEENTER", "left WM_MOUSEMOVE", "left WM_MOUSELEAVE", "right WM_MOUSEENTER",
            "right WM_MOUSEMOVE"));

    WinSetCapture(HWND_DESKTOP, left);
    MoveMouse(left, {-50, -50});
    auto captured = recorder.Take();
    ASSERT_FALSE(captured.empty());
    EXPECT_EQ(captured.back().window, left);
    // With the capture, left gets the mouse even outside its own area, in its own coordinates,
    // which may be negative.
    EXPECT_EQ(POINTFROMMP(captured.back().mp1), (POINTL{-50, -50}));
    WinShowWindow(left, false);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
}

TEST_F(Input, TheOwnerChoosesThePointerAndGetsWhatItsControlsLeave)
{
    MessageRecorder recorder({WM_BUTTON1DOWN, WM_VSCROLL});
    recorder.Watch(top);
    recorder.SetHandler([](const RecordedMessage& got) {
        return got.message == WM_CONTROLPOINTER ? Answer(WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, false)) : Answer();
    });
    Click(left, {1, 2});
    EXPECT_EQ(Display().CurrentPointerShape(), platform::PointerShape::Wait);
    // The unhandled press goes on to the owner, converted to its coordinates: {1, 2} in a control
    // placed at {10, 10} is {11, 12}.
    EXPECT_EQ(POINTFROMMP(recorder.Take().at(0).mp1), (POINTL{11, 12}));

    TurnWheel(left, {1, 2}, -1);
    auto scrolls = recorder.Take();
    // One notch of the wheel scrolls three lines, sent as three separate messages.
    ASSERT_EQ(scrolls.size(), 3U);
    EXPECT_EQ(SHORT2FROMMP(scrolls[0].mp2), SB_LINEDOWN);
}

TEST_F(Input, KeysCarryTheirFlagsCharactersAndVirtualKeys)
{
    struct Case {
        std::function<void()> press;
        USHORT flags;
        char character;
        USHORT virtualKey;
    };
    const Case cases[] = {
        {[&] { Type("a"); }, KC_CHAR, 'a', 0},
        {[&] { Type("ö"_cp850); }, KC_CHAR, '\x94', 0},
        {[&] { Type(" "); }, KC_CHAR | KC_VIRTUALKEY, ' ', VK_SPACE},
        {[&] { PressCharacter('c', KC_CTRL); }, KC_CTRL, 'c', 0},
        {[&] { PressKey(VK_LEFT); }, KC_VIRTUALKEY, 0, VK_LEFT},
        {[&] { PressKey(VK_TAB, KC_SHIFT); }, KC_CHAR | KC_VIRTUALKEY | KC_SHIFT, '\t', VK_BACKTAB},
    };
    WinSetFocus(HWND_DESKTOP, left);
    MessageRecorder recorder({WM_CHAR});
    recorder.Watch(left);
    for (const Case& key : cases) {
        SCOPED_TRACE(&key - cases);
        key.press();
        auto got = recorder.Take();
        ASSERT_GE(got.size(), 2U);
        // Modifier keys send messages around the key itself. Ctrl+C gives Ctrl down, C down, C up
        // and Ctrl up, so with four messages the press is at index 1 and the release at 2; with
        // two they are at 0 and 1.
        const RecordedMessage& down = got[got.size() / 2 - 1];
        EXPECT_EQ(SHORT1FROMMP(down.mp1), key.flags);
        // The cast to BYTE keeps 0x94 from being extended with its sign to 0xFF94.
        EXPECT_EQ(down.mp2, MPFROM2SHORT(static_cast<BYTE>(key.character), key.virtualKey));
        EXPECT_TRUE(SHORT1FROMMP(got[got.size() / 2].mp1) & KC_KEYUP);
    }
}

TEST_F(Input, AcceleratorsOfAnAncestorTurnKeysIntoCommands)
{
    // The modifiers must match exactly: F3 with Shift finds nothing, nor does C with Ctrl alone.
    // The capital 'C' in the table does match the typed 'c'.
    ACCELTABLE table{.aaccel = {{AF_VIRTUALKEY, VK_F3, 1}, {AF_CHAR | AF_CONTROL | AF_ALT | AF_SHIFT, 'C', 2},
                         {AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND, VK_F4, 3}}};
    WinSetAccelTable(Anchor(), WinCreateAccelTable(Anchor(), &table), top);
    // The focus is on a child, so the table has to be found by going up to its parent.
    WinSetFocus(HWND_DESKTOP, left);
    MessageRecorder recorder({WM_COMMAND, WM_SYSCOMMAND, WM_HELP});
    recorder.Watch(top);

    PressKey(VK_F3, KC_SHIFT);
    PressCharacter('c', KC_CTRL);
    EXPECT_THAT(recorder.Take(), IsEmpty());
    PressCharacter('c', KC_CTRL | KC_ALT | KC_SHIFT);
    EXPECT_EQ(recorder.Take().at(0).mp1, 2U);
    PressKey(VK_F3);
    PressKey(VK_F4, KC_ALT);
    PressKey(VK_F1);
    // F1 is not in the table, yet it arrives as a request for help.
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_COMMAND", "WM_SYSCOMMAND", "WM_HELP"));
}

TEST_F(Input, APopupGetsTheKeysWithoutTheFocusAndIsDismissedWithTheActivation)
{
    WinSetFocus(HWND_DESKTOP, left);
    MessageRecorder recorder({WM_CHAR, WM_DISMISSPOPUP, WM_SETFOCUS});
    Watch(recorder);
    HWND popup = recorder.Create("popup", HWND_DESKTOP, {450, 350, 600, 500}, WS_VISIBLE, CS_POPUP);
    EXPECT_EQ(Display().Windows().back().kind, platform::HostWindowKind::Popup);
    // The popup gets keys through this grab while the focus stays with left.
    platform::GrabKeyboard(popup);
    Click(popup);
    PressKey(VK_F1);
    SwitchToOtherProgram();
    // No focus message precedes the two key messages, so clicking the popup left the focus alone.
    // Leaving the program takes the focus from left and then dismisses the popup.
    EXPECT_THAT(recorder.TakeNames(),
        ElementsAre("popup WM_CHAR", "popup WM_CHAR", "left WM_SETFOCUS", "popup WM_DISMISSPOPUP"));
}

} // namespace
