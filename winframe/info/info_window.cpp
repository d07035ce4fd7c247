#include "winframe/info/info_window.h"

#include "base/text/string.h"
#include "platform/window/system_classes.h"
#include "winframe/info/info_dialog.h"
#include "winframe/thread/queue_holders.h"
#include "winframe/thread/window_thread.h"
#include "winframe/window/window_tree.h"

#include <optional>

namespace {

constexpr ULONG kInfoStackSize = 65536;

// The window is still there when its loop was cut short, or its thread killed.
void RyCloseInfoWindow(ULONG, void*, UWORD dialog)
{
    if (RyIsWindow(HWNDFROMMP(dialog)))
        WinDestroyWindow(HWNDFROMMP(dialog));
}

void RyKillInfoWindow(ULONG flag, void* threadId, UWORD)
{
    const TID thread = *static_cast<RyThreadId*>(threadId);
    if (flag == kCleanupThreadEnd && thread)
        RyKillThreadNoMsg(thread, kWaitForever);
}

// Shows the window on the calling thread until it closes, with a queue of its own if need be.
void _RyInfoWindow(SInfoRequest* request)
{
    CRyTrapFrame frame("_RyInfoWindow");
    std::optional<CRyAnchorBlock> anchorBlock;
    std::optional<CRyMsgQueue> queue;
    if (!RyHasMsgQueue())
        queue.emplace(request->owner ? WinQueryAnchorBlock(request->owner) : anchorBlock.emplace().Handle());

    const HWND dialog = RyCreateInfoDlg(request);
    const CThreadCleanup close(RyCloseInfoWindow, request, dialog);
    if (dialog)
        platform::ModalLoop(dialog).Run();
}

// Closing the owner ends that thread, and so lets the caller go on.
void ShowOnOwnThread(SInfoRequest& request)
{
    RyThreadId threadId = 0;
    const CThreadCleanup kill(RyKillInfoWindow, &threadId);
    if (const TID thread = RyCreateWinThread(&threadId, request.owner, _RyInfoWindow, kInfoStackSize, &request))
        RyWaitThread(thread, kWaitForever);
}

} // namespace

HWND RyInfoWindow(HWND owner, ULONG controlId, LONG displayTime, const char* format, ...)
{
    CRyTrapFrame frame("RyInfoWindow");
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = RyVFormat(format, arguments);
    va_end(arguments);

    const bool isOwned = RyIsWindow(owner) && !RyIsDesktop(owner);
    SInfoRequest request{isOwned ? owner : NULLHANDLE, controlId, displayTime, text.substr(0, kLongestInfoText)};
    if (displayTime != kInfoDoNotWait)
        _RyInfoWindow(&request);
    else if (RyHasMsgQueue())
        return RyCreateInfoDlg(&request);
    else
        ShowOnOwnThread(request);
    return NULLHANDLE;
}
