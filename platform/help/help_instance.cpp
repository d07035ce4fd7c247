/*
 * Creates and destroys help instances, ties them to frames and routes help requests to them.
 * Creation installs the request handler, which finds an instance by walking up from a window to a
 * frame that has one. A new instance is therefore not found that way until it has been associated
 * with a frame.
 */
#include "platform/help/help_instance.h"

#include "platform/help/internal/associations.h"
#include "platform/help/internal/dynamic_texts.h"
#include "platform/help/internal/instance.h"
#include "platform/help/internal/library_files.h"
#include "platform/window/system_classes.h"

#include <mutex>

using namespace platform;

namespace {

// Without an instance nobody expects help, and nothing happens.
void AnswerHelpRequest(HWND topLevel, MPARAM mp1, MPARAM mp2)
{
    // The search starts at the focus only if that lies within the window asked about; otherwise a
    // focus elsewhere would pick the wrong instance.
    const HWND focus = WinQueryFocus(HWND_DESKTOP);
    if (const HWND instance = WinQueryHelpInstance(focus && WinIsChild(focus, topLevel) ? focus : topLevel))
        WinSendMsg(instance, HelpInstance::kContextHelp, topLevel, MPFROM2SHORT(SHORT1FROMMP(mp1), SHORT1FROMMP(mp2)));
}

// A frame counts as its own answer. Only parents are followed, not owners, and the result is null
// when they run out.
HWND FrameAround(HWND window)
{
    while (window && !IsWindowOfClass(window, WC_FRAME))
        window = WinQueryWindow(window, QW_PARENT);
    return window;
}

} // namespace

HWND WinCreateHelpInstance(HAB, HELPINIT* init)
{
    if (!init)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    HelpLibrary library;
    // Naming no library is no error: the instance then opens with an empty one.
    init->ulReturnCode = init->pszHelpLibraryName ? LoadHelpLibraries(init->pszHelpLibraryName, library) : 0;
    if (init->ulReturnCode != 0)
        return SetLastError(LOUSHORT(init->ulReturnCode));

    // The module is registered once per process, even if several threads create instances at the
    // same time. A failed load returns before this and installs nothing.
    static std::once_flag installation;
    std::call_once(installation, RegisterHelpModule);
    SetHelpHandler(AnswerHelpRequest);
    return HelpInstance::Open(*init, std::move(library));
}

bool WinDestroyHelpInstance(HWND instance)
{
    // Without the check, any window handle passed here would be destroyed.
    return HelpInstance::Is(instance) ? WinDestroyWindow(instance) : SetLastError(HMERR_INVALID_DESTROY_HELP_INST);
}

bool WinAssociateHelpInstance(HWND instance, HWND window)
{
    if (instance && !HelpInstance::Is(instance))
        return SetLastError(HMERR_INVALID_ASSOC_HELP_INST);
    // Handled before the frame search, as the desktop stands here for all frames of the instance.
    if (window == HWND_DESKTOP || window == WinQueryDesktopWindow()) {
        Dissociate(instance);
        return true;
    }
    if (!WinIsWindow(NULLHANDLE, window))
        return SetLastError(HMERR_INVALID_ASSOC_APP_WND);
    const HWND frame = FrameAround(window);
    if (!frame)
        return SetLastError(HMERR_NO_FRAME_WND_IN_CHAIN);
    Associate(frame, instance);
    return true;
}

HWND WinQueryHelpInstance(HWND window)
{
    if (!WinIsWindow(NULLHANDLE, window))
        return SetLastError(HMERR_INVALID_QUERY_APP_WND);
    for (; window; window = HelpSuperior(window)) {
        if (const HWND instance = InstanceOfFrame(window))
            return instance;
    }
    return SetLastError(HMERR_NO_HELP_INST_IN_CHAIN);
}
