// Telling the owner, and what becomes of the cells whose text did not fit.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"

#include <map>

using namespace ovlist;

namespace {

// Both by AreaIndex.
constexpr ULONG kWidenFlags[] = {OVLCF_WIDENTITLE, OVLCF_WIDENHEADER, OVLCF_WIDENBODY, OVLCF_WIDENFOOTER};
constexpr ULONG kGrowOptions[] = {OVLOPT_GROWTITLE, OVLOPT_GROWHEADER, OVLOPT_GROWBODY, OVLOPT_GROWFOOTER};

// Drop-target bits overlap the mark of the window-text row, so the row decides that.
ULONG AreaOf(const SClipCell& cell)
{
    return cell.row == OVL_TEXTROW ? OVLA_TEXTROW : cell.flags & OVLA_MASK & ~OVLA_TEXTROW;
}

} // namespace

MRESULT COVList::Notify(USHORT code, MPARAM mp2)
{
    CRyTrapFrame frame("COVList::Notify");
    const HWND owner = m_constructing ? NULLHANDLE : WinQueryWindow(m_window, QW_OWNER);
    return owner ? WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(WinQueryWindowUShort(m_window, QWS_ID), code), mp2) : 0;
}

SOVListCell COVList::FillCellStruct(CellPosition cell, bool selected) const
{
    SOVListCell record{cell.row, cell.col, selected ? OVLC_SELECTED : 0};
    if (cell.row == OVL_TEXTROW)
        record.flags |= OVLA_TEXTROW;
    if (cell.row == OVL_TEXTROW || ColumnCount() == 0)
        return record;

    if (cell.row == m_cursor.row)
        record.flags |= OVLC_CURSOR;
    if (cell.row == m_dropTarget.cell.row)
        record.flags |= m_dropTarget.bits;
    if (cell.row >= 0) {
        record.flags |= Rows().AreaOf(cell.row);
        record.row = static_cast<LONG>(Rows().BodyRowFromRow(cell.row));
    }
    return record;
}

SOVListCell COVList::FillCellStructSel(CellPosition cell) const
{
    return FillCellStruct(cell, IsSelected(cell));
}

MRESULT COVList::SingleEmphasisNotify(USHORT code, CellPosition cell, ULONG origin)
{
    SOVListCell record = FillCellStructSel(cell);
    record.flags |= origin;
    return Notify(code, MPFROMP(&record));
}

// Only the largest need of each column and of each area is asked for, or a later, smaller one would undo it.
void COVList::ReportClippedCells()
{
    std::map<LONG, LONG> widths;
    std::map<ULONG, LONG> heights;
    for (SClipCell cell : ClearClippedCells()) {
        if (cell.cxNeed > cell.cxAvail && MayWiden(cell)) {
            cell.cxAvail = cell.cxNeed;
            widths[cell.col] = std::max(widths[cell.col], cell.cxNeed);
        }
        if (cell.cyNeed > cell.cyAvail && MayGrow(cell)) {
            cell.cyAvail = cell.cyNeed;
            heights[AreaOf(cell)] = std::max(heights[AreaOf(cell)], cell.cyNeed);
        }
        if (cell.cxNeed > cell.cxAvail || cell.cyNeed > cell.cyAvail)
            Notify(OVLN_CLIPPEDCELL, MPFROMP(&cell));
    }
    for (const auto& [col, width] : widths)
        WinPostMsg(m_window, OVLM_SETCOLWIDTH, MPFROMLONG(col), MPFROMSHORT(std::min(width, kMaxPixels)));
    for (const auto& [area, height] : heights)
        WinSendMsg(m_window, OVLM_SETROWHEIGHT, MPFROMLONG(area), MPFROMLONG(height));
}

// Hands the records over, since the owner may paint, and so add new ones, while it is being told of them.
std::vector<SClipCell> COVList::ClearClippedCells()
{
    return std::exchange(m_clippedCells, {});
}

// Neither says yes where it would not help, which would repaint for ever.
bool COVList::MayWiden(const SClipCell& cell) const
{
    return cell.row != OVL_TEXTROW && Columns().All().Contains(cell.col) && m_mouse.button == ButtonState::Up
        && (m_columns.ColFlags(cell.col) & kWidenFlags[AreaIndex(AreaOf(cell))])
        && m_columns.Column(cell.col).width < kMaxPixels;
}

bool COVList::MayGrow(const SClipCell& cell) const
{
    const ULONG area = AreaOf(cell);
    return HasOption(area == OVLA_TEXTROW ? OVLOPT_GROWTEXTROW : kGrowOptions[AreaIndex(area)])
        && cell.cyNeed > m_rows.Height(area);
}
