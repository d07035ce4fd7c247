// Dialogs: frames that are built from a template and move the focus among their controls.
//
// WM_INITDLG (mp1: the control that is to get the focus; mp2: the creation parameters) is the first message that a
// dialog procedure sees, and comes when all controls exist. An answer of 0 lets that control have the focus. A
// dialog inside another window does not take the focus, but passes it on to that control when it is given it.
#pragma once

#include "platform/window/win.h"

inline constexpr USHORT DID_OK = 1;
inline constexpr USHORT DID_CANCEL = 2;
inline constexpr USHORT DID_ERROR = 0xFFFF;

// A template as it is stored. Offsets count from its start. The first item is the frame, the others are its controls.
#pragma pack(push, 2)
struct DLGTITEM {
    USHORT fsItemStatus;
    USHORT cChildren;
    USHORT cchClassName; // 0 for a system class
    USHORT offClassName; // or the number of the system class
    USHORT cchText;
    USHORT offText;
    ULONG flStyle;
    SHORT x; // in dialog units
    SHORT y;
    SHORT cx;
    SHORT cy;
    USHORT id;
    USHORT offPresParams; // 0xFFFF for none
    USHORT offCtlData;    // 0xFFFF for none
};

struct DLGTEMPLATE {
    USHORT cbTemplate;
    USHORT type;
    USHORT codepage;
    USHORT offadlgti;
    USHORT fsTemplateStatus;
    USHORT iItemFocus;
    USHORT coffPresParams;
    DLGTITEM adlgti[1];
};
#pragma pack(pop)

// A dialog unit is 2 pixels wide and 2.5 high, whatever the font.
constexpr POINTL DialogUnitsToPixels(POINTL units)
{
    return {units.x * 2, units.y * 5 / 2};
}

// The template is read during the call only; its frame's size is the room inside the border and the title bar. A dialog
// on the desktop is centred over its owner, or on the screen. A null procedure is WinDefDlgProc.
HWND WinCreateDlg(HWND parent, HWND owner, PFNWP procedure, const DLGTEMPLATE* dialogTemplate, void* parameters);
HWND WinLoadDlg(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG id, void* parameters);

// Shows the dialog and serves the queue, with the owner's top-level window disabled, until WinDismissDlg. Gives
// DID_CANCEL when the dialog is destroyed first. A WM_QUIT is held back until then, and then posted again.
ULONG WinProcessDlg(HWND dialog);
// Loads, processes and destroys a dialog. Gives DID_ERROR when there is none.
ULONG WinDlgBox(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG id, void* parameters);
// Hides the dialog and ends WinProcessDlg. Like that, it is for the dialog's own thread.
bool WinDismissDlg(HWND dialog, ULONG result);

// Tab, the arrow keys within a group, mnemonics, Enter and Esc; WM_COMMAND and WM_CLOSE dismiss the dialog. A dialog
// inside another window is never dismissed by this procedure.
MRESULT WinDefDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);

// Controls by their id. Any window can stand for the dialog.
MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG message, MPARAM mp1, MPARAM mp2);
bool WinSetDlgItemText(HWND dialog, ULONG id, const char* text);
ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG size, char* buffer);
bool WinEnableControl(HWND dialog, ULONG id, bool enable);
void WinCheckButton(HWND dialog, ULONG id, bool check);
bool WinQueryButtonCheckstate(HWND dialog, ULONG id);
