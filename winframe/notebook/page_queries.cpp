/*
 * Asks a notebook control about its pages and reaches the dialogs inside them. Most lookups go
 * through Query, which turns the control's error answer into 0, so that a stale page id reads like
 * a missing page. Dialog lookups descend from the page window to its client and on to the top
 * child there. Searches by dialog id walk the pages in order and compare window ids. Nothing is
 * cached; each call asks the control anew.
 */
#include "winframe/notebook/page_queries.h"

#include "winframe/drawing/text.h"
#include "winframe/secondary/secondary_window.h"
#include "winframe/window/window_tree.h"

namespace {

// Without this the error value would pass for a page id, a window handle or a text length.
MRESULT Query(HWND notebook, ULONG message, ULONG page, MPARAM mp2 = 0)
{
    const MRESULT answer = WinSendMsg(notebook, message, page, mp2);
    return answer == static_cast<MRESULT>(BOOKERR_INVALID_PARAMETERS) ? 0 : answer;
}

std::string QueryText(HWND notebook, ULONG message, ULONG page)
{
    // The first query carries no buffer and yields the length, to which the terminator's place is
    // added. The second fills the buffer, and its answer trims the string: "Font" gives 4, a
    // buffer of 5, and a text of 4 again. An invalid page gives an empty string.
    std::string text(Query(notebook, message, page) + 1, '\0');
    const BOOKTEXT buffer{text.data(), static_cast<ULONG>(text.size())};
    text.resize(Query(notebook, message, page, MPFROMP(&buffer)));
    return text;
}

bool HasDialog(HWND notebook, ULONG page, USHORT dialogId)
{
    const HWND dialog = RyQueryNbkDlgWndFromPageID(notebook, page);
    return dialog && RyWindowId(dialog) == dialogId;
}

} // namespace

ULONG RyQueryNbPage(HWND notebook, USHORT order, ULONG reference, USHORT rank)
{
    return static_cast<ULONG>(Query(notebook, BKM_QUERYPAGEID, reference, MPFROM2SHORT(order, rank)));
}

std::vector<ULONG> RyQueryNbPages(HWND notebook)
{
    std::vector<ULONG> pages;
    // The walk ends at the 0 that follows the last page. Callers get a finished list, so they may
    // change the notebook while going through it.
    for (ULONG page = RyQueryNbPage(notebook, BKA_FIRST); page; page = RyQueryNbPage(notebook, BKA_NEXT, page))
        pages.push_back(page);
    return pages;
}

SNbPageInfo RyQueryNbPageInfo(HWND notebook, ULONG page)
{
    // The values are matched to the members of SNbPageInfo by position, so the two orders must
    // stay the same.
    return {SHORT1FROMMR(Query(notebook, BKM_QUERYPAGESTYLE, page)), RyQueryNbPageWindow(notebook, page),
        Query(notebook, BKM_QUERYPAGEDATA, page), QueryText(notebook, BKM_QUERYTABTEXT, page),
        QueryText(notebook, BKM_QUERYSTATUSLINETEXT, page)};
}

HWND RyQueryNbPageWindow(HWND notebook, ULONG page)
{
    return HWNDFROMMP(Query(notebook, BKM_QUERYPAGEWINDOWHWND, page));
}

// Pages without a window are left out, so an index here need not match one in RyQueryNbPages.
std::vector<HWND> RyQueryNbPageWindows(HWND notebook)
{
    std::vector<HWND> windows;
    for (ULONG page : RyQueryNbPages(notebook)) {
        if (const HWND window = RyQueryNbPageWindow(notebook, page))
            windows.push_back(window);
    }
    return windows;
}

CRySecWin* RyQueryNbPageRecord(HWND pageWindow)
{
    if (!pageWindow)
        return nullptr;
    // The record is attached to the client, not to the frame that serves as page window.
    return static_cast<CRySecWin*>(QueryWinPtr(WinWindowFromID(pageWindow, FID_CLIENT), kSecWinMagic));
}

std::optional<SIZEL> RyQueryNbSizeForPage(HWND notebook, SIZEL page)
{
    // The rectangle goes in as the page's and comes back as the notebook's; the false in the
    // message picks that direction.
    RECTL rect = RECTL::At({}, page);
    if (!WinSendMsg(notebook, BKM_CALCPAGERECT, MPFROMP(&rect), false))
        return std::nullopt;
    return rect.Size();
}

HWND RyQueryNbkDlgWndFromPageID(HWND notebook, ULONG page)
{
    const HWND window = RyQueryNbPageWindow(notebook, page);
    const HWND client = window ? WinWindowFromID(window, FID_CLIENT) : NULLHANDLE;
    // The dialog is taken to be the topmost child of the client, so another child placed above it
    // would be returned in its stead.
    return client ? WinQueryWindow(client, QW_TOP) : NULLHANDLE;
}

HWND RyQueryNbkDlgWndFromDlgID(HWND notebook, USHORT dialogId)
{
    return RyQueryNbkDlgWndFromPageID(notebook, RyQueryPageIDFromDlgID(notebook, dialogId));
}

ULONG RyQueryPageIDFromDlgID(HWND notebook, USHORT dialogId)
{
    // Otherwise 0 would match any dialog whose window id happens to be 0.
    if (dialogId == 0)
        return 0;
    // If several pages hold a dialog with this id, the first in notebook order wins.
    for (ULONG page : RyQueryNbPages(notebook)) {
        if (HasDialog(notebook, page, dialogId))
            return page;
    }
    return 0;
}

bool RyTurnToPageByDlgID(HWND notebook, USHORT dialogId)
{
    const ULONG page = RyQueryPageIDFromDlgID(notebook, dialogId);
    return page && WinSendMsg(notebook, BKM_TURNTOPAGE, page, 0);
}

ULONG RySendMsgToAllNbPages(HWND notebook, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // Listed before anything is sent, so a dialog may delete pages in response. A page that has
    // gone by its turn yields no dialog and is skipped, though it still counts in the result.
    const std::vector<ULONG> pages = RyQueryNbPages(notebook);
    for (ULONG page : pages)
        RySendNbPageIdMsg(notebook, page, message, mp1, mp2);
    return static_cast<ULONG>(pages.size());
}

MRESULT RySendNbPageIdMsg(HWND notebook, ULONG page, ULONG message, MPARAM mp1, MPARAM mp2)
{
    const HWND dialog = RyQueryNbkDlgWndFromPageID(notebook, page);
    return dialog ? WinSendMsg(dialog, message, mp1, mp2) : 0;
}

MRESULT RySendNbPageDlgMsg(HWND notebook, USHORT dialogId, ULONG message, MPARAM mp1, MPARAM mp2)
{
    MRESULT answer = 0;
    // Unlike RyQueryPageIDFromDlgID this does not stop at the first match. Without a match the
    // answer stays 0.
    for (ULONG page : RyQueryNbPages(notebook)) {
        if (HasDialog(notebook, page, dialogId))
            answer = RySendNbPageIdMsg(notebook, page, message, mp1, mp2);
    }
    return answer;
}

bool RyDestroyNotebookPage(HWND notebook, USHORT dialogId)
{
    const ULONG page = RyQueryPageIDFromDlgID(notebook, dialogId);
    if (!page)
        return false;
    // The dialog is found through its page, so it has to be destroyed while the page still exists.
    WinDestroyWindow(RyQueryNbkDlgWndFromPageID(notebook, page));
    WinSendMsg(notebook, BKM_DELETEPAGE, page, BKA_TAB);
    return true;
}

// The owner destroys the window of each page that is deleted. Deleting them all at once spares the notebook from
// turning to one after the other, and so from creating deferred pages on its way.
void RyDestroyNotebookPages(HWND notebook)
{
    WinSendMsg(notebook, BKM_DELETEPAGE, 0, BKA_ALL);
}

LONG RyQueryTextWidth(HPS hps, const char* text, LONG count)
{
    SIZEL size;
    RyCalcTextSize(hps, text, count, &size);
    return size.cx;
}
