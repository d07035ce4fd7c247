// The window procedure that the framework's own control classes share.
#pragma once

#include "platform/window/system_classes.h"
#include "platform/window/win.h"

// WM_CREATE builds a `Data(window, creation)` as the window pointer, and its Handle gets every message from then on.
// The data outlasts a message during which the window is destroyed, as a notification may do.
template <typename Data>
MRESULT RyControlProcedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message == WM_CREATE) {
        const auto data = std::make_shared<Data>(window, *PointerFromMp<const CREATESTRUCT>(mp2));
        platform::AttachClassData(window, data);
        WinSetWindowPtr(window, QWL_USER, data.get());
    }
    const auto data = std::static_pointer_cast<Data>(platform::ClassData(window));
    return data ? data->Handle(message, mp1, mp2) : WinDefWindowProc(window, message, mp1, mp2);
}

// The window words that such a class registers.
inline constexpr ULONG kControlWordBytes = 4;
