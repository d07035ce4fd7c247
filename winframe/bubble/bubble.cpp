/*
 * Shows a help text in a subclassed static window next to a control. MouseEnter finds the text and
 * passes it to Show, which calls Place at once or leaves that to a timer. The timers come back
 * through RyBubbleWndProc, which finds its object by the window pointer and calls Place or Hide.
 * Place has Measure work out the box and line height that Paint then relies on, so Measure has to
 * run before the window is shown.
 */
#include "winframe/bubble/bubble.h"

#include "base/time/ticks.h"
#include "platform/kernel/resource.h"
#include "winframe/drawing/colors.h"
#include "winframe/drawing/text.h"
#include "winframe/messages.h"
#include "winframe/profile/pres_params.h"
#include "winframe/window/control_type.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr ULONG kShowTimer = 100;
constexpr ULONG kHideTimer = 200;
constexpr ULONG kShowDelay = 1000;
constexpr ULONG kShortestStay = 2000;
constexpr ULONG kStayPerCharacter = 100;
// A bubble that follows another this closely comes without delay.
constexpr ULONG kFollowOnTime = 200;

constexpr ULONG kTextColor = 0x000000;
constexpr ULONG kPaperColor = 0xFFFF00;
constexpr LONG kMargin = 2;
constexpr LONG kUnlimited = 0x7FFF;

// A class whose windows are only ever parts of their parent.
constexpr LONG kControlPart = 57;

// Shared by all bubbles of a thread, so moving from one owner's control to another's also counts
// as following on. It has no value until a visible bubble has been hidden.
thread_local std::optional<ULONG> t_lastHideTime;

// The control that the user sees in this window.
HWND WholeControl(HWND window)
{
    // The entry field inside a combo box or spin button yields its parent, so the text is looked
    // up under the id of the whole control and the bubble is anchored to all of it.
    const LONG number = RyQueryClassNumber(window);
    const LONG parentNumber = RyQueryClassNumber(RyParent(window));
    const bool isInnerField =
        number == kControlEntryField && (parentNumber == kControlComboBox || parentNumber == kControlSpinButton);
    return isInnerField || number == kControlPart ? RyParent(window) : window;
}

// On the desktop; for no window, the pointer.
RECTL AnchorRectangle(HWND anchor)
{
    const SWP position = RyPosition(anchor);
    POINTL origin{position.x, position.y};
    // A window's position is relative to its parent, so the mapping starts from the parent and not
    // from the anchor itself.
    if (anchor)
        WinMapWindowPoints(RyParent(anchor), HWND_DESKTOP, &origin, 1);
    else
        WinQueryPointerPos(HWND_DESKTOP, &origin);
    return RECTL::At(origin, {position.cx, position.cy});
}

// Draws or measures the first line and takes it off the text.
void TakeLine(HPS space, std::string_view& text, RECTL& rectangle, ULONG flags)
{
    // WinDrawText returns the number of characters it used. If it used none, the whole rest is
    // dropped, as the loops in Measure and Paint run until the text is empty and would otherwise
    // never end.
    const LONG used = WinDrawText(space, static_cast<LONG>(text.size()), text.data(), &rectangle, 0, 0, flags);
    text.remove_prefix(used > 0 ? used : text.size());
}

void DrawEdges(HPS space, POINTL from, POINTL corner, POINTL to)
{
    GpiMove(space, &from);
    GpiLine(space, &corner);
    GpiLine(space, &to);
}

} // namespace

CRyBubble::~CRyBubble()
{
    Clear();
}

bool CRyBubble::Load(ULONG resourceId)
{
    const HMODULE module = m_owner ? m_owner->ResourceModule() : NULLHANDLE;
    // Parsing comes before Clear, so a failed load leaves both the old table and the window alone.
    // A successful one also destroys the window, and the next Show creates it again.
    std::optional<RyBubbleTable> table = RyBubbleTable::Parse(platform::FindResource(module, RT_RCDATA, resourceId));
    if (!table)
        return false;
    Clear();
    m_table = std::move(*table);
    return true;
}

void CRyBubble::Clear()
{
    if (m_window) {
        // Only its own thread can destroy the window; should it remain, it must not find this object.
        RySetWindowPtr(m_window, nullptr);
        // With the former procedure back in place, the WM_DESTROY that follows no longer reaches
        // RyBubbleWndProc. That is why m_window is reset separately below.
        WinSubclassWindow(m_window, m_previousProcedure);
        WinDestroyWindow(m_window);
    }
    m_window = NULLHANDLE;
    m_table = {};
}

void CRyBubble::QueryText(USHORT controlId, USHORT parentId, char* text)
{
    if (m_owner)
        m_owner->QueryBubbleText(controlId, parentId, text);
}

std::string CRyBubble::FindText(USHORT controlId, USHORT parentId)
{
    // The extra byte stays zero, so the text is terminated even if the frame fills all
    // kBubbleRequestSize bytes.
    char text[kBubbleRequestSize + 1] = "";
    SBubbleTextRequest request{controlId, parentId, text};
    if (m_owner)
        WinSendMsg(m_owner->Frame(), RYM_QUERYBUBBLETEXT, MPFROMP(&request), 0);
    if (*text)
        return text;
    if (const char* listed = Lookup(controlId, parentId))
        return listed;
    // Last resort: the buffer is still empty here, and if QueryText writes nothing the result is
    // an empty string, for which MouseEnter shows no bubble.
    QueryText(controlId, parentId, text);
    return text;
}

void CRyBubble::MouseEnter(HWND window)
{
    // Remembers the window as it was reported, not the whole control, because MouseLeave compares
    // with the reported window. It is set even if no bubble follows.
    m_entered = window;
    if (m_owner && WinQueryActiveWindow(HWND_DESKTOP) != m_owner->Frame())
        return;

    const HWND control = WholeControl(window);
    if (const std::string text = FindText(RyWindowId(control), RyWindowId(RyParent(control))); !text.empty())
        Show(text.c_str(), control);
}

void CRyBubble::MouseLeave(HWND window)
{
    if (window == m_entered)
        Hide();
    m_entered = NULLHANDLE;
}

void CRyBubble::CreateBubbleWindow()
{
    CRyPresParamBlock looks(PP_FONTNAMESIZE, "8.Helv");
    looks.Add(PP_FOREGROUNDCOLOR, kTextColor);
    looks.Add(PP_BACKGROUNDCOLOR, kPaperColor);
    // Created invisible and without a size; Place supplies both size and position.
    m_window = WinCreateWindow(
        HWND_DESKTOP, WC_STATIC, "", SS_TEXT | DT_WORDBREAK, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr, looks.Get());
    // The pointer must be set before subclassing, since RyBubbleWndProc passes messages to the
    // default procedure while it finds no object.
    RySetWindowPtr(m_window, this);
    m_previousProcedure = WinSubclassWindow(m_window, RyBubbleWndProc);
}

void CRyBubble::Show(const char* text, HWND anchor)
{
    if (!m_window)
        CreateBubbleWindow();
    // Takes over the topmost bit of the owner's frame, so that the bubble of a topmost frame does
    // not end up behind it.
    if (m_owner)
        WinSetWindowBits(m_window, QWL_STYLE, RyStyle(m_owner->Frame()), WS_TOPMOST);
    m_anchor = anchor;
    m_text = text ? text : "";
    WinSetWindowText(m_window, m_text.c_str());

    // A bubble that is up must not keep the size of its former text.
    const HAB anchorBlock = WinQueryAnchorBlock(m_window);
    // With the last bubble hidden 150 ms ago the new one is placed at once; after 250 ms it waits
    // for kShowTimer.
    if (WinIsWindowVisible(m_window) || (t_lastHideTime && RyGetTime(*t_lastHideTime) <= kFollowOnTime))
        Place();
    else
        WinStartTimer(anchorBlock, m_window, kShowTimer, kShowDelay);
    const auto length = static_cast<ULONG>(m_text.size());
    // The time runs from Show, not from Place, so it includes the delay. For 30 characters it is
    // 2000 + 100 * 31 = 5100 ms, of which a delayed bubble is visible for about 4100.
    WinStartTimer(anchorBlock, m_window, kHideTimer, kShortestStay + kStayPerCharacter * (length + 1));
}

void CRyBubble::Measure()
{
    const CRyWindowSpace space(m_window);
    SIZEL size;
    for (std::string_view rest = m_text; !rest.empty();) {
        RECTL line{0, 0, kUnlimited, kUnlimited};
        TakeLine(space, rest, line, DT_QUERYEXTENT | DT_WORDBREAK);
        m_lineHeight = line.Height();
        size = {std::max(size.cx, line.Width()), size.cy + m_lineHeight};
    }
    m_size = {size.cx + 2 * kMargin, size.cy + 2 * kMargin};
}

void CRyBubble::Place()
{
    // A window timer repeats until it is stopped, so without this Place would run again every
    // second.
    WinStopTimer(WinQueryAnchorBlock(m_window), m_window, kShowTimer);
    // The anchor may have been destroyed during the delay.
    if ((m_owner && m_owner->BubbleFlags() == 0) || (m_anchor && !RyIsWindow(m_anchor)))
        return;
    Measure();

    POINTL pointer;
    WinQueryPointerPos(HWND_DESKTOP, &pointer);
    const SIZEL screen = RyScreenSize();
    const RECTL anchor = AnchorRectangle(m_anchor);
    // Centred on the pointer, then kept on the screen: a box 84 wide with the pointer at 1010 on a
    // screen of 1024 would start at 968 and is moved to 940.
    const LONG x = std::min(std::max(pointer.x - m_size.cx / 2, 0), screen.cx - m_size.cx);
    // The y axis points up. On a screen 768 high, a box of 32 over an anchor whose top is at 750
    // would reach 784, so it goes below the anchor instead.
    const bool fitsAbove = anchor.yTop + kMargin + m_size.cy <= screen.cy;
    const LONG y = fitsAbove ? anchor.yTop + kMargin : anchor.yBottom - kMargin - m_size.cy;
    WinSetWindowPos(m_window, HWND_TOP, x, y, m_size.cx, m_size.cy, SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW);
    // A bubble that is already up may keep its size and place, and must still be painted with the
    // new text.
    WinInvalidateRect(m_window, nullptr, false);
}

void CRyBubble::Hide()
{
    if (!m_window)
        return;
    // Stopping both timers also cancels a bubble that is still waiting to appear.
    for (ULONG timer : {kShowTimer, kHideTimer})
        WinStopTimer(WinQueryAnchorBlock(m_window), m_window, timer);
    // The time is noted just for a bubble that was really up, so a cancelled one does not let the
    // next skip its delay.
    if (WinIsWindowVisible(m_window)) {
        t_lastHideTime = RyGetUlongTime();
        WinShowWindow(m_window, false);
    }
}

void CRyBubble::Paint()
{
    const HPS space = WinBeginPaint(m_window, NULLHANDLE, nullptr);
    const POINTL corner{m_size.cx - 1, m_size.cy - 1};
    const RECTL paper = RECTL::At({}, m_size);
    RySetBackColor(m_window, space);
    // RySetBackColor has made the paper colour the foreground too, so GpiQueryColor returns the
    // colour to fill with. The text colour can be set only after this.
    WinFillRect(space, &paper, GpiQueryColor(space));

    RySetColor(m_window, space);
    // The bottom and right edges take the text colour; the top and left ones are drawn in white at
    // the end.
    DrawEdges(space, {}, {corner.x, 0}, corner);
    LONG top = m_size.cy - kMargin;
    for (std::string_view rest = m_text; !rest.empty(); top -= m_lineHeight) {
        // Lines run downwards from the top margin. In a box 32 high with lines of 14, the first
        // spans 16 to 30 and the second 2 to 16.
        RECTL line{kMargin, top - m_lineHeight, m_size.cx - kMargin, top};
        TakeLine(space, rest, line, DT_WORDBREAK | DT_TEXTATTRS);
    }

    GpiSetColor(space, CLR_WHITE);
    DrawEdges(space, corner, {0, corner.y}, {});
    WinEndPaint(space);
}

MRESULT RyBubbleWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    auto* bubble = static_cast<CRyBubble*>(RyQueryWindowPtr(window));
    // Clear takes the pointer away before it destroys the window, and from then on
    // m_previousProcedure is out of reach.
    if (!bubble)
        return WinDefWindowProc(window, message, mp1, mp2);

    switch (message) {
    case WM_TIMER: mp1 == kShowTimer ? bubble->Place() : bubble->Hide(); return 0;
    case WM_PAINT: bubble->Paint(); return 0;
    case WM_DISMISSPOPUP: bubble->Hide(); return 0;
    // Forgetting the handle keeps Clear from destroying the window twice and makes the next Show
    // create a new one. The message still goes on to the former procedure.
    case WM_DESTROY: bubble->m_window = NULLHANDLE; break;
    }
    return bubble->m_previousProcedure(window, message, mp1, mp2);
}
