// Running a dialog until it is dismissed.
#include "platform/controls/dialog.h"

#include "platform/controls/internal/frame/frame_window.h"
#include "platform/controls/internal/menu/menu_session.h"
#include "platform/controls/internal/windows.h"
#include "platform/window/system_classes.h"

#include <utility>

namespace platform {
namespace {

// Keeps the user away from a dialog's owner. An owner that is hidden only stands in for its own owner, so that one is
// disabled as well.
class DisabledOwners {
public:
    explicit DisabledOwners(HWND dialog)
    {
        for (HWND window : OwningTopLevels(dialog)) {
            if (WinIsWindowEnabled(window) && WinEnableWindow(window, false))
                m_windows.push_back(window);
            if (WinIsWindowVisible(window))
                break;
        }
    }

    ~DisabledOwners()
    {
        for (HWND window : m_windows)
            WinEnableWindow(window, true);
    }

    DisabledOwners(const DisabledOwners&) = delete;
    DisabledOwners& operator=(const DisabledOwners&) = delete;

private:
    std::vector<HWND> m_windows;
};

void RunModal(HWND dialog)
{
    // What the user was in the middle of would keep the mouse from the dialog.
    MenuSession::EndCurrent();
    BreakOffCapture();

    ModalLoop loop(dialog);
    DisabledOwners owners(dialog);
    WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    loop.Run();
}

} // namespace
} // namespace platform

ULONG WinProcessDlg(HWND dialog)
{
    std::shared_ptr<platform::Frame> frame = platform::Control::From<platform::Frame>(dialog);
    if (!frame) {
        platform::SetLastError(PMERR_INVALID_HWND);
        return DID_ERROR;
    }
    platform::DialogState& state = frame->Dialog();
    if (!state.result) {
        state.modal = true;
        platform::RunModal(dialog);
        state.modal = false;
        // Only now that the owner is enabled again can the activation go back to it.
        WinShowWindow(dialog, false);
    }
    return std::exchange(state.result, std::nullopt).value_or(DID_CANCEL);
}

ULONG WinDlgBox(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG id, void* parameters)
{
    HWND dialog = WinLoadDlg(parent, owner, procedure, module, id, parameters);
    if (!dialog)
        return DID_ERROR;
    ULONG result = WinProcessDlg(dialog);
    WinDestroyWindow(dialog);
    return result;
}

bool WinDismissDlg(HWND dialog, ULONG result)
{
    std::shared_ptr<platform::Frame> frame = platform::Control::From<platform::Frame>(dialog);
    if (!frame)
        return platform::SetLastError(PMERR_INVALID_HWND);
    frame->Dialog().result = result;
    if (frame->Dialog().modal)
        platform::ModalLoop::End(dialog);
    else
        WinShowWindow(dialog, false);
    return true;
}
