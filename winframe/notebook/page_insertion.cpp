/*
 * Adds pages to a notebook and creates the dialogs in them. An insertion loads the dialog
 * template, inserts the page, sets its texts and then creates the dialog through a short-lived
 * CNbIdleCreate. The same class can instead be kept as page data, which puts the creation off.
 * Either way ends in SetNbPage, which enlarges the owner's dialog size where needed and ties the
 * window to the page. Deferred objects are entered in a registry while they live, and page data is
 * recognised by asking it.
 */
#include "winframe/notebook/page_insertion.h"

#include "base/text/string.h"
#include "platform/kernel/dos.h"
#include "winframe/error/error_box.h"
#include "winframe/notebook/page_queries.h"
#include "winframe/secondary/secondary_window.h"
#include "winframe/window/window.h"

namespace {

constexpr USHORT kAlwaysAddedStyles = BKA_STATUSTEXTON | BKA_AUTOPAGESIZE;
constexpr std::size_t kLongestResourceText = 64;

// Page data may be anything, so whether it is a deferred page is looked up and never read from it.
constexpr ULONG kDeferredPageMagic = 0x656C6449;

// Texts longer than 64 characters are cut, as the buffer has room for those and the terminator. It
// starts empty.
std::string LoadText(HWND owner, HMODULE module, ULONG id)
{
    char text[kLongestResourceText + 1] = "";
    WinLoadString(WinQueryAnchorBlock(owner), module, id, sizeof text, text);
    return text;
}

// The page must already be in the notebook, because the search for the major page runs backwards
// from it. Only a null status text rules the inheritance out; an empty one, as
// RyInsertNotebookPageRes may pass, does not.
std::string TabTextFor(HWND notebook, ULONG page, ULONG style, const char* tabText, const char* statusText)
{
    if (tabText && *tabText)
        return tabText;
    if (!statusText || !(style & BKA_MINOR))
        return "";
    return RyQueryNbPageInfo(notebook, RyQueryNbPage(notebook, BKA_PREV, page, BKA_MAJOR)).tabText;
}

} // namespace

ULONG RyInsertNotebookPage(HWND owner, HWND notebook, HMODULE module, USHORT dialogId, PFNWP procedure,
    const char* tabText, const char* statusText, ULONG afterPage, ULONG style, void* object)
{
    // Fetched before the notebook is touched, so a missing template leaves no empty page behind.
    const void* dialogTemplate = nullptr;
    if (const APIRET error = DosGetResource(module, RT_DIALOG, dialogId, &dialogTemplate)) {
        RyErrorMsg(owner, error, tabText, "DosGetResource", std::to_string(dialogId).c_str(), dialogId);
        return 0;
    }

    // The order sits in the high half of the style. A bare BKA_MAJOR has 0 there and goes last,
    // while RyNbPageStyle(BKA_MAJOR, BKA_NEXT) goes right after afterPage.
    const USHORT order = HIUSHORT(style) ? HIUSHORT(style) : BKA_LAST;
    const auto page = static_cast<ULONG>(
        WinSendMsg(notebook, BKM_INSERTPAGE, afterPage, MPFROM2SHORT(LOUSHORT(style) | kAlwaysAddedStyles, order)));
    if (!page) {
        const std::string text = RyFormat("Die Notebook-Seite konnte nicht erstellt werden\nFehlercode = %08X",
            WinGetLastError(WinQueryAnchorBlock(owner)));
        RyErrorBox(owner, text.c_str(), tabText, 0, 0);
        return 0;
    }

    const std::string name = TabTextFor(notebook, page, style, tabText, statusText);
    if (statusText)
        WinSendMsg(notebook, BKM_SETSTATUSLINETEXT, page, MPFROMP(statusText));
    WinSendMsg(notebook, BKM_SETTABTEXT, page, MPFROMP(name.c_str()));
    // When the name is empty, tabText is null or empty itself. Passing it on keeps that
    // difference, since CNbIdleCreate treats null as no window name.
    InsertNotebookPage(owner, notebook, dialogId, page, name.empty() ? tabText : name.c_str(), procedure,
        static_cast<const DLGTEMPLATE*>(dialogTemplate), object);
    return page;
}

ULONG RyInsertNotebookPageRes(HWND owner, HWND notebook, HMODULE module, USHORT dialogId, PFNWP procedure,
    ULONG tabTextId, ULONG statusTextId, ULONG afterPage, ULONG style, void* object)
{
    // The loaded strings are temporaries that last until the whole call has returned, so their
    // pointers hold throughout it.
    return RyInsertNotebookPage(owner, notebook, module, dialogId, procedure,
        LoadText(owner, module, tabTextId).c_str(), LoadText(owner, module, statusTextId).c_str(), afterPage, style,
        object);
}

void InsertNotebookPage(HWND owner, HWND notebook, USHORT dialogId, ULONG page, const char* windowName, PFNWP procedure,
    const DLGTEMPLATE* dialogTemplate, void* object)
{
    // This object never becomes page data and dies at the end of the statement. With no owner
    // record given, SetNbPage takes the one of the new window.
    CNbIdleCreate(owner, dialogId, page, windowName, procedure, dialogTemplate, object).Create(notebook, nullptr);
}

void SetNbPage(const CRySecWin* record, CRyWin* owner, HWND notebook, HWND pageWindow, ULONG page)
{
    if (record && !owner)
        owner = record->OwnerObject();
    if (const auto needed = record && owner ? RyQueryNbSizeForPage(notebook, record->DialogSize()) : std::nullopt) {
        const SIZEL size = owner->DialogSize();
        // Each direction grows by itself and neither shrinks: an owner size of 300 x 200 and a
        // need of 280 x 240 give 300 x 240.
        owner->SetDialogSize({std::max(size.cx, needed->cx), std::max(size.cy, needed->cy)});
    }
    WinSendMsg(notebook, BKM_SETPAGEWINDOWHWND, page, MPFROMHWND(pageWindow));
}

CNbIdleCreate::CNbIdleCreate(HWND owner, USHORT dialogId, ULONG page, const char* windowName, PFNWP procedure,
    const DLGTEMPLATE* dialogTemplate, void* object)
    : m_owner(owner)
    , m_dialogId(dialogId)
    , m_page(page)
    , m_procedure(procedure)
    , m_template(dialogTemplate)
    , m_object(object)
{
    // Copied, because the dialog may be created long after the caller's text is gone. The template
    // and the object are kept as bare pointers and must outlast this.
    if (windowName)
        m_windowName = windowName;
    RyRegisterObject(this, kDeferredPageMagic);
}

CNbIdleCreate::~CNbIdleCreate()
{
    // From then on From no longer recognises the address, even if some page still holds it as
    // data.
    RyUnregisterObject(this);
}

CNbIdleCreate* CNbIdleCreate::From(UWORD pageData)
{
    auto* const candidate = PointerFromMp<CNbIdleCreate>(pageData);
    return RyIsObject(candidate, kDeferredPageMagic) ? candidate : nullptr;
}

// Ownership passes to the caller. The page lets go of the pointer first, so it is not left with
// the address of an object about to be deleted. Foreign data stays in place, and the result is
// null.
std::unique_ptr<CNbIdleCreate> CNbIdleCreate::TakeFrom(HWND notebook, ULONG page)
{
    std::unique_ptr<CNbIdleCreate> deferred(From(WinSendMsg(notebook, BKM_QUERYPAGEDATA, page, 0)));
    if (deferred)
        WinSendMsg(notebook, BKM_SETPAGEDATA, page, 0);
    return deferred;
}

void CNbIdleCreate::Create(HWND notebook, CRyWin* ownerRecord) const
{
    const char* name = m_windowName ? m_windowName->c_str() : nullptr;
    const HWND window = RyCreateDlg(m_owner, notebook, 0, m_procedure, m_template, m_dialogId, name, m_object);
    // Uses the page id as it is now, which is why SetPage must have been called if the page was
    // replaced since construction.
    SetNbPage(RyQueryNbPageRecord(window), ownerRecord, notebook, window, m_page);
}
