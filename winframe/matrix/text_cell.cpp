#include "winframe/matrix/text_cell.h"

#include "base/trap/trap_frame.h"
#include "platform/controls/painter.h"
#include "platform/controls/static.h"
#include "winframe/drawing/colors.h"
#include "winframe/drawing/text.h"
#include "winframe/window/control_procedure.h"
#include "winframe/window/window_tree.h"

#include <utility>

namespace {

constexpr ULONG kDarkPercent = 50;
constexpr ULONG kLightPercent = 1200;

// The window keeps the text, as it does for any class.
class CStatCell {
public:
    CStatCell(HWND window, const CREATESTRUCT& creation);

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) { return TextWndProc(message, mp1, mp2); }

private:
    MRESULT TextWndProc(ULONG message, MPARAM mp1, MPARAM mp2);
    void QueryColors();
    void QueryFont();
    void LooksChanged(MPARAM parameter);
    bool Change(ULONG& setting, MPARAM value, bool repaintNow) const;
    MRESULT SetText(MPARAM parameters) const;
    LONG NeededWidth() const;
    LONG NeededHeight() const;
    void Paint() const;
    void DrawMatrixBox(HPS space) const;
    void DrawMatrixText(HPS space) const;
    RECTL Bounds() const;
    RECTL FrameRectangle() const;

    HWND m_window;
    SCellLooks m_looks;
    LONG m_background = 0;
    LONG m_foreground = 0;
    LONG m_lineHeight = 0;
};

CStatCell::CStatCell(HWND window, const CREATESTRUCT& creation)
    : m_window(window)
{
    CRyTrapFrame frame("CStatCell::CStatCell");
    const auto* looks = static_cast<const SCellLooks*>(creation.pCtlData);
    if (looks && looks->size >= sizeof *looks)
        m_looks = *looks;
    RyChangeStyle(window, SS_TEXT | DT_CENTER | DT_VCENTER | DT_WORDBREAK, 0);
    QueryColors();
    QueryFont();
}

MRESULT CStatCell::TextWndProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("CStatCell::TextWndProc", this, m_window, message, mp1, mp2);
    switch (message) {
    case WM_SIZE:
    case WM_TIMER: RyRepaintNow(m_window); return 0;
    case WM_SETWINDOWPARAMS: return SetText(mp1);
    case WM_PAINT: Paint(); return 0;
    case WM_PRESPARAMCHANGED: LooksChanged(mp1); return 0;
    case WM_MOUSEENTER:
    case WM_MOUSELEAVE:
    case WM_CONTEXTMENU: return WinSendMsg(RyParent(m_window), message, mp1, mp2);
    case CLM_SETMARGINX: return Change(m_looks.marginX, SHORT1FROMMP(mp1), mp2 != 0);
    case CLM_SETMARGINY: return Change(m_looks.marginY, SHORT1FROMMP(mp1), mp2 != 0);
    case CLM_SETFRAMESTYLE: return Change(m_looks.frameStyle, mp1, mp2 != 0);
    case CLM_QUERYFRAMESTYLE: return m_looks.frameStyle;
    case CLM_QUERYMARGINS: return m_looks.QueryMargins(PointerFromMp<ULONG>(mp1), PointerFromMp<ULONG>(mp2));
    case CLM_QUERYHEIGHT: return MRFROMLONG(NeededHeight());
    case CLM_QUERYWIDTH: return MRFROMLONG(NeededWidth());
    default: return WinDefWindowProc(m_window, message, mp1, mp2);
    }
}

void CStatCell::QueryColors()
{
    m_foreground = platform::QueryWindowColor(m_window, PP_FOREGROUNDCOLOR, SYSCLR_WINDOWSTATICTEXT);
    m_background = platform::QueryWindowColor(m_window, PP_BACKGROUNDCOLOR, SYSCLR_DIALOGBACKGROUND);
}

void CStatCell::QueryFont()
{
    CRyTrapFrame frame("CStatCell::QueryFont");
    const FONTMETRICS font = RyQueryFontMetrics(CRyWindowSpace(m_window));
    m_lineHeight = std::max(font.lEmHeight, font.lMaxBaselineExt);
}

void CStatCell::LooksChanged(MPARAM parameter)
{
    QueryColors();
    QueryFont();
    RyRepaintNow(m_window);
    WinSendMsg(RyParent(m_window), WM_CONTROL, MPFROM2SHORT(RyWindowId(m_window), CLN_PPCHANGED), parameter);
}

bool CStatCell::Change(ULONG& setting, MPARAM value, bool repaintNow) const
{
    if (std::exchange(setting, static_cast<ULONG>(value)) == value)
        return false;
    RyRepaint(m_window, repaintNow);
    return true;
}

MRESULT CStatCell::SetText(MPARAM parameters) const
{
    const MRESULT result = WinDefWindowProc(m_window, WM_SETWINDOWPARAMS, parameters, 0);
    RyRepaintNow(m_window);
    WinUpdateWindow(m_window);
    return result;
}

LONG CStatCell::NeededWidth() const
{
    const CRyWindowSpace space(m_window);
    const LONG widestLine = platform::painter::TextSize(space, platform::WindowText(m_window)).cx;
    return widestLine + platform::TextWidth(space, " ") + 2 * (LOUSHORT(m_looks.marginX) + kCellFrameWidth);
}

LONG CStatCell::NeededHeight() const
{
    return m_lineHeight + 2 * (LOUSHORT(m_looks.marginY) + kCellFrameWidth);
}

void CStatCell::Paint() const
{
    const HPS space = WinBeginPaint(m_window, NULLHANDLE, nullptr);
    platform::UseRgbColors(space);
    DrawMatrixBox(space);
    DrawMatrixText(space);
    WinEndPaint(space);
}

void CStatCell::DrawMatrixBox(HPS space) const
{
    CRyTrapFrame frame("CStatCell::DrawMatrixBox");
    platform::painter::Fill(space, Bounds(), m_background);
    m_looks.DrawFrame(
        space, FrameRectangle(), RyShade(m_background, kLightPercent), RyShade(m_background, kDarkPercent));
}

void CStatCell::DrawMatrixText(HPS space) const
{
    CRyTrapFrame frame("CStatCell::DrawMatrixText");
    const RECTL inside = FrameRectangle().Inflated(-kCellFrameWidth, -kCellFrameWidth);
    if (!inside.IsEmpty())
        platform::painter::Text(space, inside, platform::WindowText(m_window), DT_CENTER | DT_VCENTER, m_foreground);
}

RECTL CStatCell::Bounds() const
{
    return RECTL::At({}, RyPosition(m_window).Rect().Size());
}

RECTL CStatCell::FrameRectangle() const
{
    return Bounds().Inflated(-LOUSHORT(m_looks.marginX), -LOUSHORT(m_looks.marginY));
}

} // namespace

MRESULT TextWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("TextWndProc", 0, window, message, mp1, mp2);
    return RyControlProcedure<CStatCell>(window, message, mp1, mp2);
}
