#include "winframe/notebook/page.h"

#include "base/trap/trap_frame.h"
#include "winframe/help/help_instance.h"
#include "winframe/notebook/page_insertion.h"
#include "winframe/notebook/page_queries.h"
#include "winframe/window/window_data.h"
#include "winframe/window/window_tree.h"

// One call into the object. The last to end after the dialog's destruction deletes it.
class CRyNbPage::CUse {
public:
    explicit CUse(CRyNbPage* page)
        : m_page(page)
    {
        ++m_page->m_runningCalls;
    }
    CUse(const CUse&) = delete;
    CUse& operator=(const CUse&) = delete;
    ~CUse()
    {
        if (--m_page->m_runningCalls == 0 && m_page->m_dialogDestroyed)
            delete m_page;
    }

private:
    CRyNbPage* m_page;
};

CRyNbPage::CRyNbPage(HWND owner, HWND notebook, HMODULE module, USHORT dialogId, const char* tabText,
    const char* statusText, const CRyNbPage* after, ULONG style)
    : m_notebook(notebook)
    , m_owner(owner)
{
    const ULONG page = RyInsertNotebookPage(owner, notebook, module, dialogId, NbPageDlgProc, tabText, statusText,
        after ? after->PageId() : 0, style, this);
    m_pageWindow = RyQueryNbPageWindow(notebook, page);
}

CRyNbPage::~CRyNbPage()
{
    // When the object is deleted first, its dialog goes with the page and must not find it any more.
    if (Window() && !m_dialogDestroyed)
        RySetWindowPtr(Window(), nullptr);
    if (const ULONG page = PageId())
        WinSendMsg(Notebook(), BKM_DELETEPAGE, page, BKA_TAB);
}

MRESULT CRyNbPage::Default(ULONG message, MPARAM mp1, MPARAM mp2)
{
    return message == WM_HELP ? DefHelp(mp1, mp2) : WinDefDlgProc(Window(), message, mp1, mp2);
}

MRESULT CRyNbPage::DefHelp(MPARAM mp1, MPARAM mp2)
{
    return _WmHelp(Window(), mp1, mp2, nullptr, 0);
}

ULONG CRyNbPage::PageId() const
{
    if (!m_pageWindow)
        return 0;
    for (ULONG page : RyQueryNbPages(Notebook())) {
        if (RyQueryNbPageWindow(Notebook(), page) == m_pageWindow)
            return page;
    }
    return 0;
}

HWND CRyNbPage::Notebook() const
{
    return RyIsWindow(m_pageWindow) ? RyParent(m_pageWindow) : m_notebook;
}

MRESULT NbPageDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("NbPageDlgProc", dialog, message, mp1, mp2);
    if (message == WM_INITDLG && mp2) {
        RySetWindowPtr(dialog, PointerFromMp<CRyNbPage>(mp2));
        PointerFromMp<CRyNbPage>(mp2)->SetWindow(dialog);
    }
    auto* const page = static_cast<CRyNbPage*>(RyQueryWindowPtr(dialog));
    if (!page)
        return WinDefDlgProc(dialog, message, mp1, mp2);

    const CRyNbPage::CUse use(page);
    const MRESULT result = page->CRyGlobWinProc(message, mp1, mp2);
    if (message == WM_DESTROY) {
        RySetWindowPtr(dialog, nullptr);
        page->m_dialogDestroyed = true;
    }
    return result;
}
