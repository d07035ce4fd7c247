/*
 * Drives a window's two scroll bars and shifts its contents. A new size, font or style leads to
 * TestScroll, which picks the bars and has ShowScroll and SetScrollbars lay them out, ask the
 * derived class for its fixed parts and fit the position to the data. Bar messages, HScroll and
 * VScroll end in one move method per axis, which calls a hook before and after shifting the
 * pixels. Both paths work on the same two axes and viewport, so the data size must be set before
 * TestScroll.
 */
#include "ovlist/layout/scroll.h"

#include "base/trap/trap_frame.h"
#include "ovlist/messages.h"
#include "ovlist/paint/window_space.h"
#include "platform/controls/controls.h"
#include "platform/graphics/gpi.h"

#include <utility>

using ovlist::Saturated;

namespace {

constexpr LONG kLargestBarValue = 0x7FFF;

} // namespace

// A bar's values are 16 bits, so larger data is shown in coarser steps.
LONG CScroll::Axis::Scale() const
{
    // Data of 100000 gives 3 + 1 = 4 pixels a step, and the bar then ends at 25000 at most; up to
    // 32766 a step is one pixel.
    return data / kLargestBarValue + 1;
}

LONG CScroll::Axis::Target(LONG position, LONG delta) const
{
    // At a position of 280 with 300 as the maximum, a delta of 50 gives 300. Data that fits leaves
    // the position alone, and the sum is taken in 64 bits so that it cannot overflow.
    return Maximum() > 0 ? std::clamp(Saturated(std::int64_t{position} + delta), 0, Maximum()) : position;
}

void CScroll::Axis::ShowPosition(LONG position) const
{
    WinSendMsg(
        bar, SBM_SETSCROLLBAR, MPFROMSHORT(position / Scale()), MPFROM2SHORT(0, std::max(Maximum(), 0) / Scale()));
}

CScroll::CScroll(HWND window, const CREATESTRUCT& creation)
    : m_window(window)
    , m_size{creation.cx, creation.cy}
    , m_style(creation.flStyle)
    , m_horizontal(CreateBar(FID_HORZSCROLL, SBS_HORZ, WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL)))
    , m_vertical(CreateBar(FID_VERTSCROLL, SBS_VERT, WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL)))
{
    // Virtual calls made during construction reach this class's own versions, so the font size and
    // colours are set here without any hook of a derived class.
    for (ULONG id : {PP_FONTNAMESIZE, PP_BACKGROUNDCOLOR, PP_FOREGROUNDCOLOR})
        CScroll::PPChanged(id);
}

CScroll::Axis CScroll::CreateBar(USHORT id, ULONG style, LONG thickness) const
{
    // Created without a size; SetScrollbars places it later.
    const HWND bar = WinCreateWindow(
        m_window, WC_SCROLLBAR, "", WS_VISIBLE | style, 0, 0, 0, 0, m_window, HWND_BOTTOM, id, nullptr, nullptr);
    return {.bar = bar, .id = id, .thickness = thickness};
}

MRESULT CScroll::WndProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("CScroll::WndProc", this, message, mp1, mp2);
    switch (message) {
    case WM_SIZE:
        m_size = {SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)};
        TestScroll();
        Size();
        return 0;
    case WM_PRESPARAMCHANGED: PPChanged(LONGFROMMP(mp1)); return 0;
    case WM_HSCROLL: OnHorizontalBar(SHORT2FROMMP(mp2), static_cast<SHORT>(mp2)); return 0;
    case WM_VSCROLL: OnVerticalBar(SHORT2FROMMP(mp2), static_cast<SHORT>(mp2)); return 0;
    default: return WinDefWindowProc(m_window, message, mp1, mp2);
    }
}

void CScroll::PPChanged(ULONG id)
{
    if (id == PP_FONTNAMESIZE && MeasureFont()) {
        // The derived class measures first, because TestScroll asks it through DataRectChanged
        // where its fixed parts lie.
        FontChanged();
        TestScroll();
        InvalidateAll();
    } else if (id == PP_BACKGROUNDCOLOR || id == PP_BACKGROUNDCOLORINDEX) {
        UpdateColor(m_background, PP_BACKGROUNDCOLOR, SYSCLR_WINDOW);
    } else if (id == PP_FOREGROUNDCOLOR || id == PP_FOREGROUNDCOLORINDEX) {
        UpdateColor(m_foreground, PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT);
    }
}

void CScroll::UpdateColor(LONG& color, ULONG id, LONG systemColor)
{
    const LONG newColor = platform::QueryWindowColor(m_window, id, systemColor, QPF_NOINHERIT);
    if (std::exchange(color, newColor) != newColor)
        InvalidateAll();
}

bool CScroll::MeasureFont()
{
    const ovlist::WindowSpace space(m_window);
    POINTL box[TXTBOX_COUNT];
    if (!GpiQueryTextBox(space, 1, "W", TXTBOX_COUNT, box))
        return false;
    const SIZEL size{box[TXTBOX_CONCAT].x, box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y};
    return std::exchange(m_charSize, size) != size;
}

void CScroll::StyleChanged()
{
    m_style = WinQueryWindowULong(m_window, QWL_STYLE);
    TestScroll();
}

void CScroll::SetDataSize(SIZEL size)
{
    m_horizontal.data = size.cx;
    m_vertical.data = size.cy;
}

RECTL CScroll::CornerBetweenBars() const
{
    return {m_viewport.area.xRight, m_inset, m_size.cx - m_inset, m_viewport.area.yBottom};
}

void CScroll::TestScroll()
{
    CRyTrapFrame frame("CScroll::TestScroll");
    const SIZEL room = WindowRect().Inflated(-m_inset, -m_inset).Size();
    // In a list of one or two lines, automatic bars would cover all that there is to see.
    const bool roomForBars = room.cy >= 2 * m_horizontal.thickness;
    auto needsBar = [roomForBars](ULONG type, ULONG always, LONG data, LONG visible) {
        return type == always || (type == 0 && roomForBars && data > visible);
    };
    auto needsHorizontal = [&](LONG width) {
        return needsBar(QueryHScrollType(), OVLS_HSCROLLALWAYS, m_horizontal.data, width);
    };

    // The two bars depend on each other. With room of 100 by 100, bars of 10 and data of 95 by
    // 120, the full width needs no bar, the height does, and the remaining width of 90 then needs
    // one too. A further round cannot alter this, as less height never makes the vertical bar
    // superfluous.
    const LONG height = room.cy - (needsHorizontal(room.cx) ? m_horizontal.thickness : 0);
    const bool vertical = needsBar(QueryVScrollType(), OVLS_VSCROLLALWAYS, m_vertical.data, height);
    const bool horizontal = needsHorizontal(room.cx - (vertical ? m_vertical.thickness : 0));
    ShowScroll((horizontal ? kHorizontalBar : 0) | (vertical ? kVerticalBar : 0));
}

void CScroll::ShowScroll(ULONG bars)
{
    const bool hadHorizontal = std::exchange(m_horizontal.shown, bars & kHorizontalBar);
    const bool hadVertical = std::exchange(m_vertical.shown, bars & kVerticalBar);
    // Reads the new shown flags, so it follows them; the two hooks below then find the area
    // already laid out.
    SetScrollbars();
    WinShowWindow(m_horizontal.bar, m_horizontal.shown);
    WinShowWindow(m_vertical.bar, m_vertical.shown);
    HScrollShowed(m_horizontal.shown);
    VScrollShowed(m_vertical.shown);

    auto reportChange = [this](const Axis& axis, bool wasShown) {
        if (axis.shown == wasShown)
            return;
        Notify(OVLN_SCROLLBAR, MPFROM2SHORT(axis.id, m_cause | axis.shown));
        InvalidateAll();
    };
    reportChange(m_horizontal, hadHorizontal);
    reportChange(m_vertical, hadVertical);
}

void CScroll::SetScrollbars()
{
    RECTL& area = m_viewport.area;
    area = WindowRect().Inflated(-m_inset, -m_inset);
    // In a window smaller than its frame and bars the area becomes empty rather than inverted.
    area.xRight = std::max(area.xLeft, area.xRight - (m_vertical.shown ? m_vertical.thickness : 0));
    area.yBottom = std::min(area.yTop, area.yBottom + (m_horizontal.shown ? m_horizontal.thickness : 0));

    constexpr ULONG kPlace = SWP_MOVE | SWP_SIZE;
    WinSetWindowPos(m_horizontal.bar, NULLHANDLE, m_inset, m_inset, area.Width(), m_horizontal.thickness, kPlace);
    WinSetWindowPos(m_vertical.bar, NULLHANDLE, area.xRight, area.yBottom, m_vertical.thickness, area.Height(), kPlace);

    // Defaults for a window without fixed parts. DataRectChanged may narrow the areas and pages,
    // while visible keeps the whole view, from which the largest position is worked out.
    m_horizontal.area = m_vertical.area = area;
    m_horizontal.page = m_horizontal.visible = area.Width();
    m_vertical.page = m_vertical.visible = area.Height();
    DataRectChanged(m_horizontal.area, m_vertical.area, m_horizontal.page, m_vertical.page);

    const POINTL previous = m_viewport.scroll;
    SetScrollSize();
    // SetScrollSize assigns the position without moving pixels, so a changed one needs a full
    // repaint.
    if (m_viewport.scroll != previous)
        InvalidateAll();
}

void CScroll::SetScrollSize()
{
    auto fit = [](const Axis& axis, LONG& position) {
        // With data of 500 and 200 visible, a position of 350 falls back to 300; data that fits
        // gives 0.
        position = std::max(0, std::min(position, axis.Maximum()));
        WinSendMsg(axis.bar, SBM_SETTHUMBSIZE, MPFROM2SHORT(axis.visible / axis.Scale(), axis.data / axis.Scale()), 0);
        axis.ShowPosition(position);
    };
    fit(m_horizontal, m_viewport.scroll.x);
    fit(m_vertical, m_viewport.scroll.y);
}

void CScroll::HScroll(LONG delta)
{
    CRyTrapFrame frame("CScroll::HScroll");
    const LONG position = m_horizontal.Target(m_viewport.scroll.x, delta);
    m_horizontal.ShowPosition(position);
    MoveHorizontally(position);
}

void CScroll::VScroll(LONG delta)
{
    CRyTrapFrame frame("CScroll::VScroll");
    const LONG position = m_viewport.scroll.y + QueryVScroll(delta);
    m_vertical.ShowPosition(position);
    MoveVertically(position);
}

LONG CScroll::QueryVScroll(LONG delta) const
{
    return m_vertical.Target(m_viewport.scroll.y, delta) - m_viewport.scroll.y;
}

// The position changes together with the pixels, since the hook before may well paint.
void CScroll::MoveHorizontally(LONG position)
{
    const LONG distance = m_viewport.scroll.x - position;
    if (distance == 0)
        return;
    HBeginScroll(distance);
    MovePixels(m_horizontal.area, {std::exchange(m_viewport.scroll.x, position) - position, 0});
    HEndScroll(distance);
}

void CScroll::MoveVertically(LONG position)
{
    // Opposite in sign to the horizontal case, since y grows upward and a higher position moves
    // the contents up.
    const LONG distance = position - m_viewport.scroll.y;
    if (distance == 0)
        return;
    VBeginScroll(distance);
    MovePixels(m_vertical.area, {0, position - std::exchange(m_viewport.scroll.y, position)});
    VEndScroll(distance);
}

void CScroll::MovePixels(const RECTL& area, POINTL by) const
{
    if (area.IsEmpty())
        return;
    // A shift as large as the area leaves no pixels to reuse. Otherwise the area also serves as
    // the clip, so fixed bands stay untouched and the uncovered strip is invalidated.
    if (std::abs(by.x) >= area.Width() || std::abs(by.y) >= area.Height())
        WinInvalidateRect(m_window, &area, false);
    else
        WinScrollWindow(m_window, by.x, by.y, &area, &area, NULLHANDLE, nullptr, SW_INVALIDATERGN);
}

void CScroll::OnHorizontalBar(USHORT command, SHORT slider)
{
    switch (command) {
    case SB_LINELEFT: return HScroll(-QueryHScrollStep());
    case SB_LINERIGHT: return HScroll(QueryHScrollStep());
    case SB_PAGELEFT: return HScroll(-m_horizontal.page);
    case SB_PAGERIGHT: return HScroll(m_horizontal.page);
    case SB_SLIDERTRACK:
    // The slider's value is in bar steps and is turned back into pixels here; the bar is not set
    // again, as the slider already stands there.
    case SB_SLIDERPOSITION: return MoveHorizontally(std::max(0, slider * m_horizontal.Scale()));
    }
}

void CScroll::OnVerticalBar(USHORT command, SHORT slider)
{
    auto isAtEnd = [bar = m_vertical.bar] {
        return SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)) == SHORT2FROMMR(WinSendMsg(bar, SBM_QUERYRANGE, 0, 0));
    };
    const LONG sliderPosition = std::max(0, slider * m_vertical.Scale());
    switch (command) {
    case SB_LINEUP: return VScroll(-QueryVScrollStep());
    case SB_LINEDOWN: return VScroll(QueryVScrollStep());
    case SB_PAGEUP: return VScroll(-m_vertical.page);
    case SB_PAGEDOWN: return VScroll(m_vertical.page);
    case SB_SLIDERTRACK: return MoveVertically(sliderPosition);
    // Rounded steps can stop short of the end: data of 100201 with 200 visible has a maximum of
    // 100001, but the bar ends at 25000, and 25000 * 4 is 100000. A slider at its end therefore
    // goes to the maximum itself.
    case SB_SLIDERPOSITION: return MoveVertically(isAtEnd() ? std::max(0, m_vertical.Maximum()) : sliderPosition);
    }
}
