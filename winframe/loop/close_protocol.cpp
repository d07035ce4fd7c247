#include "winframe/loop/close_protocol.h"

#include "base/text/string.h"
#include "base/thread/thread.h"
#include "winframe/loop/message_loop.h"
#include "winframe/messages.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

#include <utility>

namespace {

constexpr ULONG kClosePollPause = 30;
constexpr std::size_t kLongestQuotedTitle = 64;

void AnnounceClosingInTitle(HWND frame)
{
    char title[kLongestQuotedTitle + 1] = "";
    WinQueryWindowText(frame, sizeof title, title);
    WinSetWindowText(frame, RyFormat("Fenster wird geschlossen - %s", title).c_str());
}

// Returns whether the frame's owner need no longer wait for it.
bool CloseChildFrame(HWND frame, HWND quitWindow, ULONG flags)
{
    if (flags & kCloseForced)
        RyEnableClose(frame, CloseMode::Reset);
    if (!RyCloseWindowList(frame, quitWindow, flags))
        return false;

    if (RyFindWinDat(frame))
        DestroyWindow(frame);
    else if (RyIsWindow(frame))
        RySendClose(frame);
    return true;
}

} // namespace

bool CRyWin::RyCloseWindowList(HWND window, HWND quitWindow, ULONG flags)
{
    CRyTrapFrame frame("CRyWin::RyCloseWindowList");
    const CRyWinRef keep(this);
    if (m_frame.rebuilding || CloseDisableCount() != 0)
        return false;

    // A window whose close is deferred has agreed already.
    if (!(flags & kCloseForced) && !m_close.deferred && !AgreesToClose(window, quitWindow, flags)) {
        WinCancelShutdown(WinQueryWindowULong(window, QWL_HMQ), false);
        return false;
    }
    if (!RyEndThreads(*this)) {
        DeferClose(quitWindow, flags);
        return false;
    }
    if (CloseChildFrames(quitWindow, flags))
        return true;

    // An owned frame has refused, or waits for workers and will then ask again. Meanwhile this window is usable.
    EndDeferral();
    return false;
}

bool CRyWin::AgreesToClose(HWND window, HWND quitWindow, ULONG flags)
{
    if (PreClose(flags & kCloseFromSystem) != 0)
        return false;
    return m_close.message == 0 || WinSendMsg(window, m_close.message, quitWindow, 0) == 0;
}

void CRyWin::DeferClose(HWND quitWindow, ULONG flags)
{
    const bool first = !m_close.deferred;
    // An owner that waits for this window is not forgotten because the window is also asked by itself.
    if (first || quitWindow != Frame())
        m_close.deferred = SCloseRequest{quitWindow, flags};
    if (!first)
        return;

    m_close.clientProcedure = WinSubclassWindow(Client(), SubClientMouseProc);
    AnnounceClosingInTitle(Frame());
    WinEnableMenuItem(SystemSubmenu(), SC_CLOSE, false);
    WinSendMsg(Client(), RYM_CLOSEDEFERRED, false, 0);
    WinEnableWindow(Client(), false);
}

void CRyWin::EndDeferral()
{
    if (!std::exchange(m_close.deferred, std::nullopt))
        return;

    WinSubclassWindow(Client(), m_close.clientProcedure);
    WinEnableWindow(Client(), true);
    WinEnableMenuItem(SystemSubmenu(), SC_CLOSE, true);
    SetTitle();
}

bool CRyWin::CloseChildFrames(HWND quitWindow, ULONG flags)
{
    // The frames take themselves, and maybe each other, off the list as they go.
    for (HWND child : std::vector(m_childFrames)) {
        if (child == Frame() || CloseChildFrame(child, quitWindow, flags))
            WindowList(child, false);
    }
    return m_childFrames.empty();
}

bool CRyWin::EnableClose(CloseMode mode)
{
    CRyTrapFrame frame("CRyWin::EnableClose");
    switch (mode) {
    case CloseMode::Disable: ++m_close.disableCount; break;
    case CloseMode::Enable: m_close.disableCount = std::max(m_close.disableCount - 1, 0); break;
    default: m_close.disableCount = 0; break;
    }
    WinEnableMenuItem(SystemSubmenu(), SC_CLOSE, m_close.disableCount == 0);
    if (Owner())
        WinSendMsg(Owner(), RYM_ENABLECLOSE, static_cast<MPARAM>(mode), 0);
    return true;
}

bool RyEnableClose(HWND window, CloseMode mode)
{
    const CRyWinRef object(window);
    return object && object->EnableClose(mode);
}

LONG RyQueryEnableClose(HWND window, CloseQuery query)
{
    const CRyWinRef object(window);
    const LONG count = object ? object->CloseDisableCount() : 0;
    return query == CloseQuery::DisableCount ? count : count == 0;
}

bool RySetCloseMsg(HWND window, ULONG message)
{
    const CRyWinRef object(window);
    if (object)
        object->SetCloseMessage(message);
    return static_cast<bool>(object);
}

bool RyCloseWindowList(HWND window, HWND quitWindow, ULONG flags)
{
    const CRyWinRef object(window);
    return !object || object->RyCloseWindowList(window, quitWindow, flags);
}

void RyCloseWin(HWND window)
{
    HWND frame = NULLHANDLE;
    RyVisitWinDat(window, [&](const CRyWin& object) { frame = object.Frame(); });
    if (!frame)
        return;

    WinSendMsg(frame, WM_CLOSE, 0, 0);
    while (RyGetThreadID() != platform::kMainThreadId && RyIsWindow(window))
        DosSleep(kClosePollPause);
}

bool DestroyWindow(HWND window)
{
    const CRyWinRef object(window);
    if (!object)
        return WinDestroyWindow(window);
    object->DestroyHelpInstance();
    return object->Frame() && WinDestroyWindow(object->Frame());
}

MRESULT SubClientMouseProc(HWND client, ULONG message, MPARAM mp1, MPARAM mp2)
{
    const CRyWinRef object(client);
    switch (message) {
    case WM_CONTROLPOINTER:
        return SHORT1FROMMP(mp1) == FID_CLIENT ? WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, false) : mp2;
    case WM_MOUSEMOVE: return 0;
    default: return object ? object->m_close.clientProcedure(client, message, mp1, mp2) : 0;
    }
}
