// The ticker as a window: its messages, its font and its painting.
#include "winframe/running_text/running_text.h"

#include "base/text/text_functions.h"
#include "base/trap/trap_frame.h"
#include "platform/kernel/memory.h"
#include "winframe/drawing/colors.h"
#include "winframe/drawing/text.h"
#include "winframe/running_text/ticker.h"
#include "winframe/window/control_procedure.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr LONG kDefaultStep = 1;
constexpr ULONG kDefaultInterval = 30;

} // namespace

bool RyRegisterRunText(HAB anchorBlock)
{
    CRyTrapFrame frame("RyRegisterRunText");
    // CS_MOVENOTIFY brings the WM_MOVE messages that keep m_position right, which Paint needs to
    // find the window's place in its parent.
    return WinRegisterClass(
        anchorBlock, kRunTextClass, RunTextWndProc, CS_SIZEREDRAW | CS_MOVENOTIFY, kControlWordBytes);
}

MRESULT RunTextWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("RunTextWndProc", 0, window, message, mp1, mp2);
    return RyControlProcedure<CRunText>(window, message, mp1, mp2);
}

CRunText::CRunText(HWND window, const CREATESTRUCT& creation)
    : m_anchorBlock(WinQueryAnchorBlock(window))
    , m_window(window)
    , m_position{creation.x, creation.y}
    , m_size{creation.cx, creation.cy}
{
}

// The RTM messages are the ticker's interface for other windows. A message that is not listed goes
// to the default procedure.
MRESULT CRunText::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    const auto value = static_cast<ULONG>(mp1);
    switch (message) {
    case WM_CREATE: Create(); return 0;
    case WM_DESTROY: Destroy(); return 0;
    case WM_MOVE: Move(); return 0;
    case WM_SIZE: SetSize(SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)); return 0;
    case WM_SETWINDOWPARAMS: return SetParameters(PointerFromMp<const WNDPARAMS>(mp1));
    case WM_QUERYWINDOWPARAMS: return QueryParameters(PointerFromMp<WNDPARAMS>(mp1));
    case WM_PAINT: Paint(); return 0;
    case WM_TIMER: Next(); return 0;
    case WM_PRESPARAMCHANGED: LooksChanged(value); return 0;
    // The id of 0 lets the text take its position on the band as its id.
    case RTM_ADDTEXT: return AddText(PointerFromMp<const char>(mp1), static_cast<ULONG>(mp2), 0);
    case RTM_REMOVETEXT: RemoveText(value); return 0;
    case RTM_QUERYCOUNT: return m_items.size();
    case RTM_QUERYSTARTED: return StartedCount();
    case RTM_QUERYTEXT: return QueryText(value, PointerFromMp<char>(mp2));
    case RTM_QUERYNEXTID: return QueryID(value);
    case RTM_SETSTEP: m_step = SHORT1FROMMP(mp1); return 0;
    case RTM_SETINTERVAL: SetInterval(value); return 0;
    case RTM_QUERYSTEP: return MRFROMLONG(m_step);
    case RTM_QUERYINTERVAL: return m_interval;
    case RTM_SETPAUSE: SetPause(value, LONGFROMMP(mp2)); return 0;
    case RTM_QUERYCHARWIDTH: return MRFROMLONG(m_characterWidth);
    default: return WinDefWindowProc(m_window, message, mp1, mp2);
    }
}

void CRunText::Create()
{
    FontChanged();
    Init();
}

void CRunText::Init()
{
    m_step = kDefaultStep;
    m_interval = kDefaultInterval;
}

// A tick may be under way, so the texts are only marked; they go with the object.
void CRunText::Destroy()
{
    // The id 0 matches each text.
    RemoveText(0);
    StopTimer();
}

void CRunText::Move()
{
    // WM_MOVE brings no coordinates, so the position is asked for.
    m_position = RyPosition(m_window).Rect().Origin();
}

void CRunText::FontChanged()
{
    const FONTMETRICS font = RyQueryFontMetrics(CRyWindowSpace(m_window));
    // A font that reports no lower-case descent gets one from its other measures: a line height of
    // 16, an ascent of 10 and an internal leading of 3 leave 3.
    m_descent = font.lLowerCaseDescent != 0 ? font.lLowerCaseDescent
                                            : font.lMaxBaselineExt - font.lLowerCaseAscent - font.lInternalLeading;
    m_lineHeight = font.lMaxBaselineExt;
    m_characterWidth = font.lAveCharWidth;

    // Each text moves by what the texts before it have grown, so the gaps between them stay. If
    // the first goes from 50 to 60 and the second from 40 to 48, the second moves by 10 and the
    // third by 18. The move must use the growth so far, before the text's own width is added.
    RyBandPosition growth = 0;
    for (CText& item : m_items) {
        item.MoveBy(growth);
        growth -= item.Width();
        item.Measure(m_window);
        growth += item.Width();
    }
    WinInvalidateRect(m_window, nullptr, false);
}

void CRunText::LooksChanged(ULONG parameter)
{
    // Only the font changes widths. The foreground and background colours, as RGB or index, need
    // just a repaint, and later ids are ignored.
    if (parameter == PP_FONTNAMESIZE)
        FontChanged();
    else if (parameter <= PP_BACKGROUNDCOLORINDEX)
        WinInvalidateRect(m_window, nullptr, false);
}

void CRunText::SetInterval(ULONG interval)
{
    m_interval = interval;
    // Starting a running timer again gives it the new interval. Without texts the timer stays off
    // until AddText starts it.
    if (!m_items.empty())
        StartTimer();
}

bool CRunText::SetParameters(const WNDPARAMS* parameters)
{
    // The return value tells whether a text was added; a null text pointer gives false.
    return parameters && parameters->fsStatus & WPM_TEXT && AddText(parameters->pszText, kRunTextOnce, 0) != 0;
}

bool CRunText::QueryParameters(WNDPARAMS* parameters) const
{
    if (!platform::IsReadableMemory(parameters, sizeof *parameters))
        return false;
    // With no texts, or when neither text nor length is asked for, the default procedure answers.
    if (m_items.empty() || !(parameters->fsStatus & (WPM_TEXT | WPM_CCHTEXT)))
        return WinDefWindowProc(m_window, WM_QUERYWINDOWPARAMS, MPFROMP(parameters), 0) != 0;

    std::string all;
    for (const CText& item : m_items) {
        // A removed text is left out here even while it still runs across the window.
        if (!item.Has(CText::kRemoved))
            all += item.Text();
    }
    // cchText is the buffer's size here and becomes the text's length below. In the other order, a
    // long text would pass for a large buffer.
    if (parameters->fsStatus & WPM_TEXT && parameters->pszText && parameters->cchText > 0)
        RyCopyString({parameters->pszText, parameters->cchText}, all);
    if (parameters->fsStatus & WPM_CCHTEXT)
        parameters->cchText = static_cast<ULONG>(all.size());
    return true;
}

// The first WM_PAINT only has the parent paint the background, which brings the second.
void CRunText::Paint()
{
    RECTL damage;
    const HPS space = WinBeginPaint(m_window, NULLHANDLE, &damage);
    if (m_backgroundIsFresh)
        DrawTexts(space, damage);
    WinEndPaint(space);

    // The flag flips between the two paints: the first sets it and invalidates the parent, the
    // second draws and clears it. Empty damage also leaves it clear, so there is no endless round
    // of repaints.
    m_backgroundIsFresh = !m_backgroundIsFresh && !damage.IsEmpty();
    if (m_backgroundIsFresh) {
        // The damage is relative to this window, while the parent needs its own coordinates: with
        // the window at x 100, damage from 0 starts at 100. Passing true below includes the
        // children, and so this window.
        const RECTL inParent = damage.Moved(m_position);
        WinInvalidateRect(RyParent(m_window), &inParent, true);
    }
}

void CRunText::DrawTexts(HPS space, const RECTL& damage) const
{
    RySetBackColor(m_window, space);
    RySetColor(m_window, space);
    // Coordinates grow upwards. In a window 30 high, with a line height of 16 and a descent of 4,
    // the baseline is at 15 + 4 - 8 = 11.
    const LONG baseline = m_size.cy / 2 + m_descent - m_lineHeight / 2;
    for (const CText& item : m_items) {
        // Texts lie in order along the band, so once one has yet to come in, those behind it need
        // no look.
        if (item.Start() >= m_scrollPosition)
            break;
        // The scroll position is the band's place at the right edge. In a window 200 wide, a text
        // at 100 is drawn at x 150 when the scroll position is 150, and reaches x 0 at 300.
        const POINTL start{static_cast<LONG>(item.Start() + m_size.cx - m_scrollPosition), baseline};
        const RECTL shown = RECTL::At({start.x, 0}, {item.Width(), m_size.cy}).Intersected(damage);
        if (item.IsWithdrawn() || shown.IsEmpty())
            continue;
        // The drawing call counts the right and upper edges as inside, while RECTL leaves them
        // out: 0 to 10 becomes 0 to 9.
        const RECTL inclusive{shown.xLeft, shown.yBottom, shown.xRight - 1, shown.yTop - 1};
        GpiCharStringPosAt(space, &start, &inclusive, CHS_CLIP | (item.IsTransparent() ? 0 : CHS_OPAQUE),
            static_cast<LONG>(item.Text().size()), item.Text().data(), nullptr);
    }
}
