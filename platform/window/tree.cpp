// The parent and owner trees.

#include "platform/kernel/process.h"
#include "platform/window/errors.h"
#include "platform/window/internal/damage.h"
#include "platform/window/internal/host.h"
#include "platform/window/internal/user_input.h"
#include "platform/window/system_classes.h"
#include "platform/window/windows.h"

#include <algorithm>

using namespace platform;
using namespace platform::win;

namespace {

// Under the desktop lock. Each holds the windows still to come.
struct Enumerations {
    HandleTable<std::deque<HWND>> table{0x71000001, 0x71FFFFFF};
};

const Window* Sibling(const Window& window, std::ptrdiff_t step)
{
    if (window.IsRoot())
        return nullptr;
    const auto& siblings = window.parent->children;
    // Children are kept from the top down, so a step of 1 goes to the one below. For the last of
    // three, 2 + 1 = 3 is out of range and gives null; for the first, 0 - 1 = -1 does too, which
    // is why the index is signed.
    std::ptrdiff_t index = std::find(siblings.begin(), siblings.end(), &window) - siblings.begin() + step;
    return index >= 0 && index < std::ssize(siblings) ? siblings[index] : nullptr;
}

// Leaves out the top-level window that contains `window`, so a child can be passed as well. The
// first match is the topmost one.
const Window* NextTopLevel(Window& window)
{
    for (const Window* other : TheDesktop().root->children) {
        if (other != &window.TopLevel() && other->Has(WS_VISIBLE) && !other->IsPopup())
            return other;
    }
    return nullptr;
}

// Null without an error means that there is no such relative; only an unknown relation sets the
// error.
const Window* Relative(Window& window, LONG relation)
{
    switch (relation) {
    case QW_NEXT: return Sibling(window, 1);
    case QW_PREV: return Sibling(window, -1);
    case QW_TOP: return window.children.empty() ? nullptr : window.children.front();
    case QW_OWNER: return Find(window.owner);
    case QW_PARENT: return window.parent;
    case QW_NEXTTOP: return NextTopLevel(window);
    default: SetLastError(PMERR_PARAMETER_OUT_OF_RANGE); return nullptr;
    }
}

// Climbs the chain of owners and counts a window as owned by itself. It ends at a missing owner,
// and relies on WinSetOwner to keep the chain free of loops.
bool IsOwnedBy(const Window* window, const Window& owner)
{
    return window && (window == &owner || IsOwnedBy(Find(window->owner), owner));
}

} // namespace

bool WinIsWindow(HAB, HWND handle)
{
    DesktopLock lock;
    return Find(handle);
}

HAB WinQueryAnchorBlock(HWND handle)
{
    DesktopLock lock;
    return Require(handle) ? kAnchor : NULLHANDLE;
}

bool WinQueryWindowProcess(HWND handle, PID* processId, TID* thread)
{
    PIB* process = nullptr;
    DosGetInfoBlocks(nullptr, &process);
    DesktopLock lock;
    const Window* window = RequireOrdinary(handle);
    // Either output pointer may be null, and neither target is written when the handle is refused.
    if (window && processId)
        *processId = process->pib_ulpid;
    if (window && thread)
        *thread = window->queue->thread;
    return window;
}

HWND WinQueryWindow(HWND handle, LONG relation)
{
    DesktopLock lock;
    Window* window = Require(handle);
    return window ? HandleOf(Relative(*window, relation)) : NULLHANDLE;
}

HWND WinQueryDesktopWindow(HAB, LHANDLE)
{
    return TheDesktop().root->handle;
}

HWND WinWindowFromID(HWND parentHandle, ULONG id)
{
    DesktopLock lock;
    if (const Window* parent = Require(parentHandle)) {
        for (const Window* child : parent->children) {
            // Only the low 16 bits of the requested id count, so 0x10005 finds a child with id 5.
            // Among children with equal ids the topmost wins.
            if (child->id == static_cast<USHORT>(id))
                return child->handle;
        }
    }
    return NULLHANDLE;
}

bool WinIsChild(HWND handle, HWND ancestorHandle)
{
    DesktopLock lock;
    const Window* window = Find(handle);
    const Window* ancestor = Find(ancestorHandle);
    return window && ancestor && window->IsWithin(*ancestor);
}

HWND platform::TopLevelWindow(HWND handle)
{
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    return window ? window->TopLevel().handle : NULLHANDLE;
}

bool WinSetParent(HWND handle, HWND parentHandle, bool)
{
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    Window* parent = Require(parentHandle);
    if (!window || !parent)
        return false;
    // Refuses the window itself or one of its descendants as the new parent, since that would cut
    // a loop off from the tree.
    if (parent->IsWithin(*window))
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    if (window->parent == parent)
        return true;

    // Called once before the move and once after it, because the first marks the place that the
    // window leaves and the second the place where it arrives.
    Expose(*window);
    window->LinkTo(*parent, HWND_TOP);
    SyncHost(*window);
    Expose(*window);
    RetargetSpaces();
    // Decided while the lock still protects the window. The input is then taken away by handle, as
    // the pointer may no longer be valid after the unlock.
    bool outOfSight = !window->IsVisible();
    lock.unlock();
    if (outOfSight)
        TakeInputFrom(handle);
    return true;
}

bool WinSetOwner(HWND handle, HWND ownerHandle)
{
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    // A null owner is allowed and clears the present one; it also passes the loop test below,
    // where a null window is owned by nobody.
    if (!window || (ownerHandle && !Require(ownerHandle)))
        return false;
    // If A owns B, making B the owner of A is refused: the chain from B leads to A. A window
    // cannot own itself either.
    if (IsOwnedBy(Find(ownerHandle), *window))
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    // Stores the handle of the window that was found rather than the argument.
    window->owner = HandleOf(Find(ownerHandle));
    SyncHostOwner(*window);
    return true;
}

HENUM WinBeginEnumWindows(HWND parentHandle)
{
    DesktopLock lock;
    const Window* parent = Require(parentHandle);
    if (!parent)
        return NULLHANDLE;
    // A snapshot of handles, so later changes to the children do not disturb the enumeration. It
    // stays in the table, even when used up, until WinEndEnumWindows removes it.
    std::vector<HWND> children = ChildrenOf(*parent);
    return Immortal<Enumerations>().table.Add(std::make_shared<std::deque<HWND>>(children.begin(), children.end()));
}

HWND WinGetNextWindow(HENUM enumeration)
{
    DesktopLock lock;
    std::deque<HWND>* remaining = Immortal<Enumerations>().table.Find(enumeration);
    if (!remaining)
        SetLastError(PMERR_INVALID_HENUM);
    while (remaining && !remaining->empty()) {
        HWND next = remaining->front();
        remaining->pop_front();
        // Windows destroyed since the snapshot are skipped. NULLHANDLE therefore means the end of
        // the list, or a bad enumeration handle if the error is set.
        if (Find(next))
            return next;
    }
    return NULLHANDLE;
}

bool WinEndEnumWindows(HENUM enumeration)
{
    DesktopLock lock;
    // Ending the same enumeration twice fails the second time, as its handle is no longer in the
    // table.
    return Immortal<Enumerations>().table.Remove(enumeration) || SetLastError(PMERR_INVALID_HENUM);
}
