// Routes the system's messages and those that the list posts to itself. Focus, timers and the window text.

#include "base/text/text_functions.h"
#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/markup/compiler.h"
#include "ovlist/markup/escapes.h"
#include "ovlist/private_messages.h"

using namespace ovlist;

namespace {

bool HasCtrlData(const WNDPARAMS& params)
{
    return (params.fsStatus & WPM_CTLDATA) && params.pCtlData && params.cbCtlData >= sizeof(SOVListCtrlData);
}

} // namespace

MRESULT COVList::WndProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("COVList::WndProc", this, message, mp1, mp2);
    const POINTL point = POINTFROMMP(mp1);
    if (IsEditGesture(message)) {
        OpenEdit(HitTest(point), OVLO_KEYBOARD | OVLO_MOUSE);
        return true;
    }

    switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ENABLE: OnEnable(mp1 != 0); return 0;
    case WM_SETFOCUS: OnFocus(HWNDFROMMP(mp1), SHORT1FROMMP(mp2) != 0); return 0;
    case WM_SETWINDOWPARAMS: return SetWindowParams(*PointerFromMp<const WNDPARAMS>(mp1));
    case WM_QUERYWINDOWPARAMS: return QueryWindowParams(*PointerFromMp<WNDPARAMS>(mp1));
    case WM_TIMER: return OnTimer(mp1, mp2);
    case WM_SEM4: RetestScrollBars(OVLR_COLSIZING); return 0;
    case WM_CONTROL: return WinSendMsg(WinQueryWindow(m_window, QW_PARENT), message, mp1, mp2);
    case WM_CHAR: return OnChar(mp1, mp2) ? 1 : WinDefWindowProc(m_window, message, mp1, mp2);

    case WM_MOUSEMOVE: OnMouseMove(point); return true;
    case WM_MOUSELEAVE: LeavePointerCell(); return 0;
    case WM_BUTTON1DOWN: OnButtonDown(point); return 0;
    case WM_BUTTON1UP: OnButtonUp(); return 0;
    case WM_BUTTON1CLICK: SingleEmphasisNotify(OVLN_CLICK, HitTest(point), OVLO_MOUSE); return 0;
    case WM_BUTTON1DBLCLK: OnDoubleClick(point); return 0;
    case WM_BUTTON2DOWN: return 0;
    case WM_BUTTON3DOWN: TakeFocus(); return 0;
    case WM_CONTEXTMENU:
        SingleEmphasisNotify(OVLN_CONTEXTMENU, HitTest(point), SHORT2FROMMP(mp2) ? OVLO_KEYBOARD : OVLO_MOUSE);
        return 0;

    case WM_BEGINDRAG: OnBeginDrag(point); return true;
    case WM_ENDDRAG: return 0;
    case DM_DRAGOVER: return OnDragOver(PointerFromMp<DRAGINFO>(mp1), POINTFROMMP(mp2));
    case DM_DRAGLEAVE: OnDragEnd(OVLN_DRAGLEAVE, PointerFromMp<DRAGINFO>(mp1)); return 0;
    case DM_DROP: OnDragEnd(OVLN_DROP, PointerFromMp<DRAGINFO>(mp1)); return 0;
    case DM_DROPHELP: OnDragEnd(OVLN_DROPHELP, PointerFromMp<DRAGINFO>(mp1)); return 0;

    default: return PrivateProc(message, mp1, mp2);
    }
}

MRESULT COVList::PrivateProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case OVLM_P_CHECKOVERLAP: m_overlapped = IsOverlapped(); break;
    case OVLM_P_SETROWHEIGHT: SetRowHeight(mp1 & OVLA_MASK, LONGFROMMP(mp2)); break;
    case OVLM_P_CLIPPEDCELLS: ReportClippedCells(); break;
    case OVLM_P_FOCUS:
        // The editor may have been closed since.
        if (WinIsWindowVisible(HWNDFROMMP(mp1)))
            WinSetFocus(HWND_DESKTOP, HWNDFROMMP(mp1));
        break;
    case OVLM_P_REPAINTCELLS:
        while (const std::optional<RepaintRecord> record = m_source->TakeRepaintRecord())
            InvalidateCell(record->row, record->cols);
        break;
    case OVLM_P_SHOWTEXT:
        if (m_showRequest)
            ScrollTextIntoView(*m_showRequest);
        break;
    default: return CScroll::WndProc(message, mp1, mp2);
    }
    return 0;
}

bool COVList::IsEditGesture(ULONG message) const
{
    if (EditTrigger() != OVLOPT_EDITONGESTURE)
        return false;
    const ULONG gesture = WinQuerySysValue(HWND_DESKTOP, SV_TEXTEDIT);
    auto held = [](LONG key, USHORT flag) { return IsKey(key) ? flag : 0; };
    return message == LOUSHORT(gesture)
        && (HIUSHORT(gesture) & (held(VK_SHIFT, KC_SHIFT) | held(VK_CTRL, KC_CTRL) | held(VK_ALT, KC_ALT)));
}

MRESULT COVList::OnTimer(MPARAM mp1, MPARAM mp2)
{
    if (SHORT1FROMMP(mp1) == kTypeAheadTimer) {
        m_keyboard.prefix.clear();
        WinStopTimer(WinQueryAnchorBlock(m_window), m_window, kTypeAheadTimer);
    } else if (SHORT1FROMMP(mp1) == kAutoScrollTimer) {
        POINTL pointer;
        WinQueryPointerPos(HWND_DESKTOP, &pointer);
        MouseSetCursor(FromDesktop(pointer));
    } else {
        return CScroll::WndProc(WM_TIMER, mp1, mp2);
    }
    return 0;
}

void COVList::OnEnable(bool enabled)
{
    m_metrics.style = (m_metrics.style & ~WS_DISABLED) | (enabled ? 0 : WS_DISABLED);
}

void COVList::OnFocus(HWND other, bool gained)
{
    const bool hasFocus = gained != (other == m_window);
    if (std::exchange(m_hasFocus, hasFocus) == hasFocus)
        return;
    if (!hasFocus)
        WinDestroyCursor(m_window);
    InvalidateCursor();
    Notify(hasFocus ? OVLN_SETFOCUS : OVLN_KILLFOCUS, MPFROMHWND(other));
}

bool COVList::SetWindowParams(const WNDPARAMS& params)
{
    if (HasCtrlData(params)) {
        auto* record = static_cast<SOVListCtrlData*>(params.pCtlData);
        record->ulVersion = OVL_VERSION;
        ApplyCtrlData(ControlBlock(*record, params.cbCtlData));
    }
    if (params.fsStatus & WPM_TEXT)
        ChangeText(params.pszText ? params.pszText : "");
    return HasCtrlData(params) || (params.fsStatus & (WPM_TEXT | WPM_CBCTLDATA));
}

bool COVList::QueryWindowParams(WNDPARAMS& params) const
{
    const bool wantsCtrlData = HasCtrlData(params);
    if (wantsCtrlData)
        QueryCtrlData(*static_cast<SOVListCtrlData*>(params.pCtlData));
    if (params.fsStatus & WPM_CBCTLDATA)
        params.cbCtlData = sizeof(SOVListCtrlData);
    // The text first, while cchText is still the size of the buffer.
    if ((params.fsStatus & WPM_TEXT) && params.pszText && params.cchText > 0 && !m_text.text.empty())
        RyCopyString({params.pszText, params.cchText}, m_text.text);
    if (params.fsStatus & WPM_CCHTEXT)
        params.cchText = static_cast<ULONG>(m_text.text.size());
    return wantsCtrlData || (params.fsStatus & (WPM_CBCTLDATA | WPM_TEXT | WPM_CCHTEXT));
}

void COVList::SetText(std::string_view text)
{
    m_text.text = text;
    m_text.compiled.used = 0;
    CompileText(UnescapeText(m_text.text), MarkupSyntax(), 1, m_text.compiled, nullptr);
    m_rows.SetHasText(!text.empty());
}

void COVList::ChangeText(std::string_view text)
{
    const bool hadText = m_rows.HasText();
    SetText(text);
    if (m_rows.HasText() == hadText)
        return InvalidateRect(RectOf(View().Across(), m_rows.TextBand()), Repaint::Later);
    RowCountChanged(Rows());
    RetestScrollBars(OVLR_ROWCOUNT);
    InvalidateAll();
}
