// The messages that the program sends to its lists, as functions. Rows are body rows, and -1 is none. A list that the
// dialog does not have ignores everything.
#pragma once

#include "ovlist/ovlist.h"

#include <optional>
#include <span>
#include <vector>

class CListView {
public:
    enum class CachedRows { Drop, Keep };

    CListView(HWND dialog, USHORT id)
        : m_window(WinWindowFromID(dialog, id))
    {
    }

    explicit operator bool() const { return m_window != NULLHANDLE; }
    HWND Window() const { return m_window; }
    MRESULT Send(ULONG message, MPARAM mp1 = 0, MPARAM mp2 = 0) const;

    void SetDataHandler(OVListDataHandler handler, void* user) const;
    // Replaces the masked bits and has the list take the change.
    void SetStyle(ULONG bits, ULONG mask) const;

    void SetRowCount(std::size_t count, CachedRows cached = CachedRows::Drop) const;
    void UpdateRows(LONG first = 0, LONG count = OVL_ALL) const;
    LONG TopRow() const;
    void ScrollToRow(LONG row) const;

    LONG CursorRow() const;
    // In a list with single selection.
    LONG SelectedRow() const;
    // `kinds` are OVLK_ bits.
    void SetEmphasis(LONG row, USHORT kinds) const;
    void ClearEmphasis(USHORT kinds) const;

    std::vector<SOVListCol> Columns(ULONG count) const;
    // From the first column on. `what` are OVLCOL_ bits.
    void SetColumns(std::span<const SOVListCol> columns, ULONG what) const;

private:
    LONG BodyRow(MRESULT absoluteRow) const;

    HWND m_window;
};

inline ULONG AreaOf(const SOVListData& request)
{
    return request.ulFlags & OVLA_MASK;
}

inline LONG BodyRowOf(const SOVListCell& cell)
{
    return (cell.flags & OVLA_MASK) == OVLA_BODY && cell.row >= 0 ? cell.row : OVL_NONE;
}

inline bool IsSelectionChange(USHORT code, MPARAM mp2)
{
    return code == OVLN_SELECT && (PointerFromMp<SOVListChange>(mp2)->flags & OVLK_SELECTION);
}

// One cell that shows outside text as it is. A tab, which a list may take for markup, becomes a blank.
std::string PlainCell(std::string_view text);

// Answers a request with all of a row's cells, whichever were asked for.
ULONG SendWholeRow(SOVListData* request, std::string_view markup, ULONG columns);
