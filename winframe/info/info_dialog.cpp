#include "winframe/info/info_dialog.h"

#include "base/trap/trap_frame.h"
#include "platform/controls/painter.h"
#include "platform/controls/resource_tables.h"
#include "winframe/drawing/text.h"
#include "winframe/info/info_window.h"
#include "winframe/loop/message_loop.h"
#include "winframe/messages.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr ULONG kKeepOnScreenMessage = 0x200C;

constexpr ULONG kCloseTimer = 1;
constexpr ULONG kShortestStay = 5000;
constexpr ULONG kStayPerCharacter = 50;

// The dialog's only state: how long a text stays.
constexpr LONG kStayWord = QWL_USER;

HWND OwnerOf(HWND dialog)
{
    return WinQueryWindow(dialog, QW_OWNER);
}

RECTL OnScreen(HWND window)
{
    POINTL origin;
    WinMapWindowPoints(window, HWND_DESKTOP, &origin, 1);
    return RECTL::At(origin, RyPosition(window).Rect().Size());
}

void CenterOn(HWND dialog, const RECTL& area)
{
    RyPlace(dialog, platform::painter::Centered(area, RyPosition(dialog).Rect().Size()));
}

void KeepOnScreen(HWND dialog)
{
    const SIZEL screen = RyScreenSize();
    if (!OwnerOf(dialog))
        CenterOn(dialog, RECTL::At({}, screen));
    const SWP box = RyPosition(dialog);
    const LONG x = std::max(std::min(box.x, screen.cx - box.cx), 0);
    const LONG y = std::max(std::min(box.y, screen.cy - box.cy), 0);
    WinSetWindowPos(dialog, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
}

// The dialog grows about its middle until the text fits or the screen is full.
void ShowText(HWND dialog, const char* text)
{
    const HWND control = WinWindowFromID(dialog, kInfoTextId);
    const RECTL box = RyPosition(dialog).Rect();
    const RECTL area = RyPosition(control).Rect();
    const SIZEL margins{box.Width() - area.Width(), box.Height() - area.Height()};
    const SIZEL room{RyScreenSize().cx - margins.cx, RyScreenSize().cy - margins.cy};

    const SIZEL needed = platform::painter::TextSize(CRyWindowSpace(control), text, DT_WORDBREAK, room.cx);
    const SIZEL size{
        std::max(area.Width(), std::min(needed.cx, room.cx)), std::max(area.Height(), std::min(needed.cy, room.cy))};
    RyPlace(control, RECTL::At(area.Origin(), size));
    RyPlace(dialog, platform::painter::Centered(box, {size.cx + margins.cx, size.cy + margins.cy}));
    WinSetWindowText(control, text);
}

void StartCloseTimer(HWND dialog)
{
    const ULONG stay = WinQueryWindowULong(dialog, kStayWord);
    if (!WinStartTimer(WinQueryAnchorBlock(dialog), dialog, kCloseTimer, stay))
        RySleepMsg(dialog, WM_TIMER, kCloseTimer, 0, stay);
}

void Initialize(HWND dialog, const SInfoRequest& request)
{
    ShowText(dialog, request.text.c_str());
    if (request.owner) {
        const HWND control = request.controlId ? WinWindowFromID(request.owner, request.controlId) : NULLHANDLE;
        CenterOn(dialog, OnScreen(control ? control : request.owner));
    }

    const ULONG readingTime = std::max(kShortestStay, kStayPerCharacter * static_cast<ULONG>(request.text.size()));
    WinSetWindowULong(dialog, kStayWord, request.displayTime > 0 ? request.displayTime : readingTime);
    StartCloseTimer(dialog);
    // A frame closes the windows on its list before it goes itself.
    if (const HWND frame = RyQueryMainFrame(request.owner))
        WinSendMsg(frame, RYM_WINDOWLIST, dialog, true);
    WinSendMsg(dialog, kKeepOnScreenMessage, 0, 0);
}

void ReplaceText(HWND dialog, const WNDPARAMS* parameters)
{
    if (!parameters || !(parameters->fsStatus & WPM_TEXT) || !parameters->pszText)
        return;
    ShowText(dialog, parameters->pszText);
    KeepOnScreen(dialog);
    StartCloseTimer(dialog);
}

// Posted, because the owner's thread may be waiting for this one to end.
void ReportClosed(HWND dialog)
{
    const HWND owner = OwnerOf(dialog);
    if (const HWND frame = RyQueryMainFrame(owner))
        WinPostMsg(frame, RYM_WINDOWLIST, dialog, false);
    if (owner && !RyIsDesktop(RyParent(owner)))
        WinPostMsg(RyParent(owner), RYM_INFOCLOSED, dialog, 0);
}

} // namespace

HWND RyCreateInfoDlg(SInfoRequest* request)
{
    CRyTrapFrame frame("RyCreateInfoDlg");
    using namespace platform::table;
    const platform::Bytes bytes = MakeDialogTemplate(
        {0, "", {76, 20}, {Label(kInfoTextId, "", {8, 6, 60, 8}, DT_CENTER | DT_VCENTER | DT_WORDBREAK)},
            WS_VISIBLE | FS_DLGBORDER, 0, ""});
    return WinCreateDlg(
        HWND_DESKTOP, request->owner, InfoWndDlgProc, reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), request);
}

MRESULT InfoWndDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("InfoWndDlgProc", 0, dialog, message, mp1, mp2);
    switch (message) {
    case WM_INITDLG: Initialize(dialog, *PointerFromMp<const SInfoRequest>(mp2)); return 0;
    case kKeepOnScreenMessage: KeepOnScreen(dialog); return 0;
    case WM_SETWINDOWPARAMS: ReplaceText(dialog, PointerFromMp<const WNDPARAMS>(mp1)); break;
    case WM_BUTTON1DOWN:
    case WM_BUTTON2DOWN: return WinSendMsg(dialog, WM_TRACKFRAME, TF_MOVE, 0);
    case WM_TIMER:
    case WM_BUTTON1DBLCLK: return WinSendMsg(dialog, WM_CLOSE, 0, 0);
    case WM_CLOSE: WinDestroyWindow(dialog); return 0;
    case WM_DESTROY: ReportClosed(dialog); break;
    }
    return WinDefDlgProc(dialog, message, mp1, mp2);
}
