#include "winframe/matrix/matrix.h"

#include "base/trap/trap_frame.h"
#include "platform/controls/painter.h"
#include "winframe/bubble/bubble.h"
#include "winframe/drawing/colors.h"
#include "winframe/window/control_procedure.h"
#include "winframe/window/window_data.h"
#include "winframe/window/window_tree.h"

#include <utility>
#include <vector>

namespace {

constexpr ULONG kDarkPercent = 50;
constexpr ULONG kLightPercent = 500;
constexpr std::uint64_t kMostCells = 0xFFFF; // each has a window id

using Tracks = std::vector<SMatrixTrack>;

MRESULT QueryTrack(const Tracks& tracks, MPARAM index)
{
    return index < tracks.size() ? MAKEULONG(LOUSHORT(tracks[index].value), LOUSHORT(tracks[index].mode)) : 0;
}

class CMatrix {
public:
    CMatrix(HWND window, const CREATESTRUCT& creation)
        : m_window(window)
        , m_size{creation.cx, creation.cy}
        , m_owner(window)
        , m_bubble(m_owner.Get())
    {
    }

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2);

private:
    MRESULT MatrixWndProc(ULONG message, MPARAM mp1, MPARAM mp2);

    bool CreateCells(ULONG columns, ULONG rows);
    void DestroyCells();
    HWND Cell(std::size_t column, std::size_t row) const;
    bool SendToCells(ULONG message, MPARAM mp1, MPARAM mp2) const;
    bool QueryDimensions(ULONG* columns, ULONG* rows) const;

    void Resize(SIZEL size);
    void CalculateSizes();
    void Layout();
    void SetMargin(ULONG& margin, ULONG cellMessage, MPARAM value, MPARAM layOut);
    void SetTrack(Tracks& tracks, MPARAM indexAndValue, MPARAM modeAndLayOut);
    LONG FitRows(bool apply, ULONG mode);
    LONG FitColumn(bool apply, std::size_t column);

    void SetFrameStyle(ULONG style, bool repaintNow);
    void Paint() const;
    void CellNotified(USHORT code, MPARAM mp2) const;
    void DriveBubble(ULONG message, HWND cell);

    HWND m_window;
    SIZEL m_size;
    std::vector<HWND> m_cells; // row by row
    Tracks m_rows;
    Tracks m_columns;
    SCellLooks m_looks;
    CRyWinRef m_owner; // for the bubble
    CRyBubble m_bubble;
};

MRESULT CMatrix::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_SIZE: Resize({SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)}); return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_TIMER:
    case WM_PRESPARAMCHANGED: RyRepaintNow(m_window); return 0;
    case WM_CONTROL: CellNotified(SHORT2FROMMP(mp1), mp2); return 0;
    case WM_CONTEXTMENU: return WinSendMsg(RyParent(m_window), message, mp1, mp2);
    case WM_MOUSEENTER:
    case WM_MOUSELEAVE: DriveBubble(message, HWNDFROMMP(mp1)); return 0;
    case WM_DESTROY: m_bubble.Clear(); return 0;
    default: return MatrixWndProc(message, mp1, mp2);
    }
}

MRESULT CMatrix::MatrixWndProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("CMatrix::MatrixWndProc", this, m_window, message, mp1, mp2);
    const auto addressedCell = [&] { return Cell(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)); };
    switch (message) {
    case MXM_CALCSIZES: CalculateSizes(); return 0;
    case MXM_LAYOUT: Layout(); return 0;
    case MXM_CREATECELLS: return CreateCells(static_cast<ULONG>(mp1), static_cast<ULONG>(mp2));
    case MXM_DESTROYCELLS: DestroyCells(); return 0;
    case MXM_QUERYDIMENSIONS: return QueryDimensions(PointerFromMp<ULONG>(mp1), PointerFromMp<ULONG>(mp2));
    case MXM_SETMARGINX: SetMargin(m_looks.marginX, CLM_SETMARGINX, mp1, mp2); return 0;
    case MXM_SETMARGINY: SetMargin(m_looks.marginY, CLM_SETMARGINY, mp1, mp2); return 0;
    case MXM_SETFRAMESTYLE: SetFrameStyle(static_cast<ULONG>(mp1), mp2 != 0); return true;
    case MXM_SETCOLUMN: SetTrack(m_columns, mp1, mp2); return 0;
    case MXM_SETROW: SetTrack(m_rows, mp1, mp2); return 0;
    case MXM_QUERYMARGINS: return m_looks.QueryMargins(PointerFromMp<ULONG>(mp1), PointerFromMp<ULONG>(mp2));
    case MXM_QUERYCOLUMN: return mp2 != 0 ? QueryTrack(m_columns, mp1) : 0;
    case MXM_QUERYROW: return QueryTrack(m_rows, mp1);
    case MXM_SETCELLTEXT: return WinSetWindowText(addressedCell(), PointerFromMp<const char>(mp2));
    case MXM_QUERYCELL: return addressedCell();
    case MXM_QUERYFRAMESTYLE: return m_looks.frameStyle;
    case MXM_FITROWS: return MRFROMLONG(FitRows(mp1 != 0, mp2 & kTrackModeMask));
    case MXM_FITCOLUMN: return MRFROMLONG(FitColumn(mp1 != 0, mp2));
    case MXM_LOADBUBBLES: return m_bubble.Load(static_cast<ULONG>(mp1));
    case MXM_SETCELLSTYLE: return SendToCells(CLM_SETFRAMESTYLE, mp1, mp2);
    default: return WinDefWindowProc(m_window, message, mp1, mp2);
    }
}

bool CMatrix::CreateCells(ULONG columns, ULONG rows)
{
    DestroyCells();
    const std::uint64_t count = std::uint64_t{columns} * rows;
    if (count == 0 || count > kMostCells)
        return false;

    for (ULONG id = 1; id <= count; ++id) {
        m_cells.push_back(WinCreateWindow(
            m_window, kTextCellClass, "", WS_VISIBLE, 0, 0, 0, 0, m_window, HWND_BOTTOM, id, &m_looks, nullptr));
    }
    m_columns.resize(columns);
    m_rows.resize(rows);
    Layout();
    return true;
}

void CMatrix::DestroyCells()
{
    m_bubble.Hide();
    m_columns.clear();
    m_rows.clear();
    for (HWND cell : std::exchange(m_cells, {}))
        WinDestroyWindow(cell);
    RyRepaintNow(m_window);
}

HWND CMatrix::Cell(std::size_t column, std::size_t row) const
{
    return column < m_columns.size() && row < m_rows.size() ? m_cells[row * m_columns.size() + column] : NULLHANDLE;
}

bool CMatrix::SendToCells(ULONG message, MPARAM mp1, MPARAM mp2) const
{
    for (HWND cell : m_cells)
        WinSendMsg(cell, message, mp1, mp2);
    return !m_cells.empty();
}

bool CMatrix::QueryDimensions(ULONG* columns, ULONG* rows) const
{
    if (!columns || !rows)
        return false;
    *columns = static_cast<ULONG>(m_columns.size());
    *rows = static_cast<ULONG>(m_rows.size());
    return true;
}

void CMatrix::Resize(SIZEL size)
{
    if (std::exchange(m_size, size) == size)
        return;
    Layout();
    RyRepaintNow(m_window);
}

void CMatrix::CalculateSizes()
{
    CalculateWith(m_columns, m_size.cx - 2 * kCellFrameWidth);
    CalculateWith(m_rows, m_size.cy - 2 * kCellFrameWidth);
}

void CMatrix::Layout()
{
    CalculateSizes();
    LONG y = m_size.cy - kCellFrameWidth;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        y -= m_rows[row].size;
        LONG x = kCellFrameWidth;
        for (std::size_t column = 0; column < m_columns.size(); ++column) {
            const SIZEL size{m_columns[column].size, m_rows[row].size};
            RyPlace(Cell(column, row), RECTL::At({x, y}, size));
            x += size.cx;
        }
    }
}

void CMatrix::SetMargin(ULONG& margin, ULONG cellMessage, MPARAM value, MPARAM layOut)
{
    margin = SHORT1FROMMP(value);
    SendToCells(cellMessage, value, layOut);
    if (layOut)
        Layout();
}

void CMatrix::SetTrack(Tracks& tracks, MPARAM indexAndValue, MPARAM modeAndLayOut)
{
    const USHORT index = SHORT1FROMMP(indexAndValue);
    if (index >= tracks.size())
        return;
    tracks[index].mode = modeAndLayOut & kTrackModeMask;
    tracks[index].value = SHORT2FROMMP(indexAndValue);
    if (SHORT2FROMMP(modeAndLayOut) != 0)
        Layout();
}

LONG CMatrix::FitRows(bool apply, ULONG mode)
{
    LONG sum = 0;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        LONG height = 0;
        for (std::size_t column = 0; column < m_columns.size(); ++column)
            height = std::max(height, LONGFROMMR(WinSendMsg(Cell(column, row), CLM_QUERYHEIGHT, 0, 0)));
        if (apply)
            m_rows[row] = {mode, height};
        sum += height;
    }
    if (apply)
        Layout();
    return m_cells.empty() ? 0 : sum + 2 * kCellFrameWidth;
}

LONG CMatrix::FitColumn(bool apply, std::size_t column)
{
    if (column >= m_columns.size())
        return 0;
    LONG width = 0;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        width = std::max(width, LONGFROMMR(WinSendMsg(Cell(column, row), CLM_QUERYWIDTH, 0, 0)));
    if (apply) {
        m_columns[column] = {kTrackFixed, width};
        Layout();
    }
    return width;
}

void CMatrix::SetFrameStyle(ULONG style, bool repaintNow)
{
    m_looks.frameStyle = style;
    RyRepaint(m_window, repaintNow);
}

// The background is filled also behind cells, because fixed ones need not cover it.
void CMatrix::Paint() const
{
    const HPS space = WinBeginPaint(m_window, NULLHANDLE, nullptr);
    const LONG background = platform::QueryWindowColor(m_window, PP_BACKGROUNDCOLOR, SYSCLR_DIALOGBACKGROUND);
    const auto dark = static_cast<LONG>(RySetColor(background, space, kDarkPercent, kColorIsRgb | kColorApplyPercent));
    const auto light =
        static_cast<LONG>(RySetColor(background, space, kLightPercent, kColorIsRgb | kColorApplyPercent));

    const RECTL bounds = RECTL::At({}, m_size);
    platform::UseRgbColors(space);
    platform::painter::Fill(space, bounds, background);
    m_looks.DrawFrame(space, bounds, dark, light);
    WinEndPaint(space);
}

void CMatrix::CellNotified(USHORT code, MPARAM mp2) const
{
    if (code == CLN_PPCHANGED)
        WinSendMsg(RyParent(m_window), WM_CONTROL, MPFROM2SHORT(RyWindowId(m_window), MXN_PPCHANGED), mp2);
}

void CMatrix::DriveBubble(ULONG message, HWND cell)
{
    if (cell == m_window || !m_bubble.HasTable())
        return;
    if (message == WM_MOUSEENTER)
        m_bubble.MouseEnter(cell);
    else
        m_bubble.MouseLeave(cell);
}

} // namespace

bool RyRegisterMatrixClass(HAB anchorBlock)
{
    CRyTrapFrame frame("RyRegisterMatrixClass");
    return WinRegisterClass(anchorBlock, kTextCellClass, TextWndProc, 0, kControlWordBytes)
        && WinRegisterClass(anchorBlock, kMatrixClass, MatrixWndProc, 0, kControlWordBytes);
}

MRESULT MatrixWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("MatrixWndProc", 0, window, message, mp1, mp2);
    return RyControlProcedure<CMatrix>(window, message, mp1, mp2);
}
