#include "winframe/window/window_tree.h"

#include "platform/controls/controls.h"
#include "platform/kernel/dos.h"
#include "winframe/window/control_type.h"

std::string RyWindowText(HWND window)
{
    std::string text(WinQueryWindowTextLength(window) + 1, '\0');
    text.resize(WinQueryWindowText(window, static_cast<LONG>(text.size()), text.data()));
    return text;
}

void RyChangeStyle(HWND window, ULONG add, ULONG remove)
{
    WinSetWindowBits(window, QWL_STYLE, add, add | remove);
}

bool RyIsWindow(HWND window)
{
    return window && WinIsWindow(WinQueryAnchorBlock(window), window);
}

bool RyIsDesktop(HWND window)
{
    return window == HWND_DESKTOP || window == WinQueryDesktopWindow();
}

std::vector<HWND> RyChildren(HWND window)
{
    std::vector<HWND> children;
    const HENUM enumeration = WinBeginEnumWindows(window);
    while (const HWND child = WinGetNextWindow(enumeration))
        children.push_back(child);
    WinEndEnumWindows(enumeration);
    return children;
}

SWP RyPosition(HWND window)
{
    SWP position;
    return WinQueryWindowPos(window, &position) ? position : SWP{};
}

void RyPlace(HWND window, const RECTL& rectangle)
{
    WinSetWindowPos(window, NULLHANDLE, rectangle.xLeft, rectangle.yBottom, rectangle.Width(), rectangle.Height(),
        SWP_MOVE | SWP_SIZE);
}

SIZEL RyBorderSize(HWND frame)
{
    POINTL border;
    WinSendMsg(frame, WM_QUERYBORDERSIZE, MPFROMP(&border), 0);
    return {border.x, border.y};
}

SIZEL RyScreenSize()
{
    return {WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)};
}

HWND RyQueryMainFrame(HWND window)
{
    constexpr ULONG kBorders = FS_DLGBORDER | FS_BORDER | FS_SIZEBORDER;
    // The low style bits mean a border only for a frame.
    while (window && !(RyQueryClassNumber(window) == kControlFrame && RyStyle(window) & kBorders))
        window = RyParent(window);
    return window;
}

bool RyActivateWindow(HWND window)
{
    if (!RyIsWindow(window))
        return false;
    const ULONG restore = RyPosition(window).fl & SWP_MINIMIZE ? SWP_RESTORE : 0;
    WinSetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE | restore);
    return true;
}

bool RySendClose(HWND window)
{
    if (window)
        WinSendMsg(window, WM_CLOSE, 0, 0);
    return true;
}

MRESULT RySendMustComplete(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    const platform::MustComplete mustComplete;
    return WinSendMsg(window, message, mp1, mp2);
}
