// Closing a window tree in order: the window is asked, its workers end, its owned frames close, and then it may go.
#pragma once

#include "platform/window/win.h"

// Flags of RyCloseWindowList.
inline constexpr ULONG kCloseForced = 0x1; // nobody is asked
inline constexpr ULONG kCloseFromSystem = 0x2;

struct SCloseRequest {
    HWND window = NULLHANDLE;
    ULONG flags = 0;

    bool operator==(const SCloseRequest&) const = default;
};

// Disabling nests, and carries over to the owner.
enum class CloseMode : ULONG { Disable, Enable, Reset };
enum class CloseQuery : ULONG { IsEnabled, DisableCount };

bool RyEnableClose(HWND window, CloseMode mode);
LONG RyQueryEnableClose(HWND window, CloseQuery query);

// The window is sent this message (mp1: the window being closed) before it closes, and refuses by answering non-zero.
bool RySetCloseMsg(HWND window, ULONG message);

// True when the tree may be destroyed now. A close that waits for workers is made again for `quitWindow` as they end.
bool RyCloseWindowList(HWND window, HWND quitWindow, ULONG flags);

// Asks the window's frame to close. On any thread but the first, waits until the window is gone.
void RyCloseWin(HWND window);

// Destroys the frame of the window's object with its help instance; a window without an object is destroyed itself.
bool DestroyWindow(HWND window);

// A client's procedure while its close is deferred.
MRESULT SubClientMouseProc(HWND client, ULONG message, MPARAM mp1, MPARAM mp2);
