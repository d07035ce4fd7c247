#include "app/support/list_view.h"

#include <algorithm>

MRESULT CListView::Send(ULONG message, MPARAM mp1, MPARAM mp2) const
{
    return m_window ? WinSendMsg(m_window, message, mp1, mp2) : 0;
}

void CListView::SetDataHandler(OVListDataHandler handler, void* user) const
{
    // The user word first: the list may ask for rows as soon as it has the handler.
    Send(OVLM_SETCTLFIELD, OVLF_USER, MPFROMP(user));
    Send(OVLM_SETCTLFIELD, OVLF_DATAHANDLER, reinterpret_cast<MPARAM>(handler));
}

void CListView::SetStyle(ULONG bits, ULONG mask) const
{
    WinSetWindowBits(m_window, QWL_STYLE, bits, mask);
    Send(OVLM_SETCTLDATA);
}

void CListView::SetRowCount(std::size_t count, CachedRows cached) const
{
    Send(OVLM_SETROWCOUNT, count, cached == CachedRows::Keep);
}

void CListView::UpdateRows(LONG first, LONG count) const
{
    if (first >= 0)
        Send(OVLM_UPDATEBODYROWS, MPFROMLONG(first), MPFROMLONG(count));
}

LONG CListView::BodyRow(MRESULT absoluteRow) const
{
    if (!m_window || LONGFROMMR(absoluteRow) < 0)
        return OVL_NONE;
    ULONG area = OVLA_BODY;
    LONG row = LONGFROMMR(Send(OVLM_BODYROWFROMROW, absoluteRow, MPFROMP(&area)));
    return area == OVLA_BODY ? row : OVL_NONE;
}

LONG CListView::TopRow() const
{
    return BodyRow(Send(OVLM_QUERYTOPROW));
}

void CListView::ScrollToRow(LONG row) const
{
    Send(OVLM_SCROLLTOROW, MPFROMLONG(row));
}

LONG CListView::CursorRow() const
{
    return BodyRow(Send(OVLM_QUERYEMPHASIS, 0, OVLK_CURSOR));
}

LONG CListView::SelectedRow() const
{
    return BodyRow(Send(OVLM_QUERYEMPHASIS, 0, OVLK_SELECTION));
}

void CListView::SetEmphasis(LONG row, USHORT kinds) const
{
    if (row < 0)
        return;
    LONG absolute = LONGFROMMR(Send(OVLM_ROWFROMBODYROW, MPFROMLONG(row), OVLA_BODY));
    SRegion region{absolute, absolute};
    Send(OVLM_SETEMPHASIS, MPFROMP(&region), MPFROM2SHORT(kinds, kinds));
}

void CListView::ClearEmphasis(USHORT kinds) const
{
    LONG end = LONGFROMMR(Send(OVLM_ROWFROMBODYROW, Send(OVLM_QUERYBODYROWS), OVLA_BODY));
    SRegion everyRow{0, end - 1};
    if (end > 0)
        Send(OVLM_SETEMPHASIS, MPFROMP(&everyRow), MPFROM2SHORT(kinds, 0));
}

std::vector<SOVListCol> CListView::Columns(ULONG count) const
{
    std::vector<SOVListCol> columns(count);
    SOVListColRange range{0, count - 1};
    columns.resize(Send(OVLM_QUERYCOLDATA, MPFROMP(&range), MPFROMP(columns.data())));
    return columns;
}

void CListView::SetColumns(std::span<const SOVListCol> columns, ULONG what) const
{
    SOVListColRange range{0, static_cast<ULONG>(columns.size() - 1), what};
    if (!columns.empty())
        Send(OVLM_SETCOLDATA, MPFROMP(&range), MPFROMP(columns.data()));
}

std::string PlainCell(std::string_view text)
{
    std::string markup = ovListQuote(text) + "!T";
    std::replace(markup.begin(), markup.end(), '\t', ' ');
    return markup;
}

ULONG SendWholeRow(SOVListData* request, std::string_view markup, ULONG columns)
{
    request->ulStartCol = 0;
    request->ulEndCol = columns - 1;
    return ovListSendText(request, markup);
}
