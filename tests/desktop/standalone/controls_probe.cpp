// A frame whose context menu opens a dialog and a message box. It prints what comes of them.

#include "platform/controls/resource_tables.h"

#include <cstdio>

using namespace platform::table;

namespace {

// Menus, items, dialogs and controls share one sequence, from kMenu = 10 to kMain = 18, which also
// keeps them apart from the small standard ids such as DID_OK.
enum : USHORT { kMenu = 10, kLogin, kAsk, kDial, kAlice, kBob, kName, kRemember, kMain };

HWND contextMenu = NULLHANDLE;

void AddResources()
{
    AddMenu(kMenu,
        {
            Submenu(kDial, "~Dial", {Item(kAlice, "~Alice"), Item(kBob, "~Bob")}),
            Item(kLogin, "~Login"),
            Item(kAsk, "~Ask"),
        });
    AddDialog({kMain, "Main", {150, 60}, {}, WS_VISIBLE | FS_SIZEBORDER, FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX});
    AddDialog({kLogin, "Login", {100, 50},
        {
            EntryField(kName, {6, 36, 88, 8}),
            CheckBox(kRemember, "~Remember", {4, 22, 60, 8}),
            PushButton(DID_OK, "OK", {4, 4, 40, 12}).Default(),
        },
        WS_VISIBLE | FS_DLGBORDER, FCF_TITLEBAR});
}

void Login(HWND owner)
{
    // Without a procedure of its own the dialog gets the default handling, where a button
    // dismisses it with the button's id as the result. Dismissing only hides it, so the name and
    // the check mark can still be read until WinDestroyWindow.
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, nullptr, NULLHANDLE, kLogin, nullptr);
    const ULONG result = WinProcessDlg(dialog);
    char name[40];
    WinQueryDlgItemText(dialog, kName, sizeof name, name);
    // The name Anna with the box ticked gives "ok Anna+". Any result other than DID_OK counts as
    // "cancel".
    std::printf(
        "%s %s%s\n", result == DID_OK ? "ok" : "cancel", name, WinQueryButtonCheckstate(dialog, kRemember) ? "+" : "");
    WinDestroyWindow(dialog);
}

void Ask(HWND owner)
{
    // The second button, No, is the default, so Return alone prints "no".
    const ULONG style = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    std::puts(WinMessageBox(HWND_DESKTOP, owner, "Really?", "Question", 0, style) == MBID_YES ? "yes" : "no");
}

void Command(HWND window, USHORT command)
{
    switch (command) {
    case kLogin: Login(window); break;
    case kAsk: Ask(window); break;
    case kAlice: std::puts("alice"); break;
    case kBob: std::puts("bob"); break;
    }
}

MRESULT MainProcedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    const POINTL point = POINTFROMMP(mp1);
    switch (message) {
    case WM_COMMAND: Command(window, SHORT1FROMMP(mp1)); return 0;
    // The window is both parent and owner of the menu: the position is relative to it, and the
    // chosen item comes back to it as WM_COMMAND.
    case WM_CONTEXTMENU: return WinPopupMenu(window, window, contextMenu, point.x, point.y, 0, PU_KEYBOARD);
    case WM_CLOSE: return WinPostMsg(window, WM_QUIT, 0, 0);
    }
    // The main window is loaded from a dialog template, hence the default procedure for dialogs.
    return WinDefDlgProc(window, message, mp1, mp2);
}

} // namespace

int main()
{
    // Into a pipe, output would otherwise be held back until the buffer fills or the program ends;
    // this way a reader gets each line at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const HAB anchor = WinInitialize(0);
    const HMQ queue = WinCreateMsgQueue(anchor, 0);
    AddResources();
    // The templates must have been added by now, and the frame is loaded first because it becomes
    // the owner of the menu.
    contextMenu =
        WinLoadMenu(WinLoadDlg(HWND_DESKTOP, NULLHANDLE, MainProcedure, NULLHANDLE, kMain, nullptr), NULLHANDLE, kMenu);

    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);

    WinDestroyMsgQueue(queue);
    WinTerminate(anchor);
}
