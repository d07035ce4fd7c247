/*
 * Gives notebook pages another style by replacing them. A single page is swapped by inserting an
 * empty one next to it, moving window, data and texts across, and then deleting the old one. A
 * whole notebook is rebuilt by parking the page windows in the owner, destroying the control and
 * refilling a new one from the saved page infos. Both ways rest on emptying a page before it dies
 * and filling its successor afterwards. Page ids change on the way, so the owner is told the new
 * ones by message.
 */
#include "winframe/notebook/page_changes.h"

#include "base/text/string.h"
#include "platform/kernel/code_page.h"
#include "winframe/error/error_box.h"
#include "winframe/messages.h"
#include "winframe/notebook/notebook.h"
#include "winframe/notebook/notebook_data.h"
#include "winframe/window/window_data.h"

namespace {

// Added to the requested style before it is compared with the page's present one. A page that
// lacks one of these bits is therefore replaced even if its rank stays the same.
constexpr USHORT kChangedPageStyles = BKA_STATUSTEXTON | BKA_AUTOPAGESIZE | BKA_TEXT;

ULONG InsertEmptyPage(HWND notebook, ULONG reference, USHORT style, USHORT order)
{
    return static_cast<ULONG>(WinSendMsg(notebook, BKM_INSERTPAGE, reference, MPFROM2SHORT(style, order)));
}

// Takes window and data from a page, so that they outlast it.
void EmptyPage(HWND notebook, ULONG page)
{
    if (const HWND window = RyQueryNbPageWindow(notebook, page))
        WinShowWindow(window, false);
    WinSendMsg(notebook, BKM_SETPAGEWINDOWHWND, page, 0);
    // With window and data gone, the deletion of the page finds nothing that could be destroyed
    // along with it.
    WinSendMsg(notebook, BKM_SETPAGEDATA, page, 0);
}

// The notebook shows the window when the page is on top.
void FillPage(HWND owner, HWND notebook, ULONG page, const SNbPageInfo& info)
{
    if (!info.statusText.empty())
        WinSendMsg(notebook, BKM_SETSTATUSLINETEXT, page, MPFROMP(info.statusText.c_str()));
    WinSendMsg(notebook, BKM_SETTABTEXT, page, MPFROMP(info.tabText.c_str()));
    WinSendMsg(notebook, BKM_SETPAGEDATA, page, info.data);
    // A deferred dialog remembers the page it will be attached to. Without the new id it would
    // later be set into the deleted page.
    if (CNbIdleCreate* deferred = CNbIdleCreate::From(info.data))
        deferred->SetPage(page);
    // A deferred page has no window yet; its texts and data are all there is to move.
    if (!info.window)
        return;
    WinSetOwner(info.window, notebook);
    SetNbPage(RyQueryNbPageRecord(info.window), RyFindWinDat(owner), notebook, info.window, page);
}

ULONG ReplacePage(HWND owner, HWND notebook, ULONG page, USHORT style)
{
    // Read before EmptyPage clears the window and data, since FillPage needs both.
    const SNbPageInfo info = RyQueryNbPageInfo(notebook, page);
    // Inserted directly before the old page, so that it has the same place once that is deleted.
    // Until this has succeeded the old page is untouched, and a failure leaves it as it was.
    const ULONG replacement = InsertEmptyPage(notebook, page, style, BKA_PREV);
    if (!replacement) {
        const std::string text = "Die Notebook-Seite konnte nicht geändert werden\n"_cp850
            + RyFormat("Fehlercode = %08X", WinGetLastError(WinQueryAnchorBlock(owner)));
        RyErrorBox(owner, text.c_str(), info.tabText.c_str(), 0, 0);
        return 0;
    }
    EmptyPage(notebook, page);
    FillPage(owner, notebook, replacement, info);
    // Done while the old page still exists, so that the notebook need not pick another page to
    // show when the top one is deleted.
    if (RyQueryNbPage(notebook, BKA_TOP) == page)
        WinSendMsg(notebook, BKM_TURNTOPAGE, replacement, 0);
    WinSendMsg(notebook, BKM_DELETEPAGE, page, BKA_SINGLE);
    WinSendMsg(owner, RYM_NBPAGECHANGED, page, replacement);
    return replacement;
}

// Parks the page windows in the owner. Gives the pages in order, and the place of the top one.
std::vector<SNbPageInfo> TakePages(HWND owner, HWND notebook, std::size_t& topIndex)
{
    std::vector<SNbPageInfo> pages;
    for (ULONG page : RyQueryNbPages(notebook)) {
        // The page is not in the list yet, so the present size is the index it is about to get.
        // Without a top page, topIndex keeps the caller's value.
        if (page == RyQueryNbPage(notebook, BKA_TOP))
            topIndex = pages.size();
        SNbPageInfo& info = pages.emplace_back(RyQueryNbPageInfo(notebook, page));
        if (info.style & BKA_MAJOR)
            info.style &= ~BKA_MINOR;
        EmptyPage(notebook, page);
        if (info.window) {
            // Destroying a window takes its children and the windows it owns along, so both ties
            // to the notebook must be cut before RyReCreateNotebook destroys it.
            WinSetOwner(info.window, owner);
            WinSetParent(info.window, owner, false);
        }
    }
    return pages;
}

} // namespace

ULONG ChangeNbPage(HWND owner, HWND notebook, ULONG page, USHORT style)
{
    style |= kChangedPageStyles;
    if (style == RyQueryNbPageInfo(notebook, page).style)
        return page;

    // The next minor page heads its section while this one is replaced.
    const ULONG nextMinor = style & BKA_MINOR ? RyQueryNbPage(notebook, BKA_NEXT, page, BKA_MINOR) : 0;
    // Calls itself down the section. With pages M, a, b and M to become minor, a is made major, M
    // is replaced, and a is made minor again, for which b in turn stands in. So a and b are each
    // replaced twice, and their old ids are void afterwards.
    const ULONG standIn = nextMinor ? ChangeNbPage(owner, notebook, nextMinor, BKA_MAJOR) : 0;
    const ULONG replacement = ReplacePage(owner, notebook, page, style);
    if (standIn)
        ChangeNbPage(owner, notebook, standIn, BKA_MINOR);
    return replacement;
}

ULONG RyChangeNbPage(HWND owner, HWND notebook, ULONG page, USHORT style)
{
    const ULONG replacement = ChangeNbPage(owner, notebook, page, style);
    // The top page has stayed or been followed by its replacement; turning to it gives it the focus.
    if (replacement != page)
        WinSendMsg(notebook, BKM_TURNTOPAGE, RyQueryNbPage(notebook, BKA_TOP), 0);
    return replacement;
}

HWND RyReCreateNotebook(HWND notebook, HWND owner, ULONG style, USHORT id)
{
    WinShowWindow(owner, false);
    std::size_t topIndex = 0;
    // Must come before the notebook is destroyed: it reads the pages and rescues their windows.
    const std::vector<SNbPageInfo> pages = TakePages(owner, notebook, topIndex);
    WinDestroyWindow(notebook);

    const HWND rebuilt = RyCreateNotebook(owner, style, id, nullptr);
    if (const auto record = CRyNBDat::Of(rebuilt)) {
        std::vector<ULONG> ids;
        for (const SNbPageInfo& info : pages) {
            // Each page is appended, so ids[i] belongs to pages[i], and topIndex fits both lists.
            ids.push_back(InsertEmptyPage(rebuilt, 0, info.style, BKA_LAST));
            FillPage(owner, rebuilt, ids.back(), info);
        }
        record->NoteNeighbours(); // the parked windows were its siblings until now
        // The array lives in this block. The message is sent, not posted, so the owner can read it
        // while handling it but must copy the ids it wants to keep.
        WinSendMsg(owner, RYM_NBRECREATED, MPFROMP(ids.data()), ids.size());
        if (!ids.empty())
            WinSendMsg(rebuilt, BKM_TURNTOPAGE, ids[topIndex], 0);
        WinShowWindow(rebuilt, true);
    }
    WinShowWindow(owner, true);
    return rebuilt;
}
