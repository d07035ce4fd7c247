// Following the secondary window's size, and scrolling a dialog that does not fit.
#include "winframe/secondary/secondary_procedures.h"
#include "winframe/window/window_tree.h"

namespace {

// Not the frame's own ids for scroll bars, or it would lay them out itself.
constexpr ULONG kHorizontalBarId = 1;
constexpr ULONG kVerticalBarId = 2;

// A bar that is not needed is merely hidden; it gets a new thumb and place as soon as its axis is
// needed again. The thumb stands for the visible part out of visible plus maximum.
void ShowBar(HWND bar, const SScrollAxis& axis, LONG visible, const RECTL& place)
{
    if (axis.IsNeeded()) {
        WinSendMsg(bar, SBM_SETTHUMBSIZE, MPFROM2SHORT(visible, visible + axis.maximum), 0);
        RyPlace(bar, place);
    }
    WinShowWindow(bar, axis.IsNeeded());
}

void ShowPosition(HWND bar, const SScrollAxis& axis)
{
    if (axis.IsNeeded())
        WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(axis.position), MPFROM2SHORT(0, axis.maximum));
}

// Works out a wish, not a valid position: a line up at 0 gives -1, and SetPosition receives that.
// The upper half of the request holds the command; codes not listed, such as the end of scrolling,
// change nothing.
LONG ScrolledPosition(LONG position, LONG page, MPARAM request)
{
    switch (SHORT2FROMMP(request)) {
    case SB_LINEUP: return position - 1;
    case SB_LINEDOWN: return position + 1;
    case SB_PAGEUP: return position - page;
    case SB_PAGEDOWN: return position + page;
    case SB_SLIDERTRACK:
    // The macro yields an unsigned 16-bit value, so the cast restores the sign before it widens to
    // LONG.
    case SB_SLIDERPOSITION: return static_cast<SHORT>(SHORT1FROMMP(request));
    default: return position;
    }
}

// The dialog's own child that has the focus or holds the window that has.
HWND FocusedControl(HWND dialog)
{
    // Climbs until the parent is the dialog. If the focus is on the dialog itself or outside it,
    // the climb runs out of parents and gives null, which RevealFocus takes as nothing to do.
    HWND control = WinQueryFocus(HWND_DESKTOP);
    while (control && RyParent(control) != dialog)
        control = RyParent(control);
    return control;
}

// In the control's coordinates.
std::optional<RECTL> TextCursor(HWND control)
{
    CURSORINFO cursor;
    if (!WinQueryCursorInfo(HWND_DESKTOP, &cursor) || !WinIsChild(cursor.hwnd, control))
        return std::nullopt;
    POINTL origin{cursor.x, cursor.y};
    // The cursor's position is relative to its own window, which may be nested inside the control.
    WinMapWindowPoints(cursor.hwnd, control, &origin, 1);
    return RECTL::At(origin, {cursor.cx, cursor.cy});
}

} // namespace

void CRySecWin::CreateScrollBars()
{
    // With the frame as parent the bars can lie beside the client; with the client as owner their
    // WM_HSCROLL and WM_VSCROLL reach SecDlgProc. They start hidden and without size until ShowBar
    // places them.
    const auto create = [this](ULONG style, ULONG id) {
        return WinCreateWindow(m_frame, WC_SCROLLBAR, "", style, 0, 0, 0, 0, m_client, HWND_TOP, id, nullptr, nullptr);
    };
    m_scrolling.horizontalBar = create(SBS_HORZ, kHorizontalBarId);
    m_scrolling.verticalBar = create(SBS_VERT, kVerticalBarId);
    m_scrolling.barSize = {WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL)};
}

// The frame offers its whole client area, however often it lays itself out; the client leaves the bars their strips.
void CRySecWin::MakeRoomForBars(SWP& offered) const
{
    if (!m_state.following || !Scrolls() || !(offered.fl & SWP_SIZE))
        return;
    // Window coordinates grow upwards, so the strip for the horizontal bar is gained by raising y.
    // The vertical bar stands on the right and costs width alone, so x stays as offered.
    const RECTL visible = RyVisibleArea(offered.Rect(), m_dialogSize, m_scrolling.barSize);
    offered.y = visible.yBottom;
    offered.cx = visible.Width();
    offered.cy = visible.Height();
}

void CRySecWin::FollowClient(ULONG changes)
{
    // A mere move counts too, because the bars are placed from the client's position in the frame.
    if (!m_state.following || !(changes & (SWP_SIZE | SWP_MOVE)))
        return;

    const RECTL client = RyPosition(m_client).Rect();
    m_visibleSize = client.Size();
    SIZEL size = m_visibleSize;
    if (Scrolls()) {
        // Has to precede the call of Offset() below, which reads the axes fitted here.
        PlaceScrollBars(client);
        // With layout entries the dialog may grow but not shrink: one of 400 by 400 in a client of
        // 500 by 300 becomes 500 by 400. Without entries it would stay 400 by 400.
        size = m_entries.empty() ? m_dialogSize
                                 : SIZEL{std::max(size.cx, m_dialogSize.cx), std::max(size.cy, m_dialogSize.cy)};
    }
    RyPlace(m_dialog, RECTL::At(Offset(), size));
    Layout();
}

void CRySecWin::PlaceScrollBars(const RECTL& client)
{
    m_scrolling.horizontal.Fit(client.Width(), m_dialogSize.cx);
    m_scrolling.vertical.Fit(client.Height(), m_dialogSize.cy);
    ShowBar(m_scrolling.horizontalBar, m_scrolling.horizontal, client.Width(),
        {client.xLeft, client.yBottom - m_scrolling.barSize.cy, client.xRight, client.yBottom});
    ShowBar(m_scrolling.verticalBar, m_scrolling.vertical, client.Height(),
        {client.xRight, client.yBottom, client.xRight + m_scrolling.barSize.cx, client.yTop});
    ApplyScrollPositions();
}

// The client already lies above the horizontal bar, so the bar's height plays no part here.
POINTL CRySecWin::Offset() const
{
    if (!Scrolls())
        return {};
    // Vertical positions count downwards and y upwards. With a vertical maximum of 100, position
    // 100 gives y 0 and shows the dialog's lower end, while position 0 gives y -100 and shows its
    // top.
    return {-m_scrolling.horizontal.position, m_scrolling.vertical.position - m_scrolling.vertical.maximum};
}

void CRySecWin::ApplyScrollPositions()
{
    ShowPosition(m_scrolling.horizontalBar, m_scrolling.horizontal);
    ShowPosition(m_scrolling.verticalBar, m_scrolling.vertical);
    WinSetWindowPos(m_dialog, NULLHANDLE, Offset().x, Offset().y, 0, 0, SWP_MOVE);
}

void CRySecWin::Scroll(SScrollAxis& axis, LONG page, MPARAM request)
{
    if (!axis.IsNeeded())
        return;
    axis.SetPosition(ScrolledPosition(axis.position, page, request));
    ApplyScrollPositions();
}

MRESULT CRySecWin::ScrollBy(MPARAM amounts, MPARAM absolute)
{
    if (!m_scrolling.horizontal.IsNeeded() && !m_scrolling.vertical.IsNeeded())
        return 0;

    // The arithmetic is done in offsets, and the two SetPosition calls below reverse Offset().
    // With a vertical maximum of 100 and position 100, a relative dy of -40 asks for position 60.
    // The result is the distance between the offsets before and after, not the amount requested.
    const POINTL before = Offset();
    const POINTL start{SHORT1FROMMP(absolute) ? 0 : before.x, SHORT2FROMMP(absolute) ? 0 : before.y};
    const POINTL wanted = start + POINTFROMMP(amounts);
    m_scrolling.horizontal.SetPosition(-wanted.x);
    m_scrolling.vertical.SetPosition(m_scrolling.vertical.maximum + wanted.y);
    ApplyScrollPositions();
    return MPFROMPOINT(Offset() - before);
}

void CRySecWin::RevealFocus()
{
    const HWND control = FocusedControl(m_dialog);
    if (!control)
        return;

    const SWP place = RyPosition(control);
    SRevealAxis across{.control = {place.x, place.cx}, .offset = Offset().x, .view = m_visibleSize.cx};
    SRevealAxis upward{.control = {place.y, place.cy}, .offset = Offset().y, .view = m_visibleSize.cy};
    if (across.IsInView() && upward.IsInView())
        return;

    if (const std::optional<RECTL> cursor = TextCursor(control)) {
        across.cursor = SLayoutSpan{cursor->xLeft, cursor->Width()};
        upward.cursor = SLayoutSpan{cursor->yBottom, cursor->Height()};
        // Both axes share this test, which goes by the width alone. With an average character
        // width of 8, a cursor 2 wide is narrow and one 4 wide is not.
        across.narrowCursor = upward.narrowCursor = cursor->Width() < m_averageCharWidth / 2;
    }
    const SScrollStep dx = RyRevealHorizontally(across);
    const SScrollStep dy = RyRevealVertically(upward);
    ToDialog(kSecScrollBy, MPFROM2SHORT(dx.amount, dy.amount), MPFROM2SHORT(dx.absolute, dy.absolute));
}
