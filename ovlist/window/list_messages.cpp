// Routes the list's own messages.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/private_messages.h"

using namespace ovlist;

namespace {

bool ChangesRows(ULONG message)
{
    return (message >= OVLM_INSERTROWS && message <= OVLM_SETROWCOUNT) || message == OVLM_SCROLLTOROW
        || (message >= OVLM_UPDATETITLE && message <= OVLM_UPDATEFOOTER);
}

// Rows are unsigned here, so OVL_END lies behind all others.
LONG RowAfter(LONG firstRow, MPARAM offset)
{
    return Saturated(std::int64_t{firstRow} + static_cast<ULONG>(offset));
}

// The message that inserts or removes rows in an area as a general one asks; 0 when there is none.
ULONG MessageForArea(ULONG message, LONG area)
{
    switch (area) {
    case OVLA_ABSOLUTE: return message;
    case OVLA_BODY: return message - OVLM_INSERTROWS + OVLM_INSERTBODYROWS;
    default: return 0;
    }
}

// Where a general refresh starts in an area. Unlike the messages of the areas it ends only at the last row, so that
// a range that runs on past its area refreshes the rows there too.
LONG FirstRowToUpdate(const RowCounts& rows, LONG area, MPARAM row)
{
    switch (area) {
    case OVLA_BODY: return RowAfter(rows.header, row);
    case OVLA_TITLE: return 0;
    case OVLA_HEADER: return RowAfter(rows.TitleRows(), row);
    case OVLA_FOOTER: return RowAfter(rows.BodyEnd(), row);
    default: return RowAfter(0, row);
    }
}

ULONG CountUpTo(LONG end, LONG row, ULONG count)
{
    return row < end ? std::min<ULONG>(count, end - row) : 0;
}

std::string_view TextFrom(MPARAM text, MPARAM length)
{
    return {PointerFromMp<const char>(text), text ? static_cast<ULONG>(length) : 0};
}

} // namespace

MRESULT COVList::CtlProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("COVList::CtlProc", this, message, mp1, mp2);
    if (ChangesRows(message))
        return ChangeRows(message, mp1, mp2);

    auto repainted = [this](MRESULT result) {
        InvalidateAll();
        return result;
    };
    switch (message) {
    case OVLM_SETCTLDATA:
        if (mp1 && !mp2)
            PointerFromMp<SOVListCtrlData>(mp1)->ulVersion = OVL_VERSION;
        return SetCtrlData(PointerFromMp<const SOVListCtrlData>(mp1));
    case OVLM_SETCTLFIELD: return SetCtrlField(LONGFROMMP(mp1), mp2);
    case OVLM_SETEMPHASIS: return SetEmphasis(PointerFromMp<const SRegion>(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
    case OVLM_SETCOLDATA:
        return mp1 && mp2 ? ChangeColData(*PointerFromMp<SOVListColRange>(mp1), PointerFromMp<SOVListCol>(mp2)) : 0;
    case OVLM_SETCOLWIDTH: return SetColWidth(LONGFROMMP(mp1), SHORT1FROMMP(mp2));
    case OVLM_SETCOLTITLES:
        return mp1 ? SetColTitles(*PointerFromMp<SOVListColRange>(mp1), PointerFromMp<SLenText>(mp2)) : 0;
    case OVLM_SETCOUPLEDLIST: m_coupling.list = Sibling(HWNDFROMMP(mp1), LONGFROMMP(mp2)); return true;
    case OVLM_SETEDITWINDOW: SetEditWindow(Sibling(HWNDFROMMP(mp1), LONGFROMMP(mp2))); return true;
    case OVLM_OPENEDIT: return OpenEdit({LONGFROMMP(mp1), LONGFROMMP(mp2)}, OVLO_MESSAGE);
    case OVLM_SETROWAREA: return SetRowArea(LONGFROMMP(mp1));
    case OVLM_SETROWHEIGHT:
        if (m_rows.Height(mp1 & OVLA_MASK) != LONGFROMMP(mp2))
            WinPostMsg(m_window, OVLM_P_SETROWHEIGHT, mp1, mp2);
        return 0;
    case OVLM_SHOWTEXT: return mp1 && ScrollTextIntoView({*PointerFromMp<SOVListTextRange>(mp1), mp2 != 0});
    case OVLM_SETSELATT: return repainted(SetSelAtt(mp1 ? PointerFromMp<const char>(mp1) : ""));
    case OVLM_SETALTATT: return SetAltAtt(PointerFromMp<const SOVListAltData>(mp1));
    case OVLM_SETSCROLLPOS: SetScrollPos(mp1 != 0, LONGFROMMP(mp2)); return true;
    case OVLM_REFRESHCELL: RefreshCells(LONGFROMMP(mp1), {SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)}); return true;
    default: return Query(message, mp1, mp2);
    }
}

MRESULT COVList::ChangeRows(ULONG message, MPARAM mp1, MPARAM mp2)
{
    // The rows must not change under a paint, whose data handler or owner may be the sender.
    if (m_painting) {
        WinPostMsg(m_window, message, mp1, mp2);
        return 0;
    }

    const ULONG count = LONGFROMMP(mp2);
    const LONG bodyRow = RowAfter(Rows().header, mp1);
    const LONG headerRow = RowAfter(Rows().TitleRows(), mp1);
    if (message == OVLM_UPDATEROWS) {
        const LONG area = m_settings.rowArea;
        return UpdateRow(FirstRowToUpdate(Rows(), area, mp1), area == OVLA_TITLE ? 1 : count);
    }
    switch (message < OVLM_UPDATEROWS ? MessageForArea(message, m_settings.rowArea) : message) {
    case OVLM_INSERTROWS: return InsertRow(RowAfter(0, mp1), count);
    case OVLM_REMOVEROWS: return RemoveRow(RowAfter(0, mp1), count);
    case OVLM_INSERTBODYROWS: return InsertRow(bodyRow, count);
    case OVLM_REMOVEBODYROWS: return RemoveRow(bodyRow, count);
    case OVLM_UPDATEBODYROWS:
        return bodyRow <= Rows().BodyEnd() && UpdateRow(bodyRow, CountUpTo(Rows().BodyEnd(), bodyRow, count));
    case OVLM_UPDATETITLE: return UpdateRow(0, 1);
    case OVLM_UPDATEHEADER:
        return headerRow < Rows().header && UpdateRow(headerRow, CountUpTo(Rows().header, headerRow, count));
    case OVLM_UPDATEFOOTER: return UpdateRow(RowAfter(Rows().BodyEnd(), mp1), count);
    case OVLM_SETROWCOUNT: return SetRowCount(LONGFROMMP(mp1), mp2 != 0);
    case OVLM_SCROLLTOROW: ScrollToRow(RowAfter(0, mp1)); return 0;
    default: return 0;
    }
}

MRESULT COVList::Query(ULONG message, MPARAM mp1, MPARAM mp2)
{
    const auto* columns = PointerFromMp<const SOVListColRange>(mp1);
    switch (message) {
    case OVLM_QUERYCTLDATA:
        if (mp1)
            QueryCtrlData(*PointerFromMp<SOVListCtrlData>(mp1));
        return mp1 != 0;
    case OVLM_QUERYCTLFIELD: return QueryCtrlField(LONGFROMMP(mp1), mp2);
    case OVLM_QUERYBODYROWS: return MRFROMLONG(Rows().body);
    case OVLM_QUERYEMPHASIS: return MRFROMLONG(QueryEmphasis(PointerFromMp<SRegion>(mp1), SHORT1FROMMP(mp2)));
    case OVLM_QUERYEMPHASISCOUNT: return MRFROMLONG(QueryEmphasisCount(mp1 != 0, SHORT1FROMMP(mp2)));
    case OVLM_QUERYCELLSTATE: return QueryCellState({LONGFROMMP(mp1), LONGFROMMP(mp2)});
    case OVLM_QUERYCOLDATA: return mp1 && mp2 ? QueryColData(*columns, PointerFromMp<SOVListCol>(mp2)) : 0;
    case OVLM_QUERYCOLTITLES: return mp1 && mp2 ? QueryColTitles(*columns, PointerFromMp<SLenText>(mp2)) : 0;
    case OVLM_QUERYSIZES: return QuerySizes(PointerFromMp<ULONG>(mp1), LONGFROMMP(mp2));
    case OVLM_QUERYCOUPLEDLIST: return m_coupling.list;
    case OVLM_QUERYEDITWINDOW: return m_edit.window;
    case OVLM_QUERYTOPROW: return MRFROMLONG(m_rows.RowFromY(m_rows.BodyBand().to - 1));
    case OVLM_QUERYTEXTSPACE: return MRFROMLONG(QueryTextSpace(TextFrom(mp1, mp2)));
    case OVLM_QUERYTEXTWIDTH: return MRFROMLONG(QueryTextWidth(platform::AsBytes(TextFrom(mp1, mp2))));
    case OVLM_BODYROWFROMROW: return BodyRowFromRow(LONGFROMMP(mp1), PointerFromMp<ULONG>(mp2));
    case OVLM_ROWFROMBODYROW: return Rows().RowFromBodyRow(LONGFROMMP(mp1), LONGFROMMP(mp2));
    case OVLM_QUERYROWAREA: return MRFROMLONG(m_settings.rowArea);
    case OVLM_QUERYSELATT: return QuerySelAtt(PointerFromMp<char>(mp1), LONGFROMMP(mp2));
    case OVLM_QUERYSCROLLPOS: return MRFROMLONG(mp1 ? View().scroll.y : View().scroll.x);
    default: return 0;
    }
}

bool COVList::SetRowArea(LONG area)
{
    if (area < OVLA_ABSOLUTE || area > LONG{OVLA_FOOTER})
        return false;
    m_settings.rowArea = area;
    return true;
}

bool COVList::QuerySizes(ULONG* sizes, ULONG which) const
{
    if (!sizes || (which != OVL_VISIBLESIZE && which != OVL_DATASIZE))
        return false;
    const SIZEL size = which == OVL_DATASIZE ? DataSize() : View().area.Size();
    sizes[0] = size.cx;
    sizes[1] = size.cy;
    return true;
}
