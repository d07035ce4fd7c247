#include "winframe/error/error_window.h"

#include "base/trap/trap_frame.h"
#include "winframe/thread/queue_holders.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

// The dynamic panel of the owner's help library to which the boxes' help ids lead.
constexpr MPARAM kReturnCodePanel = 1;

struct SOwnersHelp {
    USHORT tableId;
    std::string title;
    std::string library;
};

// A box whose window is hidden belongs to the desktop, but its help is still that of the window: the help instance
// comes from the window's object, and the help table's entry for the box is found under the window's id.
HWND HelpSource(const RyErrorRequest& request)
{
    return RyIsDesktop(request.owner) && RyIsWindow(request.given) ? request.given : request.owner;
}

// The box may be a worker's, so the owner's object is only visited.
HWND CreateHelpFor(HWND window, const RyErrorRequest& request)
{
    std::optional<SOwnersHelp> help;
    RyVisitWinDat(HelpSource(request), [&](const CRyWin& owner) {
        if (request.helpId != 0 && owner.HelpInstance())
            help = SOwnersHelp{LOUSHORT(owner.HelpTableId()), owner.ProfileApplication(), owner.HelpLibrary()};
    });
    return help ? RyInitHelp(window, help->tableId, help->title.c_str(), help->library.c_str(), 0) : NULLHANDLE;
}

void ShowBox(HWND window, RyErrorRequest& request)
{
    const HWND focus = WinQueryFocus(HWND_DESKTOP);
    request.helpInstance = CreateHelpFor(window, request);
    // A Help button that nobody answers would only puzzle.
    if (!request.helpInstance)
        request.style &= ~MB_HELP;
    const ULONG answer =
        WinMessageBox(HWND_DESKTOP, window, request.text, request.title, request.helpId, request.style | MB_MOVEABLE);
    request.result = answer == MBID_ERROR ? 0 : answer;
    if (focus)
        WinSetFocus(HWND_DESKTOP, focus);
}

MRESULT ComposePanel(HWND window, const RyErrorRequest& request, MPARAM mp1, MPARAM panel)
{
    if (panel != kReturnCodePanel)
        return WinSendMsg(request.owner, HM_QUERY_DDF_DATA, mp1, panel);
    return RyHM_QUERY_DDF_DATA(window, request.helpInstance, request.title, request.returnCode);
}

} // namespace

HWND _CreateErrorObjWnd(RyErrorRequest* request)
{
    const HWND window = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", 0, 0, 0, 0, 0, request->owner, HWND_TOP,
        RyWindowId(HelpSource(*request)), nullptr, nullptr);
    RySetWindowPtr(window, request);
    request->previousProcedure = WinSubclassWindow(window, _ErrObjWndProc);
    return window;
}

MRESULT _ErrObjWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("_ErrObjWndProc", 0, window, message, mp1, mp2);
    auto& request = *static_cast<RyErrorRequest*>(RyQueryWindowPtr(window));
    switch (message) {
    case RYM_ERRORBOX: ShowBox(window, request); return 0;
    case HM_ERROR: RyHmErr(window, static_cast<ULONG>(mp1)); return 0;
    case HM_QUERY_DDF_DATA: return ComposePanel(window, request, mp1, mp2);
    case WM_DESTROY: WinDestroyHelpInstance(request.helpInstance); break;
    }
    return request.previousProcedure(window, message, mp1, mp2);
}

void RyServeErrorRequest(RyErrorRequest& request)
{
    std::optional<CRyMsgQueue> queue;
    if (!RyHasMsgQueue())
        queue.emplace(WinQueryAnchorBlock(request.owner));

    // The window refers to the request, so it goes also when the thread is killed inside the box.
    const HWND window = _CreateErrorObjWnd(&request);
    const CThreadCleanup destroy(
        [](ULONG, void*, UWORD handle) { WinDestroyWindow(HWNDFROMMP(handle)); }, &request, window);
    WinSendMsg(window, RYM_ERRORBOX, MPFROMP(&request), 0);
}

void _ErrorThread(RyErrorRequest* request)
{
    CRyTrapFrame frame("_ErrorThread");
    RyServeErrorRequest(*request);
    DosPostEventSem(request->done);
}
