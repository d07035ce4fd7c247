#include "app/support/controls.h"

#include "platform/kernel/memory.h"
#include "platform/window/win.h"
#include "winframe/window/window_tree.h"

#include <cstring>

std::string ControlText(HWND dialog, USHORT id)
{
    return RyWindowText(WinWindowFromID(dialog, id));
}

void CopyToClipboard(HAB anchorBlock, const std::string& text)
{
    void* block = nullptr;
    auto size = static_cast<ULONG>(text.size() + 1);
    if (DosAllocSharedMem(&block, nullptr, size, PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_GIVEABLE) != 0)
        return;
    std::memcpy(block, text.c_str(), size);

    bool handedOver = false;
    if (WinOpenClipbrd(anchorBlock)) {
        WinEmptyClipbrd(anchorBlock);
        handedOver = WinSetClipbrdData(anchorBlock, MPFROMP(block), CF_TEXT, CFI_POINTER);
        WinCloseClipbrd(anchorBlock);
    }
    if (!handedOver)
        DosFreeMem(block);
}
