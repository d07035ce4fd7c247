/*
 * Loads dialogs from templates registered as resources and checks their layout, keyboard handling
 * and modal life. One sample dialog is described in a table and registered before each test, and
 * loading it by its number turns it into a window with its controls. Modal runs do not return
 * until the dialog ends, so those tests queue their input first and let it run from inside the
 * dialog's own message loop.
 */
#include "platform/controls/resource_tables.h"
#include "platform/kernel/resource.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

namespace {

using namespace platform::table;
using testing::ElementsAre;

enum : USHORT { kLabel = 10, kName, kOff, kFast, kSlow, kTrace, kTalk, kDialog = 100 };

Dialog Sample()
{
    return {kDialog, "Sample", {120, 80},
        {
            Label(kLabel, "~Name", {4, 64, 30, 8}).Foreground(0x112233).Font("8.Helv"),
            EntryField(kName, {40, 64, 70, 8}, 3),
            CheckBox(kOff, "O~ff", {4, 50, 40, 8}).Disabled(),
            RadioButton(kFast, "F~ast", {4, 40, 40, 8}),
            RadioButton(kSlow, "~Slow", {50, 40, 40, 8}).SameGroup(),
            CheckBox(kTrace, "~Trace", {4, 30, 40, 8}),
            CheckBox(kTalk, "~Talk", {50, 30, 40, 8}),
            PushButton(DID_OK, "~OK", {4, 4, 40, 12}).Default(),
            PushButton(DID_CANCEL, "Cancel", {50, 4, 40, 12}),
        },
        WS_VISIBLE | FS_DLGBORDER, FCF_TITLEBAR | FCF_SYSMENU};
}

USHORT FocusId()
{
    return WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID);
}

class DialogTest : public test::WindowTest {
protected:
    DialogTest() { AddDialog(Sample()); }

    HWND Load(HWND parent = HWND_DESKTOP)
    {
        HWND dialog = WinLoadDlg(parent, owner, nullptr, NULLHANDLE, kDialog, nullptr);
        Pump();
        return dialog;
    }

    ULONG RunModal(PFNWP procedure = nullptr, void* parameters = nullptr)
    {
        return WinDlgBox(HWND_DESKTOP, owner, procedure, NULLHANDLE, kDialog, parameters);
    }

    HWND owner = CreateTopLevel();
};

TEST_F(DialogTest, TemplateGivesPlacesParametersAndControlData)
{
    HWND dialog = Load();
    EXPECT_EQ(RectOf(dialog).Center(), RectOf(owner).Center());
    EXPECT_EQ(RectOf(WinWindowFromID(dialog, DID_OK)).Size(), (SIZEL{80, 30}));
    EXPECT_EQ(platform::QueryWindowColor(WinWindowFromID(dialog, kLabel), PP_FOREGROUNDCOLOR, 0), 0x112233);
    // Typing right after loading shows that the focus skipped the label and went to the entry
    // field, whose limit of 3 drops the "4".
    Type("1234");
    EXPECT_EQ(TextOf(WinWindowFromID(dialog, kName)), "123");
}

TEST_F(DialogTest, MissingAndDamagedTemplatesMakeNoWindow)
{
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, nullptr, NULLHANDLE, 999, nullptr), DID_ERROR);
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(Anchor())), PMERR_RESOURCE_NOT_FOUND);

    platform::Bytes whole = MakeDialogTemplate(Sample());
    // Registers ever longer beginnings of a good template in its place; each must be refused as a
    // whole, without leaving a half-built dialog. The loop ends before the beginning that lacks
    // just the last byte.
    for (std::size_t size = 0; size + 1 < whole.size(); ++size) {
        platform::RegisterResource(NULLHANDLE, RT_DIALOG, kDialog, {whole.begin(), whole.begin() + size});
        ASSERT_EQ(Load(), NULLHANDLE) << size;
    }
    // Here the template is complete, but one control cannot be created, and that too must make the
    // whole load fail.
    AddDialog({kDialog, "", {10, 10}, {Custom("NoSuchClass", 1, {})}});
    EXPECT_EQ(Load(), NULLHANDLE);
}

TEST_F(DialogTest, TabGoesRoundTheStopsAndArrowsStayInTheGroup)
{
    HWND dialog = Load();
    std::vector<USHORT> visited;
    // The focus starts on kName. Tab passes over the disabled kOff, the arrows go round between
    // the two radio buttons, and going back from kTrace enters the group at the checked kSlow, not
    // at its first button. One more step back from kName wraps to the last stop.
    for (USHORT key : {VK_TAB, VK_DOWN, VK_DOWN, VK_UP, VK_TAB, VK_BACKTAB, VK_BACKTAB, VK_BACKTAB}) {
        PressKey(key);
        visited.push_back(FocusId());
    }
    EXPECT_THAT(visited, ElementsAre(kFast, kSlow, kFast, kSlow, kTrace, kSlow, kName, DID_CANCEL));
    EXPECT_TRUE(WinQueryButtonCheckstate(dialog, kSlow));
    // A push button takes over as default while it has the focus; once Tab has left it, the role
    // returns to the OK button.
    EXPECT_TRUE(WinSendDlgItemMsg(dialog, DID_CANCEL, WM_QUERYDLGCODE, 0, 0) & DLGC_DEFAULT);
    PressKey(VK_TAB);
    EXPECT_TRUE(WinSendDlgItemMsg(dialog, DID_OK, WM_QUERYDLGCODE, 0, 0) & DLGC_DEFAULT);
}

TEST_F(DialogTest, MnemonicsPressOnlyWhatIsEnabledAndUnambiguous)
{
    HWND dialog = Load();
    std::vector<USHORT> visited;
    // The letter f belongs to a disabled box and leaves the focus where it was. The letter t is
    // shared by two boxes, so it just walks between them without toggling either, in upper or
    // lower case. The label passes n on to the entry field after it.
    for (char mnemonic : {'s', 'f', 't', 'T', 'n'}) {
        PressCharacter(mnemonic, KC_ALT);
        visited.push_back(FocusId());
    }
    EXPECT_THAT(visited, ElementsAre(kSlow, kSlow, kTrace, kTalk, kName));
    for (USHORT id : {kSlow, kOff, kTrace, kTalk})
        EXPECT_EQ(WinQueryButtonCheckstate(dialog, id), id == kSlow) << id;
}

TEST_F(DialogTest, AControlThatIsDisabledWithTheFocusIsNoDeadEnd)
{
    HWND dialog = Load();
    HWND button = WinWindowFromID(dialog, DID_OK);
    test::MessageRecorder recorder{WM_COMMAND, WM_CONTEXTMENU, WM_VSCROLL};
    recorder.Watch(dialog);
    WinSetFocus(HWND_DESKTOP, button);
    // The button is disabled while it has the focus, so keys still arrive at a window that must
    // not act on them.
    WinEnableWindow(button, false);

    PressKey(VK_SPACE);
    PressKey(VK_NEWLINE);
    Click(button);
    PressKey(VK_F10, KC_SHIFT);
    Click(button, {5, 5}, VK_BUTTON2);
    // Neither Space, Enter nor the click gives a WM_COMMAND, but the requests for a context menu
    // by key and by mouse still reach the dialog.
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_CONTEXTMENU", "WM_CONTEXTMENU"));
    TurnWheel(button, {5, 5}, 1);
    EXPECT_THAT(recorder.TakeNames(), testing::Contains("WM_VSCROLL"));
    PressKey(VK_TAB);
    EXPECT_EQ(FocusId(), DID_CANCEL);
}

TEST_F(DialogTest, ModalDialogKeepsItsOwnerDisabledUntilItEnds)
{
    // The active window is looked up when an ending runs, because no dialog exists yet when the
    // table is built.
    auto active = [] { return WinQueryActiveWindow(HWND_DESKTOP); };
    const std::pair<std::function<void()>, ULONG> cases[] = {
        {[&] { PressKey(VK_NEWLINE); }, DID_OK},
        {[&] { PressKey(VK_ESC); }, DID_CANCEL},
        {[&] { RequestClose(active()); }, DID_CANCEL},
        {[&] { WinDestroyWindow(active()); }, DID_CANCEL},
        {[&] { WinDismissDlg(active(), 77); }, 77},
    };
    for (const auto& ending : cases) {
        // Must be queued before RunModal, which blocks until the dialog has ended.
        WhenIdle([&] {
            EXPECT_FALSE(WinIsWindowEnabled(owner));
            ending.first();
        });
        EXPECT_EQ(RunModal(), ending.second);
        EXPECT_TRUE(WinIsWindowEnabled(owner));
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), owner);
    }
}

TEST_F(DialogTest, ProcedureMayEndTheDialogFromInsideAMessage)
{
    // The parameters given to WinDlgBox arrive in mp2 of WM_INITDLG. The dialog is dismissed
    // there, before any user input, and its result must still come through.
    PFNWP dismissAtOnce = [](HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (message == WM_INITDLG)
            WinDismissDlg(dialog, *PointerFromMp<ULONG>(mp2));
        return WinDefDlgProc(dialog, message, mp1, mp2);
    };
    ULONG result = 42;
    EXPECT_EQ(RunModal(dismissAtOnce, &result), result);

    // The dialog is destroyed in the middle of the message and the default procedure is then
    // called with its dead handle; the run must end as if cancelled.
    PFNWP destroyOnClick = [](HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (message == WM_CONTROL && SHORT1FROMMP(mp1) == kSlow)
            WinDestroyWindow(dialog);
        return WinDefDlgProc(dialog, message, mp1, mp2);
    };
    WhenIdle([&] { PressCharacter('s', KC_ALT); });
    EXPECT_EQ(RunModal(destroyOnClick), DID_CANCEL);
}

TEST_F(DialogTest, DialogInsideAWindowIsBareAndStays)
{
    HWND dialog = Load(owner);
    // The rectangle is exactly the 120 by 80 units of the template, so neither border nor title
    // bar has been added.
    EXPECT_EQ(RectOf(dialog), (RECTL{0, 0, 240, 200}));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), owner);

    Click(WinWindowFromID(dialog, DID_OK));
    PressKey(VK_ESC);
    EXPECT_TRUE(WinIsWindowVisible(dialog));
    WinSetFocus(HWND_DESKTOP, owner);
    WinSetFocus(HWND_DESKTOP, dialog);
    // The click gave the OK button the focus, and the dialog hands it back there when it is
    // focused again.
    EXPECT_EQ(FocusId(), DID_OK);
}

TEST_F(DialogTest, StringsAreCutToTheBuffer)
{
    char buffer[5];
    AddString(3, "Tarvolin");
    // The buffer of 5 holds four characters and the closing zero, which the returned length does
    // not count. A string that does not exist gives 0 and an empty buffer.
    EXPECT_EQ(WinLoadString(Anchor(), NULLHANDLE, 3, sizeof buffer, buffer), 4);
    EXPECT_STREQ(buffer, "Tarv");
    EXPECT_EQ(WinLoadString(Anchor(), NULLHANDLE, 4, sizeof buffer, buffer), 0);
    EXPECT_STREQ(buffer, "");
}

} // namespace
