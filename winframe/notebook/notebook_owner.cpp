// The subclass of a notebook's owner.

#include "base/trap/trap_frame.h"
#include "winframe/messages.h"
#include "winframe/notebook/notebook.h"
#include "winframe/notebook/notebook_data.h"
#include "winframe/notebook/tab_sizing.h"
#include "winframe/secondary/secondary_window.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

std::shared_ptr<CRyNBDat> RecordOfOwner(HWND owner)
{
    const CRyWinRef window(owner);
    const std::shared_ptr<CRyNBDat> record = window ? CRyNBDat::Of(window->Notebook()) : nullptr;
    return record && RyParent(window->Notebook()) == owner ? record : CRyNBDat::Of(GetNBWndDat(owner));
}

void StoreNotebook(HWND owner, HWND notebook)
{
    if (CRyWinRef window{owner})
        window->SetNotebook(notebook);
    else
        WinPostMsg(owner, RYM_NBCREATED, MPFROMHWND(notebook), 0);
}

void DiscardDeferredPages(HWND notebook)
{
    for (ULONG page : RyQueryNbPages(notebook))
        CNbIdleCreate::TakeFrom(notebook, page);
}

void DestroyDeletedPage(const DELETENOTIFY& notice)
{
    delete CNbIdleCreate::From(notice.ulAppPageData);
    if (notice.hwndPage)
        WinDestroyWindow(notice.hwndPage);
}

} // namespace

MRESULT NotebookOwner(HWND owner, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("NotebookOwner", owner, message, mp1, mp2);
    const std::shared_ptr<CRyNBDat> record = RecordOfOwner(owner);
    return record ? record->OwnerProc(message, mp1, mp2) : 0;
}

MRESULT NbWndProcOld(HWND owner, ULONG message, MPARAM mp1, MPARAM mp2, HWND notebook)
{
    const std::shared_ptr<CRyNBDat> record = CRyNBDat::Of(notebook);
    if (message == WM_HELP || !record || !record->m_ownerProcedure)
        return 0;
    return record->m_ownerProcedure(owner, message, mp1, mp2);
}

MRESULT CRyNBDat::OwnerProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_DESTROY: DiscardDeferredPages(m_notebook); break;
    case WM_SIZE: FillOwner({SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)}); break;
    case WM_SAVEAPPLICATION: TellPageWindows(WM_SAVEAPPLICATION); break;
    case WM_COMMAND: return Command(mp1, mp2);
    case WM_CONTROL: return Notification(mp1, mp2);
    case RYM_NBFOCUSPAGE: FocusPage(); return true;
    case RYM_NBFOCUS: WinSetFocus(HWND_DESKTOP, m_notebook); return 0;
    case RYM_DEFAULTSIZE: return SizeFrame(static_cast<ULONG>(mp1));
    case RYM_NBCREATED: StoreNotebook(m_owner, HWNDFROMMP(mp1)); return 0;
    case WM_SETFOCUS:
        if (SHORT1FROMMP(mp2))
            WinPostMsg(m_owner, RYM_NBFOCUS, 0, 0);
        return WinDefWindowProc(m_owner, message, mp1, mp2);
    }
    return ToOwner(message, mp1, mp2);
}

MRESULT CRyNBDat::ToOwner(ULONG message, MPARAM mp1, MPARAM mp2) const
{
    return NbWndProcOld(m_owner, message, mp1, mp2, m_notebook);
}

MRESULT CRyNBDat::Command(MPARAM mp1, MPARAM mp2)
{
    switch (SHORT1FROMMP(mp1)) {
    case RYNB_FIRSTPAGE: Turn(BKA_FIRST); return true;
    case RYNB_LASTPAGE: Turn(BKA_LAST); return true;
    case RYNB_PREVPAGE: Turn(BKA_PREV); return true;
    case RYNB_NEXTPAGE: Turn(BKA_NEXT); return true;
    case RYNB_FOCUSPAGE: WinSendMsg(m_owner, RYM_NBFOCUSPAGE, 0, 0); return true;
    case RYNB_FOCUSTABS: WinSetFocus(HWND_DESKTOP, m_owner); return true;
    case kCommandDefaultSize: WinSendMsg(m_owner, RYM_DEFAULTSIZE, 0, 0); return 0;
    case kCommandDefaultLayout: RestoreLayout(); return 0;
    default: return ToOwner(WM_COMMAND, mp1, mp2);
    }
}

MRESULT CRyNBDat::Notification(MPARAM mp1, MPARAM mp2)
{
    const MRESULT answer = ToOwner(WM_CONTROL, mp1, mp2);
    if (!m_self || SHORT1FROMMP(mp1) != RyWindowId(m_notebook))
        return answer;
    switch (SHORT2FROMMP(mp1)) {
    case BKN_PAGESELECTED: PageSelected(mp1, mp2); break;
    case BKN_HELP: RySendNbPageIdMsg(m_notebook, static_cast<ULONG>(mp2), WM_HELP, 0, 0); break;
    case BKN_NEWPAGESIZE:
        if (!m_tabSizingPosted)
            WinSendMsg(m_notebook, RYM_NBTABSIZE, 0, 0);
        break;
    case BKN_PAGEDELETED:
        PostTabSizing();
        DestroyDeletedPage(*PointerFromMp<DELETENOTIFY>(mp2));
        break;
    case BKN_PAGESELECTEDPENDING:
        if (const auto& turn = *PointerFromMp<PAGESELECTNOTIFY>(mp2); turn.ulPageIdCur != turn.ulPageIdNew)
            return RySendNbPageIdMsg(m_notebook, turn.ulPageIdCur, WM_CONTROL, mp1, mp2);
        break;
    }
    return answer;
}

void CRyNBDat::PageSelected(MPARAM mp1, MPARAM mp2)
{
    const auto& turn = *PointerFromMp<PAGESELECTNOTIFY>(mp2);
    if (const auto deferred = CNbIdleCreate::TakeFrom(m_notebook, turn.ulPageIdNew))
        deferred->Create(m_notebook, RyFindWinDat(m_owner));
    if (turn.ulPageIdCur == turn.ulPageIdNew)
        return;
    RyNbSizeNotice(*this, RyPosition(m_owner).cx);
    RySendNbPageIdMsg(m_notebook, turn.ulPageIdNew, WM_CONTROL, mp1, mp2);
}

void CRyNBDat::Turn(USHORT order) const
{
    const ULONG top = RyQueryNbPage(m_notebook, BKA_TOP);
    WinSendMsg(m_notebook, BKM_TURNTOPAGE, RyQueryNbPage(m_notebook, order, top), 0);
}

void CRyNBDat::FocusPage() const
{
    if (const HWND window = RyQueryNbPageWindow(m_notebook, RyQueryNbPage(m_notebook, BKA_TOP)))
        WinSetFocus(HWND_DESKTOP, window);
}

void CRyNBDat::FillOwner(SIZEL size) const
{
    WinSetWindowPos(m_notebook, HWND_TOP, m_margins.xLeft, m_margins.yBottom,
        std::max(0, size.cx - m_margins.xLeft - m_margins.xRight),
        std::max(0, size.cy - m_margins.yBottom - m_margins.yTop), SWP_MOVE | SWP_SIZE);
}

void CRyNBDat::TellPageWindows(ULONG message) const
{
    for (HWND window : RyQueryNbPageWindows(m_notebook))
        WinSendMsg(window, message, 0, 0);
}

void CRyNBDat::RestoreLayout() const
{
    WinSendMsg(RyParent(m_owner), RYM_DEFAULTLAYOUT, 0, 0);
    TellPageWindows(RYM_DEFAULTLAYOUT);
}

bool CRyNBDat::SizeFrame(ULONG flags)
{
    const CRyWinRef window(m_owner);
    if (!window)
        return false;
    // A new frame is sized before the posted message arrives, and the tabs decide how much room is left for a page.
    if (m_tabSizingPosted)
        RySizeNbTabs(m_notebook);
    const SIZEL smallest = window->DialogSize();
    return SetDefaultSize(window->Frame(), smallest.cx + m_margins.xLeft + m_margins.xRight,
        smallest.cy + m_margins.yBottom + m_margins.yTop, flags);
}
