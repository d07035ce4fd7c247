#include "winframe/notebook/notebook_data.h"

#include "base/trap/trap_frame.h"
#include "platform/kernel/dos.h"
#include "winframe/messages.h"
#include "winframe/notebook/notebook.h"
#include "winframe/notebook/tab_sizing.h"
#include "winframe/window/window_data.h"
#include "winframe/window/window_tree.h"

#include <utility>

namespace {

constexpr ULONG kNotebookMagic = 0x424E; // "NB"
constexpr ULONG kLastVersionWithoutPageMenu = 30;

} // namespace

std::shared_ptr<CRyNBDat> CRyNBDat::Of(HWND notebook)
{
    const auto* record = static_cast<CRyNBDat*>(QueryWinPtr(notebook, kNotebookMagic));
    return record ? record->m_self : nullptr;
}

void CRyNBDat::NoteNeighbours()
{
    m_following = WinQueryWindow(m_notebook, QW_NEXT);
    m_preceding = WinQueryWindow(m_notebook, QW_PREV);
}

void RyNbDataInit(const std::shared_ptr<CRyNBDat>& record, HWND notebook, HWND owner)
{
    record->m_self = record;
    record->m_notebook = notebook;
    record->m_owner = owner;
    record->NoteNeighbours();
    DosQuerySysInfo(QSV_VERSION_MINOR, QSV_VERSION_MINOR, &record->m_systemMinorVersion, sizeof(ULONG));
    RyRegisterObject(record.get(), kNotebookMagic);
    RySetWindowPtr(notebook, record.get());
    record->m_ownerProcedure = WinSubclassWindow(owner, NotebookOwner);
    record->m_notebookProcedure = WinSubclassWindow(notebook, NotebookWndProc);
    WinSendMsg(owner, RYM_NBCREATED, MPFROMHWND(notebook), 0);
}

void RyNbDataFree(CRyNBDat& record)
{
    WinSubclassWindow(record.m_owner, record.m_ownerProcedure);
    WinSubclassWindow(record.m_notebook, record.m_notebookProcedure);
    RySetWindowPtr(record.m_notebook, nullptr);
    RyUnregisterObject(&record);
    const std::shared_ptr<CRyNBDat> last = std::move(record.m_self);
}

MRESULT RyNbSizeNotice(CRyNBDat& record, LONG width)
{
    const ULONG top = RyQueryNbPage(record.m_notebook, BKA_TOP);
    const HWND window = RyQueryNbPageWindow(record.m_notebook, top);
    if (!window)
        return 0;
    const bool wasSending = std::exchange(record.m_sendingSizeNotice, true);
    const MRESULT answer = WinSendMsg(window, RYM_NBPAGESIZE, top, MPFROMLONG(width));
    record.m_sendingSizeNotice = wasSending;
    return answer;
}

MRESULT NotebookWndProc(HWND notebook, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("NotebookWndProc", notebook, message, mp1, mp2);
    const std::shared_ptr<CRyNBDat> record = CRyNBDat::Of(notebook);
    if (!record)
        return 0;
    const MRESULT result = record->WndProc(message, mp1, mp2);
    if (message == WM_DESTROY)
        RyNbDataFree(*record);
    return result;
}

MRESULT CRyNBDat::WndProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_CHAR: return Key(mp1, mp2);
    case RYM_NBTABSIZE: SizeTabs(); return 0;
    case WM_COMMAND:
    case WM_SYSCOMMAND: WinSendMsg(RyParent(m_owner), message, mp1, mp2); break;
    case WM_PRESPARAMCHANGED: WinSendMsg(m_notebook, RYM_NBTABSIZE, 0, 0); break;
    case WM_DESTROY: m_loan.GiveBack(); break;
    case BKM_SETSTATUSLINETEXT:
        if (PageTakesStatusText(mp2))
            return true;
        break;
    }
    const MRESULT result = m_notebookProcedure(m_notebook, message, mp1, mp2);
    FollowUp(message, mp1, mp2, result);
    return result;
}

// What comes after the control has handled a message.
void CRyNBDat::FollowUp(ULONG message, MPARAM mp1, MPARAM mp2, MRESULT result)
{
    switch (message) {
    case WM_PRESPARAMCHANGED: RyNbSizeNotice(*this, RyPosition(m_notebook).cx); break;
    case WM_INITMENU: MenuOpens(HWNDFROMMP(mp2)); break;
    case WM_MENUEND: MenuCloses(); break;
    case BKM_TURNTOPAGE: WinPostMsg(RyParent(m_notebook), RYM_NBFOCUSPAGE, 0, 0); break;
    case WM_SIZE:
        if (SHORT1FROMMP(mp2) != SHORT1FROMMP(mp1))
            RyNbSizeNotice(*this, SHORT1FROMMP(mp2));
        break;
    case BKM_INSERTPAGE:
        if (result)
            PostTabSizing();
        break;
    case WM_CONTEXTMENU:
        if (!result)
            AskOwnerForMenu(false);
        break;
    }
}

MRESULT CRyNBDat::Key(MPARAM mp1, MPARAM mp2)
{
    const bool pressed = (SHORT1FROMMP(mp1) & (KC_VIRTUALKEY | KC_KEYUP)) == KC_VIRTUALKEY;
    const USHORT key = pressed ? SHORT2FROMMP(mp2) : 0;
    const HWND neighbour = key == VK_TAB ? m_following : key == VK_BACKTAB ? m_preceding : NULLHANDLE;
    if (neighbour && WinSetFocus(HWND_DESKTOP, neighbour))
        return true;
    const MRESULT result = m_notebookProcedure(m_notebook, WM_CHAR, mp1, mp2);
    return result || !m_following ? result : WinSendMsg(m_following, WM_CHAR, mp1, mp2);
}

// A page that answers the size notice sets a status text to suit the width itself.
bool CRyNBDat::PageTakesStatusText(MPARAM text)
{
    return text && !m_sendingSizeNotice && RyNbSizeNotice(*this, RyPosition(m_notebook).cx);
}

HWND CRyNBDat::AskOwnerForMenu(bool lend) const
{
    return HWNDFROMMP(WinSendMsg(m_owner, WM_CONTROL, MPFROM2SHORT(RyWindowId(m_notebook), RYNBN_QUERYMENU), lend));
}

void CRyNBDat::MenuOpens(HWND menu)
{
    if (m_menuNesting++ > 0)
        return;
    const bool lend = m_systemMinorVersion > kLastVersionWithoutPageMenu && RyStyle(m_notebook) & BKS_TABBEDDIALOG;
    if (const HWND offered = AskOwnerForMenu(lend); lend && offered)
        m_loan.Lend(offered, menu);
}

void CRyNBDat::MenuCloses()
{
    if (m_menuNesting > 0 && --m_menuNesting == 0)
        m_loan.GiveBack();
}

// A flag and no look into the queue: that would serve other threads' messages while a page is half built.
void CRyNBDat::PostTabSizing()
{
    if (!m_tabSizingPosted)
        m_tabSizingPosted = WinPostMsg(m_notebook, RYM_NBTABSIZE, 0, 0);
}

void CRyNBDat::SizeTabs()
{
    if (std::exchange(m_sizingTabs, true))
        return;
    m_tabSizingPosted = false;
    RySizeNbTabs(m_notebook);
    m_sizingTabs = false;
}
