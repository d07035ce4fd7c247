// What a window does with the messages that its class leaves alone.

#include "platform/window/internal/user_input.h"
#include "platform/window/system_classes.h"
#include "platform/window/win.h"

using namespace platform;
using namespace platform::win;

namespace {

std::atomic<HelpHandler> helpHandler = nullptr;

// The neighbours to which a message can go on. A top-level window has none.
struct Superiors {
    HWND owner = NULLHANDLE;
    HWND parent = NULLHANDLE;

    HWND Nearest() const { return owner ? owner : parent; }
};

Superiors SuperiorsOf(HWND handle)
{
    DesktopLock lock;
    const Window* window = Find(handle);
    if (!window || window->IsRoot() || window->IsTopLevel())
        return {};
    const Window* owner = Find(window->owner);
    return {owner && !owner->IsWithin(*window) ? owner->handle : NULLHANDLE, window->parent->handle};
}

MRESULT PassMouseToOwner(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    HWND owner = SuperiorsOf(window).owner;
    POINTL point = POINTFROMMP(mp1);
    return owner && WinMapWindowPoints(window, owner, &point, 1) ? Send(owner, message, MPFROMPOINT(point), mp2) : 0;
}

MRESULT PassHelpUp(HWND window, MPARAM mp1, MPARAM mp2)
{
    if (HWND superior = SuperiorsOf(window).Nearest())
        return Send(superior, WM_HELP, mp1, mp2);
    if (HelpHandler handler = helpHandler)
        handler(window, mp1, mp2);
    return 0;
}

bool TranslateKey(HWND window, QMSG* key)
{
    static constexpr ACCEL kHelpKey[] = {{AF_VIRTUALKEY | AF_HELP, VK_F1, 0}};
    if (!key)
        return false;
    auto table = static_cast<HACCEL>(Send(window, WM_QUERYACCELTABLE));
    if (table && WinTranslateAccel(kAnchor, window, table, key))
        return true;
    if (HWND parent = SuperiorsOf(window).parent)
        return Send(parent, WM_TRANSLATEACCEL, MPFROMP(key));
    return TranslateAccelerator(kHelpKey, key->hwnd, *key);
}

bool KeepText(HWND handle, const WNDPARAMS* params)
{
    DesktopLock lock;
    Window* window = Find(handle);
    if (!window || !params || !(params->fsStatus & WPM_TEXT))
        return false;
    window->text = params->pszText ? params->pszText : "";
    return true;
}

bool AnswerWithText(HWND handle, WNDPARAMS* params)
{
    DesktopLock lock;
    const Window* window = Find(handle);
    if (!window || !params)
        return false;
    if (params->fsStatus & WPM_TEXT)
        CopyText(window->text, static_cast<LONG>(params->cchText), params->pszText);
    if (params->fsStatus & WPM_CCHTEXT)
        params->cchText = static_cast<ULONG>(window->text.size());
    return params->fsStatus & (WPM_TEXT | WPM_CCHTEXT);
}

} // namespace

void platform::SetHelpHandler(HelpHandler handler)
{
    helpHandler = handler;
}

MRESULT WinDefWindowProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if ((message > WM_MOUSEMOVE && message <= WM_MOUSELAST) || message == WM_CONTEXTMENU)
        return PassMouseToOwner(window, message, mp1, mp2);

    switch (message) {
    case WM_PAINT: WinValidateRect(window, nullptr, false); return 0;
    case WM_CLOSE: WinPostMsg(window, WM_QUIT, 0, 0); return 0;
    case WM_HOSTCLOSE: return Send(window, WM_CLOSE);
    case WM_SETWINDOWPARAMS: return KeepText(window, PointerFromMp<WNDPARAMS>(mp1));
    case WM_QUERYWINDOWPARAMS: return AnswerWithText(window, PointerFromMp<WNDPARAMS>(mp1));
    case WM_FOCUSCHANGE: return Send(SuperiorsOf(window).parent, message, mp1, mp2);
    case WM_MOUSEMOVE: SetDefaultPointer(window); return 0;
    case WM_CONTROLPOINTER: return mp2;
    case WM_VSCROLL:
    case WM_HSCROLL: return mp1 == 0 ? Send(SuperiorsOf(window).Nearest(), message, mp1, mp2) : 0;
    case WM_CHAR: return Send(SuperiorsOf(window).Nearest(), message, mp1, mp2);
    case WM_HELP: return PassHelpUp(window, mp1, mp2);
    case WM_QUERYACCELTABLE: return WinQueryAccelTable(kAnchor, window);
    case WM_TRANSLATEACCEL: return TranslateKey(window, PointerFromMp<QMSG>(mp1));
    default: return 0;
    }
}
