// Putting dialogs into a notebook as pages, at once or when they are first shown.
#pragma once

#include "platform/controls/controls.h"

#include <memory>
#include <optional>
#include <string>

class CRySecWin;
class CRyWin;

// The style word of the insertion functions: BKA_MAJOR, BKA_MINOR or 0, and where the page goes. A style without an
// order is put last.
constexpr ULONG RyNbPageStyle(USHORT style, USHORT order = BKA_LAST)
{
    return MAKEULONG(style, order);
}

// Gives the page id, or 0 after an error box. `object` reaches the procedure with WM_INITDLG. A minor page that has a
// status text and no tab text takes that of the major page before it.
ULONG RyInsertNotebookPage(HWND owner, HWND notebook, HMODULE module, USHORT dialogId, PFNWP procedure,
    const char* tabText, const char* statusText, ULONG afterPage, ULONG style, void* object);

// The same with the texts as string resources.
ULONG RyInsertNotebookPageRes(HWND owner, HWND notebook, HMODULE module, USHORT dialogId, PFNWP procedure,
    ULONG tabTextId, ULONG statusTextId, ULONG afterPage, ULONG style, void* object);

// Creates the dialog of a page that is in the notebook already.
void InsertNotebookPage(HWND owner, HWND notebook, USHORT dialogId, ULONG page, const char* windowName, PFNWP procedure,
    const DLGTEMPLATE* dialogTemplate, void* object);

// Makes the window that of the page. With a record, the owner's smallest notebook size grows to hold its dialog; no
// owner means the record's.
void SetNbPage(const CRySecWin* record, CRyWin* owner, HWND notebook, HWND pageWindow, ULONG page);

// A dialog that is created when its page is first selected. Make one with new and set it as the page's data
// (BKM_SETPAGEDATA); the notebook's owner deletes it, used or not. The template must last until then.
class CNbIdleCreate {
public:
    CNbIdleCreate(HWND owner, USHORT dialogId, ULONG page, const char* windowName, PFNWP procedure,
        const DLGTEMPLATE* dialogTemplate, void* object);
    CNbIdleCreate(const CNbIdleCreate&) = delete;
    CNbIdleCreate& operator=(const CNbIdleCreate&) = delete;
    ~CNbIdleCreate();

    // Null for page data of any other kind.
    static CNbIdleCreate* From(UWORD pageData);
    // Clears the page's data if it is such an object.
    static std::unique_ptr<CNbIdleCreate> TakeFrom(HWND notebook, ULONG page);

    void SetPage(ULONG page) { m_page = page; }
    void Create(HWND notebook, CRyWin* ownerRecord) const;

private:
    HWND m_owner;
    USHORT m_dialogId;
    ULONG m_page;
    std::optional<std::string> m_windowName;
    PFNWP m_procedure;
    const DLGTEMPLATE* m_template;
    void* m_object;
};
