// Sizing a frame around its client.
#include "base/trap/trap_frame.h"
#include "winframe/messages.h"
#include "winframe/secondary/secondary_window.h"
#include "winframe/window/window_tree.h"

namespace {

// The coordinate of a frame that has been put out of sight.
constexpr LONG kHiddenPosition = -32000;

// A part is not yet at its full height while the frame is too small for it.
LONG PartHeight(HWND frame, USHORT id, LONG usualHeight)
{
    const HWND part = WinWindowFromID(frame, id);
    return part ? std::max(RyPosition(part).cy, usualHeight) : 0;
}

// What the frame adds to its client's size.
SIZEL FrameOverhead(HWND frame)
{
    LONG titleRow = 0;
    for (USHORT id : {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX})
        titleRow = std::max(titleRow, PartHeight(frame, id, WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR)));
    const LONG menu = PartHeight(frame, FID_MENU, WinQuerySysValue(HWND_DESKTOP, SV_CYMENU));
    const SIZEL border = RyBorderSize(frame);
    return {2 * border.cx, 2 * border.cy + titleRow + menu + PartHeight(frame, FID_DBE_APPSTAT, 0)};
}

// Returns whether the span had to be centred.
bool MoveOntoScreen(SLayoutSpan& span, LONG screen, bool mayCentre)
{
    span.start = std::min(std::max(span.start, 0), screen - span.length);
    if (span.start >= 0 || !mayCentre)
        return false;
    span.start -= span.start / 2;
    return true;
}

} // namespace

bool SetDefaultSize(HWND frame, LONG cx, LONG cy, ULONG flags)
{
    CRyTrapFrame trapFrame("SetDefaultSize");
    // Restoring would put the former size in place of the new one, so it comes first.
    if (RyPosition(frame).fl & (SWP_MINIMIZE | SWP_MAXIMIZE))
        WinSetWindowPos(frame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);

    const SWP current = RyPosition(frame);
    const SIZEL overhead = FrameOverhead(frame);
    SLayoutSpan x{current.x, cx + overhead.cx};
    SLayoutSpan y{current.y, cy + overhead.cy};

    bool centred = false;
    if (current.x != kHiddenPosition && current.y != kHiddenPosition) {
        centred |= MoveOntoScreen(x, RyScreenSize().cx, flags & kDefaultSizeCentre);
        centred |= MoveOntoScreen(y, RyScreenSize().cy, flags & kDefaultSizeCentre);
    }
    if (flags & kDefaultSizeKeepWidth)
        x = {current.x, current.cx};
    if (flags & kDefaultSizeKeepHeight)
        y = {current.y, current.cy};

    if (x.length != 0 && y.length != 0) {
        WinSetWindowPos(frame, HWND_TOP, x.start, y.start, x.length, y.length,
            SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE);
    }
    return centred;
}

bool CRySecWin::FitFrame(ULONG flags) const
{
    return SetDefaultSize(m_frame, m_dialogSize.cx + m_extraSize.cx, m_dialogSize.cy + m_extraSize.cy, flags);
}

void CRySecWin::SetMinSize(LONG cx, LONG cy)
{
    if (m_extraSize == SIZEL{cx, cy})
        return;
    const ULONG kept =
        (cx == m_extraSize.cx ? kDefaultSizeKeepWidth : 0) | (cy == m_extraSize.cy ? kDefaultSizeKeepHeight : 0);
    m_extraSize = {cx, cy};
    WinSendMsg(m_frame, RYM_DEFAULTSIZE, kept, 0);
}

LONG CRySecWin::QueryFrameHeight() const
{
    return m_dialogSize.cy + m_extraSize.cy + FrameOverhead(m_frame).cy;
}

void RySetDlgMinSize(HWND window, LONG cx, LONG cy)
{
    if (CRySecWin* record = RyQuerySecWin(window))
        record->SetMinSize(cx, cy);
}

LONG RyQueryDlgFrameHeight(HWND window)
{
    const CRySecWin* record = RyQuerySecWin(window);
    return record ? record->QueryFrameHeight() : 0;
}
