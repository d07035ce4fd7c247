// The object behind one page of a notebook.
#pragma once

#include "winframe/window/global_window.h"

// Make it with new. It belongs to its dialog, and is deleted once that is destroyed and no message is being handled;
// so only one whose dialog could not be made (Window() is 0) is left for its creator to delete.
class CRyNbPage : public CRyGlobWin {
public:
    // Inserts the page and creates its dialog. A derived class is not yet there for WM_INITDLG: its constructor fills
    // the controls, and already hears their notifications. See RyNbPageStyle for the style.
    CRyNbPage(HWND owner, HWND notebook, HMODULE module, USHORT dialogId, const char* tabText, const char* statusText,
        const CRyNbPage* after, ULONG style);
    // Deletes the page from the notebook.
    ~CRyNbPage() override;

    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override;
    // A page has no frame of its own to place or to close.
    bool CreateWndSize(bool, SWP&) override { return false; }
    ULONG PreClose(ULONG) override { return 0; }
    virtual MRESULT DefHelp(MPARAM mp1, MPARAM mp2);

    // These two follow when the page's style is changed or the notebook is rebuilt. The id is 0 without a page.
    ULONG PageId() const;
    HWND Notebook() const;
    HWND PageWindow() const { return m_pageWindow; }
    HWND Owner() const { return m_owner; }

private:
    friend MRESULT NbPageDlgProc(HWND, ULONG, MPARAM, MPARAM);
    class CUse;

    HWND m_notebook;
    HWND m_pageWindow = NULLHANDLE;
    HWND m_owner;
    ULONG m_runningCalls = 0;
    bool m_dialogDestroyed = false;
};

// The procedure of a page's dialog, whose creation parameter is the CRyNbPage.
MRESULT NbPageDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);
