#include "platform/controls/internal/windows.h"

#include "platform/kernel/code_page.h"
#include "platform/window/system_classes.h"

namespace platform {

bool HasWindowStyle(HWND window, ULONG bits)
{
    return WinQueryWindowULong(window, QWL_STYLE) & bits;
}

bool IsTopLevel(HWND window)
{
    return WinQueryWindow(window, QW_PARENT) == WinQueryDesktopWindow();
}

std::vector<HWND> ChildrenOf(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = WinQueryWindow(window, QW_TOP); child; child = WinQueryWindow(child, QW_NEXT))
        children.push_back(child);
    return children;
}

std::vector<HWND> OwningTopLevels(HWND window)
{
    std::vector<HWND> owners;
    while (HWND owner = WinQueryWindow(window, QW_OWNER)) {
        window = TopLevelWindow(owner);
        if (!window || !IsTopLevel(window) || std::count(owners.begin(), owners.end(), window))
            break;
        owners.push_back(window);
    }
    return owners;
}

RECTL ScreenRect()
{
    return {0, 0, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)};
}

RECTL ScreenRectOf(HWND window)
{
    RECTL rect;
    POINTL origin;
    WinQueryWindowRect(window, &rect);
    WinMapWindowPoints(window, HWND_DESKTOP, &origin, 1);
    return rect.Moved(origin);
}

POINTL PointerPosition()
{
    POINTL position;
    WinQueryPointerPos(HWND_DESKTOP, &position);
    return position;
}

void PlaceWindow(HWND window, const RECTL& rect, ULONG moreFlags)
{
    WinSetWindowPos(
        window, HWND_TOP, rect.xLeft, rect.yBottom, rect.Width(), rect.Height(), SWP_MOVE | SWP_SIZE | moreFlags);
}

void BreakOffCapture()
{
    HWND holder = WinQueryCapture(HWND_DESKTOP);
    if (!holder)
        return;
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    if (WinGetKeyState(HWND_DESKTOP, VK_BUTTON1) & KEYSTATE_DOWN)
        WinPostMsg(holder, WM_BUTTON1UP, MPFROMPOINT(PointerPosition() - ScreenRectOf(holder).Origin()), 0);
}

void SeizeInput(HWND window)
{
    BreakOffCapture();
    WinSetCapture(HWND_DESKTOP, window);
    GrabKeyboard(window);
}

void ReleaseInput(HWND window)
{
    if (WinQueryCapture(HWND_DESKTOP) == window)
        WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    if (HWND holder = GrabKeyboard(NULLHANDLE); holder != window)
        GrabKeyboard(holder);
}

RECTL KeptWithin(const RECTL& rect, const RECTL& area)
{
    LONG left = std::max(std::min(rect.xLeft, area.xRight - rect.Width()), area.xLeft);
    LONG top = std::min(std::max(rect.yTop, area.yBottom + rect.Height()), area.yTop);
    return rect.Moved({left - rect.xLeft, top - rect.yTop});
}

bool HasMnemonic(std::string_view label, char character)
{
    std::size_t mark = label.find('~');
    return mark != std::string_view::npos && mark + 1 < label.size() && ToUpper(label[mark + 1]) == ToUpper(character);
}

LONG CopyToBuffer(std::string_view text, LONG size, char* buffer)
{
    if (!buffer || size <= 0)
        return 0;
    std::size_t length = text.copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<LONG>(length);
}

} // namespace platform
