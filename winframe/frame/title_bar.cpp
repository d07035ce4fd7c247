// The title, and life without a title bar.
#include "base/trap/trap_frame.h"
#include "winframe/drawing/text.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

// Marks a window-list request that a frame has passed on already.
constexpr MPARAM kBroadcast = 0x80000000;

// The beep for a system command that has no stand-in while the title row is hidden.
constexpr ULONG kBeepFrequency = 3000;
constexpr ULONG kBeepDuration = 50;

// Keeps `position` characters and as much of the end as fits the bar.
std::string Shortened(const std::string& title, std::size_t position, HWND titleBar)
{
    const CRyWindowSpace space(titleBar);
    const LONG charWidth = std::max(RyQueryFontMetrics(space).lAveCharWidth, 1);
    const LONG room = RyPosition(titleBar).cx - 2 * charWidth;

    std::string text = title;
    for (std::size_t tail = position + 1; tail < title.size();) {
        const LONG excess = RyTextSize(space, text).cx - room;
        if (excess <= 0)
            break;
        tail += std::max(excess / charWidth / 2, 1);
        if (tail < title.size())
            text = title.substr(0, position) + "..." + title.substr(tail);
    }
    return text;
}

void ChangeHeight(HWND frame, LONG change)
{
    const SWP position = RyPosition(frame);
    WinSetWindowPos(frame, NULLHANDLE, 0, 0, position.cx, std::max(position.cy + change, 0), SWP_SIZE);
}

} // namespace

void CRyWin::SetTitle(const char* text)
{
    if (text)
        m_titleBar.title = text;
    const std::string composed = m_titleBar.title + (m_titleBar.subtitle.empty() ? "" : " - " + m_titleBar.subtitle);

    if (m_titleBar.shorteningPosition < 0 || !TitleBar()) {
        WinSetWindowText(Frame(), composed.c_str());
        WinSetWindowText(TitleBar(), composed.c_str()); // while it is hidden, the frame does not reach it
    } else if (const LONG width = RyPosition(TitleBar()).cx;
               width != m_titleBar.lastWidth || composed != m_titleBar.composed) {
        m_titleBar.lastWidth = width;
        WinSetWindowText(TitleBar(), Shortened(composed, m_titleBar.shorteningPosition, TitleBar()).c_str());
    }
    m_titleBar.composed = composed;
}

void CRyWin::SetSubTitle(const char* text)
{
    m_titleBar.subtitle = text ? text : "";
    SetTitle();
}

void CRyWin::SetTitleShortPos(LONG position)
{
    if (position == m_titleBar.shorteningPosition)
        return;
    m_titleBar.shorteningPosition = position;
    m_titleBar.composed.clear();
    SetTitle();
}

// Not the window's own height, which is less while the frame is too small for it.
LONG CRyWin::TitleBarHeight() const
{
    return TitleBar() ? WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) : 0;
}

void CRyWin::ReparentTitleRow(HWND parent) const
{
    for (HWND part : TitleRow())
        WinSetParent(part, parent, parent == Frame());
}

bool CRyWin::ToggleTitlebar(bool show)
{
    CRyTrapFrame trapFrame("CRyWin::ToggleTitlebar");
    if (!TitleBar() || show == m_titleBar.shown)
        return m_titleBar.shown;
    m_titleBar.shown = show;

    const bool minimised = RyPosition(Frame()).fl & SWP_MINIMIZE;
    if (show || !minimised)
        ReparentTitleRow(show ? Frame() : HWND_OBJECT);
    if (show) {
        for (HWND part : TitleRow())
            WinShowWindow(part, true);
        WinSendMsg(TitleBar(), TBM_SETHILITE, WinQueryActiveWindow(HWND_DESKTOP) == Frame(), 0);
    }
    // The client keeps its size.
    if (!minimised)
        ChangeHeight(Frame(), show ? TitleBarHeight() : -TitleBarHeight());
    WinSendMsg(Frame(), WM_UPDATEFRAME, 0, 0);
    return show;
}

// The system commands of a dialog frame whose title row is hidden.
MRESULT CRyWin::BareFrameCommand(HWND frame, MPARAM mp1, MPARAM mp2)
{
    switch (SHORT1FROMMP(mp1)) {
    case SC_SIZE: WinSendMsg(frame, WM_TRACKFRAME, TF_SETPOINTERPOS, 0); return 0;
    case SC_MOVE: WinSendMsg(frame, WM_TRACKFRAME, TF_MOVE | TF_SETPOINTERPOS, 0); return 0;
    case SC_MINIMIZE:
        ReparentTitleRow(frame);
        WinSetWindowPos(frame, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE | SWP_DEACTIVATE);
        return 0;
    case SC_RESTORE:
        WinSetWindowPos(frame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
        ReparentTitleRow(HWND_OBJECT);
        return 0;
    case SC_TASKMANAGER:
        if (!(mp2 & kBroadcast))
            WinBroadcastMsg(HWND_DESKTOP, WM_SYSCOMMAND, SC_TASKMANAGER, kBroadcast, BMSG_SEND | BMSG_FRAMEONLY);
        return 0;
    default: DosBeep(kBeepFrequency, kBeepDuration); return m_frame.procedure(frame, WM_SYSCOMMAND, mp1, mp2);
    }
}
