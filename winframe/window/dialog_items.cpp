// CRyGlobWin's operations on entry fields, list boxes and combo boxes.
#include "winframe/window/global_window.h"

#include "base/trap/trap_frame.h"
#include "platform/controls/controls.h"
#include "winframe/window/window_tree.h"

#include <cstring>

namespace {

SHORT SendForIndex(HWND dialog, USHORT id, ULONG message, MPARAM mp1, MPARAM mp2 = 0)
{
    return static_cast<SHORT>(WinSendDlgItemMsg(dialog, id, message, mp1, mp2));
}

} // namespace

bool CRyGlobWin::FilterItemText(USHORT, char* text)
{
    char* stranger = text + std::strspn(text, "0123456789");
    if (*stranger == '\0')
        return false;
    std::memmove(stranger, stranger + 1, std::strlen(stranger));
    return true;
}

ULONG CRyGlobWin::QueryItemText(USHORT id, char* buffer, ULONG size)
{
    char ownBuffer[32];
    if (!buffer || size == 0) {
        buffer = ownBuffer;
        size = sizeof ownBuffer;
    }

    buffer[0] = '\0';
    const ULONG length = WinQueryDlgItemText(Window(), id, static_cast<LONG>(size), buffer);
    if (FilterItemText(id, buffer))
        WinSetDlgItemText(Window(), id, buffer);
    return length;
}

void CRyGlobWin::SetTextLimit(USHORT id, ULONG size)
{
    WinSendDlgItemMsg(Window(), id, EM_SETTEXTLIMIT, std::max<ULONG>(size, 1) - 1, 0);
}

UWORD CRyGlobWin::QuerySelectHandle(USHORT id, LONG start)
{
    CRyTrapFrame frame("CRyGlobWin::QuerySelectHandle");
    const SHORT index = SendForIndex(Window(), id, LM_QUERYSELECTION, MPFROMSHORT(start));
    return WinSendDlgItemMsg(Window(), id, LM_QUERYITEMHANDLE, MPFROMSHORT(index), 0);
}

void CRyGlobWin::Unselect(USHORT id)
{
    CRyTrapFrame frame("CRyGlobWin::Unselect");
    const SHORT selected = SendForIndex(Window(), id, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST));
    if (selected != LIT_NONE) {
        WinSendDlgItemMsg(Window(), id, LM_SELECTITEM, MPFROMSHORT(selected), false);
        WinSetDlgItemText(Window(), id, "");
        return;
    }

    // A combo box keeps a typed text only if that names one of its items.
    const std::string text = RyWindowText(WinWindowFromID(Window(), id));
    if (SendForIndex(Window(), id, LM_SEARCHSTRING, MPFROM2SHORT(LSS_CASESENSITIVE, LIT_FIRST), MPFROMP(text.c_str()))
        < 0)
        WinSetDlgItemText(Window(), id, "");
}

bool CRyGlobWin::SelectHandleItem(USHORT id, UWORD handle)
{
    CRyTrapFrame frame("CRyGlobWin::SelectHandleItem");
    const SHORT count = SendForIndex(Window(), id, LM_QUERYITEMCOUNT, 0);
    for (SHORT index = 0; index < count; ++index) {
        if (WinSendDlgItemMsg(Window(), id, LM_QUERYITEMHANDLE, MPFROMSHORT(index), 0) == handle)
            return WinSendDlgItemMsg(Window(), id, LM_SELECTITEM, MPFROMSHORT(index), true);
    }
    Unselect(id);
    return false;
}

void CRyGlobWin::FillList(USHORT id, const char* const* texts, const UWORD* handles)
{
    CRyTrapFrame frame("CRyGlobWin::FillList");
    for (std::size_t i = 0; texts[i][0] != '\0'; ++i) {
        const SHORT index = SendForIndex(Window(), id, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(texts[i]));
        WinSendDlgItemMsg(Window(), id, LM_SETITEMHANDLE, MPFROMSHORT(index), handles ? handles[i] : i);
    }
}
