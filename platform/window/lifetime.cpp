// Window classes, and the creation and destruction of windows.

#include "platform/window/internal/lifetime.h"

#include "platform/window/internal/damage.h"
#include "platform/window/internal/host.h"
#include "platform/window/internal/parameter_block.h"
#include "platform/window/internal/user_input.h"
#include "platform/window/system_classes.h"
#include "platform/window/win.h"

using namespace platform;
using namespace platform::win;

namespace {

// Class styles that AddWindow copies into the style of each new window.
constexpr ULONG kInheritedClassStyles = CS_CLIPCHILDREN | CS_CLIPSIBLINGS | CS_SYNCPAINT;
constexpr ULONG kMostWordBytes = 0xFFFF;

struct WindowClass {
    PFNWP procedure = nullptr;
    ULONG style = 0;
    ULONG wordBytes = 0;
};

// Under the desktop lock.
struct Classes {
    // The transparent comparison lets a lookup take a const char* without building a string.
    std::map<std::string, WindowClass, std::less<>> byName;
};

// Called with the lock held, and the result is good only that long. A null name is reported like
// an unknown one.
const WindowClass* RequireClass(const char* name)
{
    const auto& classes = Immortal<Classes>().byName;
    auto found = name ? classes.find(name) : classes.end();
    if (found != classes.end())
        return &found->second;
    SetLastError(PMERR_CLASS_NOT_FOUND, name);
    return nullptr;
}

// Checks everything before it adds anything, so a failure leaves no trace. It runs under one lock
// and sends no message; WM_CREATE is left to WinCreateWindow.
HWND AddWindow(const CREATESTRUCT& creation, Queue& queue)
{
    DesktopLock lock;
    Window* parent = Require(creation.hwndParent);
    const WindowClass* windowClass = RequireClass(creation.pszClass);
    if (!parent || !windowClass || (creation.hwndOwner && !Require(creation.hwndOwner)))
        return NULLHANDLE;

    auto window = std::make_shared<Window>();
    window->handle = TheDesktop().windows.Add(window);
    window->className = creation.pszClass;
    window->classStyle = windowClass->style;
    window->procedure = windowClass->procedure;
    // Rounds up to whole words and keeps at least one: with a four-byte ULONG, 5 bytes give 2
    // words and 0 bytes give 1.
    window->words.resize(std::max<std::size_t>(1, (windowClass->wordBytes + sizeof(ULONG) - 1) / sizeof(ULONG)));
    window->queue = queue.shared_from_this();
    window->owner = HandleOf(Find(creation.hwndOwner));
    window->rect = LimitedRect({creation.x, creation.y}, {creation.cx, creation.cy});
    window->style = creation.flStyle | (windowClass->style & kInheritedClassStyles);
    window->id = static_cast<USHORT>(creation.id);
    window->text = creation.pszText ? creation.pszText : "";
    ReadParameterBlock(*window, creation.pPresParams);
    window->LinkTo(*parent, creation.hwndInsertBehind);
    SyncHost(*window);
    Expose(*window);
    RetargetSpaces();
    return window->handle;
}

// Lets a window that was created with a size adjust it, and tells it the outcome.
void AnnounceFirstSize(HWND handle)
{
    SWP position;
    if (!WinQueryWindowPos(handle, &position))
        return;
    SIZEL given = position.Rect().Size();
    position.fl = SWP_MOVE | SWP_SIZE;
    // Place runs the window's code, so the window is queried again: it may be gone or have another
    // size. WM_SIZE is sent from here only if the size came out as it went in, say 200 by 100 both
    // times.
    if (Place(position, Cause::Program) && WinQueryWindowPos(handle, &position) && position.Rect().Size() == given)
        Send(handle, WM_SIZE, 0, MPFROM2SHORT(given.cx, given.cy));
}

// The windows that were taken out of the tree. What their classes attached is freed with them, after the lock.
using Remains = std::vector<std::shared_ptr<Window>>;

// Needs the lock, and a window that has a queue, so never a root. Children go before their parent.
void RemoveTree(Window& window, Remains& remains)
{
    // Each call unlinks the child it is given, so the list shrinks until it is empty. An iterator
    // over it would not survive that.
    while (!window.children.empty())
        RemoveTree(*window.children.back(), remains);
    Desktop& desktop = TheDesktop();
    // Has to come before the loop below, which clears the capture by which this is decided.
    if (desktop.capture == window.handle)
        desktop.display->CapturePointer(false);
    for (HWND* role : {&desktop.focus, &desktop.active, &desktop.capture, &desktop.keyboardGrab}) {
        if (*role == window.handle)
            *role = NULLHANDLE;
    }
    ForgetWindow(*window.queue, window.handle);
    ReleaseHost(window);
    window.Unlink();
    remains.push_back(desktop.windows.Remove(window.handle));
}

void Remove(HWND handle)
{
    // Declared outside the locked block, so the windows are freed only after the lock is released.
    Remains remains;
    {
        DesktopLock lock;
        Window* window = Find(handle);
        if (!window)
            return;
        // While the window is still in the tree and has its place there.
        Expose(*window);
        RemoveTree(*window, remains);
        RetargetSpaces();
    }
    for (const auto& window : remains) {
        if (window->accelerators)
            WinDestroyAccelTable(window->accelerators);
    }
}

// After its WM_DESTROY a window has freed its data, so whatever its children still send goes to the default procedure.
void TellOfDestruction(HWND handle)
{
    DesktopLock lock;
    Window* window = Find(handle);
    if (!window)
        return;
    window->destroying = true;
    // Sends WM_DESTROY at most once for a window, also when AbandonCreation has set the flag
    // beforehand.
    if (!std::exchange(window->toldOfDestruction, true)) {
        Unlocked unlocked(lock);
        Send(handle, WM_DESTROY);
    }
    // The procedure may have removed the window while the lock was released, so the old pointer
    // cannot be used.
    if (window = Find(handle); !window)
        return;
    window->procedure = WinDefWindowProc;
    // A copy of the handles, as the children's procedures may change the list. Each handle is
    // looked up afresh in the recursive call.
    std::vector<HWND> children = ChildrenOf(*window);
    lock.unlock();
    for (HWND child : children)
        TellOfDestruction(child);
}

// The owner may be the window itself or any descendant. Pop-ups are left out, so they outlive
// their owner here. Handles are returned because Destroy changes the root's list of children.
std::vector<HWND> OwnedTopLevels(HWND handle)
{
    DesktopLock lock;
    std::vector<HWND> owned;
    const Window* tree = Find(handle);
    for (const Window* window : TheDesktop().root->children) {
        const Window* owner = Find(window->owner);
        if (tree && owner && owner->IsWithin(*tree) && !window->IsPopup())
            owned.push_back(window->handle);
    }
    return owned;
}

// Takes a window off the screen without telling it: it is not being hidden, and must not remember itself as that.
void Withdraw(HWND handle)
{
    if (DesktopLock lock; Window* window = Find(handle)) {
        Expose(*window);
        window->Set(WS_VISIBLE, false);
        SyncHost(*window);
    }
    // Outside the block above, because TakeInputFrom is called without the lock.
    TakeInputFrom(handle);
}

// The order matters: owned windows go first, then the window leaves the screen, then it and its
// descendants hear of their end, and only then are they removed, so their handles still work
// during WM_DESTROY.
void Destroy(HWND handle)
{
    DesktopLock lock;
    Window* window = Find(handle);
    // Makes a second call do nothing, for example when a WM_DESTROY handler destroys the same
    // window again.
    if (!window || std::exchange(window->destroying, true))
        return;
    // A window whose creation was refused counts as told already, so it is not asked to save.
    bool saves = window->IsTopLevel() && (window->classStyle & CS_FRAME) && !window->toldOfDestruction;
    lock.unlock();

    if (saves)
        Send(handle, WM_SAVEAPPLICATION);
    for (HWND owned : OwnedTopLevels(handle))
        Destroy(owned);
    Withdraw(handle);
    TellOfDestruction(handle);
    Remove(handle);
}

// For a window that refused its WM_CREATE: it gets neither WM_SAVEAPPLICATION nor WM_DESTROY, and
// the default procedure answers whatever else is sent while it is destroyed.
void AbandonCreation(HWND handle)
{
    if (DesktopLock lock; Window* window = Find(handle)) {
        window->toldOfDestruction = true;
        window->procedure = WinDefWindowProc;
    }
    Destroy(handle);
}

// The queue's windows whose parent is not one of them.
std::vector<HWND> TreesOf(const Queue& queue)
{
    DesktopLock lock;
    std::vector<HWND> trees;
    for (const auto& [handle, window] : TheDesktop().windows) {
        // The roots have no queue, so the first test fails for them before their null parent is
        // used.
        if (window->queue.get() == &queue && window->parent->queue != window->queue)
            trees.push_back(handle);
    }
    std::sort(trees.begin(), trees.end());
    return trees;
}

} // namespace

void win::DestroyWindowsOf(const Queue& queue)
{
    // Destroying one tree may take a later one with it, for instance by ownership. Destroy then
    // finds no window and returns.
    for (HWND tree : TreesOf(queue))
        Destroy(tree);
}

void win::DiscardWindowsOf(const Queue& queue)
{
    for (HWND tree : TreesOf(queue))
        Remove(tree);
}

bool WinRegisterClass(HAB, const char* name, PFNWP procedure, ULONG classStyle, ULONG wordBytes)
{
    if (!name || !*name || !procedure || wordBytes > kMostWordBytes)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    DesktopLock lock;
    // Registering a name again replaces its entry. Existing windows keep the procedure and style
    // that AddWindow copied.
    Immortal<Classes>().byName[name] = {procedure, classStyle, wordBytes};
    return true;
}

bool platform::RegisterSystemClass(const char* name, PFNWP procedure, ULONG classStyle)
{
    // Every system class that is not a frame becomes a pop-up, which exempts its top-level windows
    // from being destroyed with their owner.
    return WinRegisterClass(kAnchor, name, procedure, classStyle & CS_FRAME ? classStyle : classStyle | CS_POPUP, 0);
}

HWND WinCreateWindow(HWND parent, const char* className, const char* text, ULONG style, LONG x, LONG y, LONG cx,
    LONG cy, HWND owner, HWND behind, ULONG id, void* controlData, const PRESPARAMS* presParams)
{
    CREATESTRUCT creation{presParams, controlData, id, behind, owner, cy, cx, y, x, style, text, className, parent};
    Queue* queue = RequireCurrentQueue();
    HWND handle = queue ? AddWindow(creation, *queue) : NULLHANDLE;
    if (!handle)
        return NULLHANDLE;

    // A nonzero answer refuses the creation. The CREATESTRUCT lives on this stack, so the pointer
    // is good only during the message.
    if (Send(handle, WM_CREATE, MPFROMP(controlData), MPFROMP(&creation)))
        AbandonCreation(handle);
    else if (cx > 0 || cy > 0)
        AnnounceFirstSize(handle);
    // The window may also be gone because its own code destroyed it during WM_CREATE or the first
    // sizing. The caller gets the same error as for a refusal.
    if (WinIsWindow(kAnchor, handle))
        return handle;
    SetLastError(PMERR_CREATION_REFUSED, className);
    return NULLHANDLE;
}

bool WinDestroyWindow(HWND handle)
{
    {
        DesktopLock lock;
        const Window* window = RequireOrdinary(handle);
        if (!window || !RequireCurrentQueue())
            return false;
        // Destruction runs the window's procedure, which belongs to the creating thread.
        if (window->queue.get() != CurrentQueue())
            return SetLastError(PMERR_NOT_CREATING_THREAD);
    }
    Destroy(handle);
    return true;
}
