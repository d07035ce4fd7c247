// The record behind a library notebook, and the procedures with which it subclasses the notebook and its owner.
#pragma once

#include "winframe/notebook/menu_loan.h"

#include <memory>

class CRyNBDat {
public:
    // Whoever holds the pointer keeps the record alive, should the notebook be destroyed meanwhile.
    static std::shared_ptr<CRyNBDat> Of(HWND notebook);

    void SetBottomMargin(LONG bottom) { m_margins.yBottom = bottom; }
    // Notes the siblings that Tab and Backtab lead to.
    void NoteNeighbours();

private:
    friend void RyNbDataInit(const std::shared_ptr<CRyNBDat>&, HWND, HWND);
    friend void RyNbDataFree(CRyNBDat&);
    friend MRESULT RyNbSizeNotice(CRyNBDat&, LONG);
    friend MRESULT NotebookWndProc(HWND, ULONG, MPARAM, MPARAM);
    friend MRESULT NotebookOwner(HWND, ULONG, MPARAM, MPARAM);
    friend MRESULT NbWndProcOld(HWND, ULONG, MPARAM, MPARAM, HWND);

    // notebook_data.cpp
    MRESULT WndProc(ULONG message, MPARAM mp1, MPARAM mp2);
    void FollowUp(ULONG message, MPARAM mp1, MPARAM mp2, MRESULT result);
    MRESULT Key(MPARAM mp1, MPARAM mp2);
    bool PageTakesStatusText(MPARAM text);
    HWND AskOwnerForMenu(bool lend) const;
    void MenuOpens(HWND menu);
    void MenuCloses();
    void PostTabSizing();
    void SizeTabs();

    // notebook_owner.cpp
    MRESULT OwnerProc(ULONG message, MPARAM mp1, MPARAM mp2);
    MRESULT ToOwner(ULONG message, MPARAM mp1, MPARAM mp2) const;
    MRESULT Command(MPARAM mp1, MPARAM mp2);
    MRESULT Notification(MPARAM mp1, MPARAM mp2);
    void PageSelected(MPARAM mp1, MPARAM mp2);
    void Turn(USHORT order) const;
    void FocusPage() const;
    void FillOwner(SIZEL size) const;
    void TellPageWindows(ULONG message) const;
    void RestoreLayout() const;
    bool SizeFrame(ULONG flags);

    std::shared_ptr<CRyNBDat> m_self; // for as long as the notebook lives
    PFNWP m_notebookProcedure = nullptr;
    PFNWP m_ownerProcedure = nullptr;
    HWND m_notebook = NULLHANDLE;
    HWND m_owner = NULLHANDLE;
    HWND m_following = NULLHANDLE;
    HWND m_preceding = NULLHANDLE;
    ULONG m_systemMinorVersion = 0;
    RECTL m_margins; // the distance from each of the owner's edges
    CRyMenuLoan m_loan;
    ULONG m_menuNesting = 0;
    bool m_tabSizingPosted = false;
    bool m_sizingTabs = false;
    bool m_sendingSizeNotice = false;
};

// Binds a new record to the notebook and subclasses both windows.
void RyNbDataInit(const std::shared_ptr<CRyNBDat>& record, HWND notebook, HWND owner);
// Gives both windows their procedures back and lets go of the record.
void RyNbDataFree(CRyNBDat& record);

// Sends RYM_NBPAGESIZE to the top page and gives its answer.
MRESULT RyNbSizeNotice(CRyNBDat& record, LONG width);

MRESULT NotebookWndProc(HWND notebook, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT NotebookOwner(HWND owner, ULONG message, MPARAM mp1, MPARAM mp2);
// The owner's previous procedure, which never sees WM_HELP.
MRESULT NbWndProcOld(HWND owner, ULONG message, MPARAM mp1, MPARAM mp2, HWND notebook);
