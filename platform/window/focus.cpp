// The focus and the active window.

#include "platform/window/input.h"
#include "platform/window/internal/user_input.h"
#include "platform/window/messages.h"
#include "platform/window/system_classes.h"

using namespace platform;
using namespace platform::win;

namespace {

bool IsOnScreen(const Window* topLevel)
{
    return topLevel && topLevel->host && topLevel->host->shown && !topLevel->Has(WS_MINIMIZED);
}

bool CanBeActive(const Window* topLevel)
{
    return IsOnScreen(topLevel) && !topLevel->IsPopup() && !topLevel->destroying;
}

Window* OwningTopLevel(const Window& window)
{
    Window* owner = Find(window.owner);
    return owner && !owner->IsRoot() && &owner->TopLevel() != &window ? &owner->TopLevel() : nullptr;
}

Window* TopmostOwnedBy(const Window& topLevel)
{
    for (Window* window : TheDesktop().root->children) {
        if (CanBeActive(window) && OwningTopLevel(*window) == &topLevel)
            return window;
    }
    return nullptr;
}

// A window is disabled while a modal dialog of its own is open, and that dialog then stands for it.
Window& StandIn(Window& topLevel)
{
    Window* window = &topLevel;
    for (std::size_t steps = TheDesktop().root->children.size(); steps > 0 && window->Has(WS_DISABLED); --steps) {
        if (Window* owned = TopmostOwnedBy(*window))
            window = owned;
    }
    return *window;
}

Window* Successor(const Window& topLevel)
{
    if (Window* owner = OwningTopLevel(topLevel); CanBeActive(owner))
        return &StandIn(*owner);
    for (Window* window : TheDesktop().root->children) {
        if (CanBeActive(window))
            return window;
    }
    return nullptr;
}

Window& FocusOnActivation(Window& topLevel)
{
    Window* saved = Find(topLevel.savedFocus);
    bool usable = saved && saved->IsWithin(topLevel) && (saved->IsVisible() || !topLevel.IsVisible());
    return usable ? *saved : topLevel;
}

void Raise(Window& topLevel, Cause cause)
{
    std::vector<Window*> windows = topLevel.parent->children;
    topLevel.LinkTo(*topLevel.parent, HWND_TOP);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (OwningTopLevel(**window) == &topLevel)
            (*window)->LinkTo(*topLevel.parent, HWND_TOP);
    }
    if (cause == Cause::Program && IsOnScreen(&topLevel))
        TheDesktop().display->Activate(topLevel.host->id);
}

void DismissPopups()
{
    std::vector<HWND> popups;
    {
        DesktopLock lock;
        for (const Window* window : TheDesktop().root->children) {
            if (window->IsPopup() && window->Has(WS_VISIBLE))
                popups.push_back(window->handle);
        }
    }
    for (HWND popup : popups)
        Send(popup, WM_DISMISSPOPUP);
}

// Lets go of the lock. Any of the messages may move the focus again; nobody is then told of a gain that is over.
void MoveFocus(DesktopLock& lock, HWND focus, HWND active)
{
    HWND oldFocus = std::exchange(TheDesktop().focus, focus);
    HWND oldActive = std::exchange(TheDesktop().active, active);
    lock.unlock();

    if (oldFocus != focus) {
        Send(oldFocus, WM_FOCUSCHANGE, focus, false);
        Send(oldFocus, WM_SETFOCUS, focus, false);
    }
    if (oldActive != active) {
        if (oldActive)
            DismissPopups();
        if (WinQueryActiveWindow(HWND_DESKTOP) != oldActive)
            Send(oldActive, WM_ACTIVATE, false, oldActive);
        if (WinQueryActiveWindow(HWND_DESKTOP) == active)
            Send(active, WM_ACTIVATE, true, active);
    }
    for (ULONG message : {WM_FOCUSCHANGE, WM_SETFOCUS}) {
        if (oldFocus != focus && WinQueryFocus(HWND_DESKTOP) == focus)
            Send(focus, message, oldFocus, true);
    }
}

void MakeActive(DesktopLock& lock, Window& topLevel, Cause cause)
{
    Raise(topLevel, cause);
    if (TheDesktop().active != topLevel.handle)
        MoveFocus(lock, FocusOnActivation(topLevel).handle, topLevel.handle);
}

// A window that is still being built, or waits for its dialog, does not take the keyboard from the one in use.
bool MustWaitForActivation(const Window& topLevel)
{
    const Window* active = Find(TheDesktop().active);
    return active != &topLevel && IsOnScreen(active) && (!IsOnScreen(&topLevel) || topLevel.Has(WS_DISABLED));
}

bool IsWithin(HWND handle, const Window& tree)
{
    const Window* window = Find(handle);
    return window && window->IsWithin(tree);
}

} // namespace

namespace platform::win {

void Activate(HWND handle, Cause cause)
{
    DesktopLock lock;
    Window* topLevel = Find(handle);
    if (!topLevel || topLevel->IsPopup() || topLevel->destroying || (cause == Cause::Host && !topLevel->IsVisible()))
        return;
    Window& standIn = StandIn(*topLevel);
    if (cause == Cause::Host || !MustWaitForActivation(standIn))
        MakeActive(lock, standIn, &standIn == topLevel ? cause : Cause::Program);
}

void Deactivate(HWND topLevel)
{
    DesktopLock lock;
    if (topLevel == NULLHANDLE || TheDesktop().active != topLevel)
        return;
    ReleaseAllKeys();
    MoveFocus(lock, NULLHANDLE, NULLHANDLE);
}

void TakeInputFrom(HWND handle)
{
    DesktopLock lock;
    Desktop& desktop = TheDesktop();
    Window* window = Find(handle);
    if (!window || window->IsVisible())
        return;
    if (IsWithin(desktop.capture, *window)) {
        desktop.capture = NULLHANDLE;
        desktop.display->CapturePointer(false);
    }

    Window* active = Find(desktop.active);
    if (active == window) {
        if (Window* successor = Successor(*window))
            MakeActive(lock, *successor, Cause::Program);
        else
            MoveFocus(lock, NULLHANDLE, NULLHANDLE);
    } else if (IsWithin(desktop.focus, *window)) {
        Window* heir = window->parent;
        if (window->IsTopLevel())
            heir = active ? &FocusOnActivation(*active) : nullptr;
        MoveFocus(lock, HandleOf(heir), desktop.active);
    }
}

} // namespace platform::win

bool WinSetFocus(HWND, HWND handle)
{
    if (!RequireCurrentQueue())
        return false;
    DesktopLock lock;
    Desktop& desktop = TheDesktop();
    Window* window = handle ? Require(handle) : desktop.root;
    if (!window)
        return false;
    Window& topLevel = window->TopLevel();
    if (window->IsRoot() || topLevel.IsPopup()) {
        MoveFocus(lock, window->IsRoot() ? NULLHANDLE : handle, desktop.active);
        return true;
    }

    if (window != &topLevel)
        topLevel.savedFocus = handle;
    if (topLevel.destroying || MustWaitForActivation(topLevel))
        return true;
    if (desktop.active != topLevel.handle)
        Raise(topLevel, Cause::Program);
    MoveFocus(lock, handle, topLevel.handle);
    return true;
}

HWND WinQueryFocus(HWND)
{
    DesktopLock lock;
    return TheDesktop().focus;
}

bool WinSetActiveWindow(HWND, HWND window)
{
    HWND topLevel = TopLevelWindow(window);
    if (!topLevel || !RequireCurrentQueue())
        return false;
    Activate(topLevel, Cause::Program);
    return true;
}

HWND WinQueryActiveWindow(HWND)
{
    DesktopLock lock;
    return TheDesktop().active;
}
