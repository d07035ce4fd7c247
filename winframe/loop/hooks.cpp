#include "winframe/loop/hooks.h"

#include "base/trap/trap_frame.h"
#include "winframe/loop/message_loop.h"
#include "winframe/messages.h"
#include "winframe/window/control_type.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

void RedirectClose(HAB anchorBlock, SMHSTRUCT& message)
{
    const CRyWinRef object(message.hwnd);
    if (!object)
        return;

    message.msg = WM_NULL;
    if (RyIsDesktop(RyParent(message.hwnd)) && message.hwnd != object->Frame()) {
        WinDestroyWindow(message.hwnd);
        return;
    }
    while (!WinPostMsg(object->Frame(), WM_QUIT, 0, 0) && RyIsWindow(object->Frame()))
        RyWorkMsg(anchorBlock);
}

void ReportComboList(HWND window, bool shown)
{
    if (RyIsDropDownComboBox(window))
        WinPostMsg(RyParent(window), RYM_COMBOLIST, window, shown);
}

void CloseOnSystemCommand(const QMSG& message)
{
    if (SHORT1FROMMP(message.mp1) != SC_CLOSE)
        return;
    const CRyWinRef object(message.hwnd);
    if (object && !WinSendMsg(object->SystemSubmenu(), MM_QUERYITEMATTR, MPFROM2SHORT(SC_CLOSE, true), MIA_DISABLED))
        WinSendMsg(message.hwnd, WM_CLOSE, 0, 0);
}

bool RefusesKey(const QMSG& message)
{
    const USHORT character = SHORT1FROMMP(message.mp2);
    if (SHORT1FROMMP(message.mp1) & KC_KEYUP || character == 0 || character == '\t')
        return false;

    const HWND parent = RyParent(message.hwnd);
    if (!((RyStyle(parent) | RyStyle(RyParent(parent))) & WS_DISABLED))
        return false;
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return true;
}

void DriveBubble(const QMSG& message)
{
    const CRyWinRef object(message.hwnd);
    if (!object)
        return;
    if (message.msg == WM_MOUSELEAVE)
        object->BubbleHelp().MouseLeave(HWNDFROMMP(message.mp1));
    else if (object->BubbleFlags() & kFlagOn)
        object->BubbleHelp().MouseEnter(HWNDFROMMP(message.mp1));
}

bool ClientTakesContextMenu(const QMSG& message)
{
    const CRyWinRef object(message.hwnd);
    if (!object || message.hwnd == object->Client())
        return false;
    const MPARAM origin = MPFROM2SHORT(SHORT2FROMMP(message.mp2), RyWindowId(message.hwnd));
    return WinSendMsg(object->Client(), RYM_CHILDCONTEXTMENU, message.mp1, origin) != 0;
}

// The message goes on as WM_NULL, so that a loop that is waiting for one comes round to the request.
void HandOverQuit(QMSG& message)
{
    RyTakeQuit(message.hwnd);
    message.hwnd = NULLHANDLE;
    message.msg = WM_NULL;
}

} // namespace

void SendMsgHook(HAB anchorBlock, SMHSTRUCT* message, bool)
{
    CRyTrapFrame frame("SendMsgHook", 0, message->hwnd, message->msg, message->mp1, message->mp2);
    switch (message->msg) {
    case WM_CLOSE: RedirectClose(anchorBlock, *message); break;
    case CBM_SHOWLIST: ReportComboList(message->hwnd, message->mp1 != 0); break;
    }
}

bool _RyInputHook(HAB, QMSG* message, ULONG options)
{
    CRyTrapFrame frame("_RyInputHook", 0, message->hwnd, message->msg, message->mp1, message->mp2);
    if (!(options & PM_REMOVE))
        return false;

    switch (message->msg) {
    case WM_QUIT: HandOverQuit(*message); return false;
    case WM_SYSCOMMAND: CloseOnSystemCommand(*message); return false;
    case WM_CHAR: return RefusesKey(*message);
    case WM_MOUSEENTER:
    case WM_MOUSELEAVE: DriveBubble(*message); return false;
    case WM_CONTEXTMENU: return ClientTakesContextMenu(*message);
    default: return false;
    }
}
