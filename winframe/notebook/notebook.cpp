#include "winframe/notebook/notebook.h"

#include "base/text/string.h"
#include "winframe/error/error_box.h"
#include "winframe/messages.h"
#include "winframe/notebook/notebook_data.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

#include <algorithm>

namespace {

constexpr USHORT kAltKey = AF_VIRTUALKEY | AF_ALT;
constexpr ACCEL kPageKeys[] = {
    {kAltKey, VK_PAGEUP, RYNB_PREVPAGE},
    {kAltKey, VK_PAGEDOWN, RYNB_NEXTPAGE},
    {kAltKey, VK_HOME, RYNB_FIRSTPAGE},
    {kAltKey, VK_END, RYNB_LASTPAGE},
    {kAltKey, VK_UP, RYNB_FOCUSTABS},
};

bool IsPageKey(const ACCEL& entry)
{
    return std::any_of(std::begin(kPageKeys), std::end(kPageKeys),
        [&entry](const ACCEL& key) { return key.fs == entry.fs && key.key == entry.key; });
}

// A frame that has had a notebook before has the keys already; they are not doubled.
void AddPageKeys(HAB anchorBlock, HWND frame)
{
    ACCELTABLE table;
    const HACCEL previous = WinQueryAccelTable(anchorBlock, frame);
    if (previous)
        WinCopyAccelTable(previous, &table);
    std::erase_if(table.aaccel, IsPageKey);
    table.aaccel.insert(table.aaccel.begin(), std::begin(kPageKeys), std::end(kPageKeys));
    WinSetAccelTable(anchorBlock, WinCreateAccelTable(anchorBlock, &table), frame);
    if (previous)
        WinDestroyAccelTable(previous);
}

} // namespace

HWND RyCreateNotebook(HWND owner, ULONG style, USHORT id, const PRESPARAMS* presParams)
{
    const HAB anchorBlock = WinQueryAnchorBlock(owner);
    const SWP room = RyPosition(owner);
    const HWND notebook = WinCreateWindow(
        owner, WC_NOTEBOOK, nullptr, style, 0, 0, room.cx, room.cy, owner, HWND_TOP, id, nullptr, presParams);
    if (!notebook) {
        const std::string text =
            RyFormat("Das Notizbuch wurde nicht erstellt.\n%s", CRyPMError(anchorBlock).Text().c_str());
        RyErrorBox(owner, text.c_str(), "RyCreateNotebook", 0, MB_CANCEL | MB_ICONHAND);
        return NULLHANDLE;
    }

    RyNbDataInit(std::make_shared<CRyNBDat>(), notebook, owner);
    WinSendMsg(notebook, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(SYSCLR_DIALOGBACKGROUND), BKA_BACKGROUNDPAGECOLOR);
    AddPageKeys(anchorBlock, RyParent(owner));
    if (CRyWinRef window{owner}) {
        window->InsertDefaultItem(kCommandDefaultSize);
        window->InsertDefaultItem(kCommandDefaultLayout);
    }
    return notebook;
}

void RySetNbMargin(HWND notebook, ULONG bottom)
{
    if (const auto record = CRyNBDat::Of(notebook))
        record->SetBottomMargin(static_cast<LONG>(bottom));
}

HWND GetNBWndDat(HWND window)
{
    for (HWND child : RyChildren(window)) {
        if (CRyNBDat::Of(child))
            return child;
    }
    return NULLHANDLE;
}
