// WinDefDlgProc, and the calls that reach a control by its id.
#include "platform/controls/dialog.h"

#include "platform/controls/button.h"
#include "platform/controls/internal/dialog/dialog_keys.h"
#include "platform/controls/internal/frame/frame_window.h"
#include "platform/controls/internal/windows.h"

namespace platform {
namespace {

void PassFocusOn(HWND dialog)
{
    if (HWND target = DialogKeys(dialog).FocusTarget())
        WinSetFocus(HWND_DESKTOP, target);
}

void NoteFocus(Frame& frame)
{
    HWND dialog = frame.Window();
    HWND focus = WinQueryFocus(HWND_DESKTOP);
    if (focus != dialog && WinIsChild(focus, dialog))
        WinSetWindowULong(dialog, QWL_HWNDFOCUSSAVE, focus);
    if (HWND usual = frame.Dialog().defaultButton)
        DialogKeys(dialog).UpdateDefaultButton(usual);
}

void DismissIfTopLevel(HWND dialog, ULONG result)
{
    if (IsTopLevel(dialog))
        WinDismissDlg(dialog, result);
}

// Gives whether the message needs nothing more.
bool HandleAsDialog(Frame& frame, ULONG message, MPARAM mp1, MPARAM mp2)
{
    HWND dialog = frame.Window();
    bool gained = SHORT1FROMMP(mp2);
    switch (message) {
    case WM_COMMAND: DismissIfTopLevel(dialog, SHORT1FROMMP(mp1)); return true;
    case WM_CLOSE: DismissIfTopLevel(dialog, DID_CANCEL); return true;
    case WM_SETFOCUS:
        if (gained)
            PassFocusOn(dialog);
        return true;
    case WM_FOCUSCHANGE:
        if (gained)
            NoteFocus(frame);
        return false;
    default: return false;
    }
}

} // namespace
} // namespace platform

MRESULT WinDefDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    using namespace platform;
    std::shared_ptr<Frame> frame = Control::From<Frame>(dialog);
    if (!frame)
        return WinDefWindowProc(dialog, message, mp1, mp2);
    if (message == WM_CHAR && !frame->IsTracking() && DialogKeys(dialog).Handle({mp1, mp2}))
        return true;
    return HandleAsDialog(*frame, message, mp1, mp2) ? 0 : frame->Handle(message, mp1, mp2);
}

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG message, MPARAM mp1, MPARAM mp2)
{
    return WinSendMsg(WinWindowFromID(dialog, id), message, mp1, mp2);
}

bool WinSetDlgItemText(HWND dialog, ULONG id, const char* text)
{
    return WinSetWindowText(WinWindowFromID(dialog, id), text);
}

ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG size, char* buffer)
{
    platform::CopyToBuffer("", size, buffer);
    return WinQueryWindowText(WinWindowFromID(dialog, id), size, buffer);
}

bool WinEnableControl(HWND dialog, ULONG id, bool enable)
{
    return WinEnableWindow(WinWindowFromID(dialog, id), enable);
}

void WinCheckButton(HWND dialog, ULONG id, bool check)
{
    WinSendDlgItemMsg(dialog, id, BM_SETCHECK, check, 0);
}

bool WinQueryButtonCheckstate(HWND dialog, ULONG id)
{
    return WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, 0, 0);
}
