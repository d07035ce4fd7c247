// What the list adds to its scrolling base: the fixed bands, the coupled list, and scrolling by rows and columns.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"

using namespace ovlist;

namespace {

constexpr USHORT kOverflowTag = 2;
constexpr std::size_t kFontStringSize = 256;

} // namespace

void COVList::HBeginScroll(LONG distance)
{
    CloseEdit(OVLEDIT_HSCROLL);
    // The hook counts pixels moved to the right while HScroll counts forward scrolling, hence the
    // sign: going from 10 to 30 gives a distance of -20, and the other list scrolls by 20.
    Mirror(OVLCP_HSCROLL, [distance](COVList& other) { other.HScroll(-distance); });
}

void COVList::HEndScroll(LONG)
{
    // The frames of rows stay where they are while the cells move under them.
    if (m_emphasis1.Count() || m_emphasis2.Count() || m_dropTarget.Exists())
        InvalidateRow(Rows().All());
    FinishScroll();
}

// What scrolls in is painted at once, so that a run of steps shows each of them.
void COVList::VBeginScroll(LONG distance)
{
    CloseEdit(OVLEDIT_VSCROLL);
    Mirror(OVLCP_VSCROLL, [distance](COVList& other) { other.VScroll(distance); });
    WinSetWindowBits(m_window, QWL_STYLE, WS_SYNCPAINT, WS_SYNCPAINT);
}

void COVList::VEndScroll(LONG)
{
    WinSetWindowBits(m_window, QWL_STYLE, m_settings.syncPaint ? WS_SYNCPAINT : 0, WS_SYNCPAINT);
    FinishScroll();
}

void COVList::FinishScroll()
{
    if (m_appearance.listEmphasis)
        InvalidateAll();
    Publish();
    DrawCursor();
}

ULONG COVList::QueryVScrollType() const
{
    return m_coupling.forcedBars & OVLCP_VSCROLLBAR ? OVLS_VSCROLLALWAYS : m_metrics.style & OVLS_VSCROLLMASK;
}

ULONG COVList::QueryHScrollType() const
{
    return m_coupling.forcedBars & OVLCP_HSCROLLBAR ? OVLS_HSCROLLALWAYS : m_metrics.style & OVLS_HSCROLLMASK;
}

void COVList::HScrollShowed(bool)
{
    // The need is worked out from the sizes, not from whether the bar is shown. A bar forced by
    // the other list would otherwise count as needed, and the two lists would keep each other's
    // bars up for good.
    ShareBar(OVLCP_HSCROLLBAR, DataSize().cx > View().area.Width(), OVLR_COUPLEDHORZ);
}

void COVList::VScrollShowed(bool)
{
    ShareBar(OVLCP_VSCROLLBAR, DataSize().cy > View().area.Height(), OVLR_COUPLEDVERT);
}

void COVList::ShareBar(ULONG kind, bool needed, USHORT reason)
{
    Mirror(kind, [=](COVList& other) {
        // Replaces just this bar's bit. The other list's retest can lead back here through its own
        // HScrollShowed or VScrollShowed, and the comparison below ends that round trip once
        // nothing changes.
        const ULONG forced = (other.m_coupling.forcedBars & ~kind) | (needed ? kind : 0);
        if (std::exchange(other.m_coupling.forcedBars, forced) != forced)
            other.RetestScrollBars(reason);
    });
}

LONG COVList::QueryVScrollStep() const
{
    return m_rows.BodyPitch();
}

void COVList::StyleChanged()
{
    SetCtrlData(nullptr);
}

void COVList::FontChanged()
{
    CRyTrapFrame frame("COVList::FontChanged");
    m_rows.Measure();
    Mirror(OVLCP_FONT, [this](COVList& other) {
        char font[kFontStringSize];
        // Asks for a font set on this window itself; without one, the other list's own font is
        // removed as well, so that it inherits again.
        if (const ULONG size =
                WinQueryPresParam(m_window, PP_FONTNAMESIZE, 0, nullptr, sizeof font, font, QPF_NOINHERIT))
            WinSetPresParam(other.m_window, PP_FONTNAMESIZE, size, font);
        else
            WinRemovePresParam(other.m_window, PP_FONTNAMESIZE);
    });
}

void COVList::DataRectChanged(RECTL& horizontalArea, RECTL& verticalArea, LONG& horizontalPage, LONG& verticalPage)
{
    horizontalArea = RectOf(m_columns.ScrollBand(), {View().area.yBottom, m_rows.HeaderBand().to});
    horizontalPage = std::max(0, horizontalArea.Width());
    verticalArea = RectOf(View().Across(), m_rows.ScrollBand());
    verticalPage = std::max(0, verticalArea.Height());
    // Cuts the page to whole rows: 105 pixels at a pitch of 20 become 100. A page of one row or
    // less stays as it is, since cutting it would leave zero.
    if (const LONG pitch = m_rows.BodyPitch(); pitch > 0 && verticalPage > pitch)
        verticalPage -= verticalPage % pitch;
}

void COVList::Size()
{
    UpdateOverflow();
    DrawCursor();
}

void COVList::RetestScrollBars(USHORT reason)
{
    // The cause is stored first because a bar's notification carries it, and the data size is set
    // before TestScroll, which reads it. Overflow comes last, as the bars change the visible area.
    m_cause = reason;
    SetDataSize({m_columns.DataWidth(), m_rows.DataHeight()});
    TestScroll();
    Publish();
    UpdateOverflow();
}

void COVList::UpdateOverflow()
{
    auto update = [this](bool& flag, bool value) {
        if (std::exchange(flag, value) != value)
            Notify(OVLN_OVERFLOW, MPFROM2SHORT(kOverflowTag, m_cause | value));
    };
    // True means that the data is smaller than the view, and a notification goes out only when
    // that changes.
    update(m_overflow.lower, DataSize().cy < View().area.Height());
    update(m_overflow.narrower, DataSize().cx < View().area.Width());
}

void COVList::ScrollToRow(LONG bodyRow)
{
    SetScrollPos(true, m_rows.Body().OffsetOf(std::min(bodyRow, Rows().body)));
}

void COVList::ScrollIntoView(CellPosition cell)
{
    VScroll(m_rows.QueryRowViewable(cell.row));
    HScroll(m_columns.QueryColViewable(cell.col));
}

void COVList::SetScrollPos(bool vertical, LONG position)
{
    // Saturated keeps the position within kMaxExtent, so the subtraction cannot overflow.
    if (vertical)
        VScroll(Saturated(position) - View().scroll.y);
    else
        HScroll(Saturated(position) - View().scroll.x);
}
