/*
 * Builds the shared window state with its two roots, and turns handles into windows for the rest
 * of the window system. Small helpers list children, limit rectangles and copy text.
 */
#include "platform/window/internal/desktop.h"

#include "platform/window/errors.h"

namespace platform::win {

namespace {

constexpr HWND kFirstWindow = 0x80000001;
constexpr HMQ kFirstQueue = 0x70000001;
constexpr HMQ kLastQueue = 0x70FFFFFF;

Window* AddRoot(HandleTable<Window>& windows, ULONG style)
{
    auto root = std::make_shared<Window>();
    root->handle = windows.Add(root);
    root->style = style;
    root->words.resize(1);
    return root.get();
}

} // namespace

// The roots are added to `windows` while the members are initialized, so that table must stay
// declared before them.
Desktop::Desktop()
    : windows(kFirstWindow)
    , queues(kFirstQueue, kLastQueue)
    , root(AddRoot(windows, WS_VISIBLE))
    , objectRoot(AddRoot(windows, 0))
{
}

Window* Find(HWND handle)
{
    Desktop& desktop = TheDesktop();
    switch (handle) {
    case HWND_DESKTOP: return desktop.root;
    case HWND_OBJECT: return desktop.objectRoot;
    default: return desktop.windows.Find(handle);
    }
}

Window* Require(HWND handle)
{
    Window* window = Find(handle);
    if (!window)
        SetLastError(PMERR_INVALID_HWND);
    return window;
}

Window* RequireOrdinary(HWND handle)
{
    Window* window = Find(handle);
    if (window && !window->IsRoot())
        return window;
    // A root is refused with the same error as an unknown handle.
    SetLastError(PMERR_INVALID_HWND);
    return nullptr;
}

std::vector<HWND> ChildrenOf(const Window& parent)
{
    // Handles outlive a release of the lock: one whose window has gone is simply not found later,
    // where a pointer would dangle.
    std::vector<HWND> handles;
    for (const Window* child : parent.children)
        handles.push_back(child->handle);
    return handles;
}

RECTL LimitedRect(POINTL origin, SIZEL size)
{
    constexpr LONG kLimit = 0x7FFF;
    // Origin (-40000, 10) with size (50000, -5) becomes (-32767, 10) with size (32767, 0).
    return RECTL::At({std::clamp(origin.x, -kLimit, kLimit), std::clamp(origin.y, -kLimit, kLimit)},
        {std::clamp(size.cx, 0, kLimit), std::clamp(size.cy, 0, kLimit)});
}

LONG CopyText(std::string_view text, LONG size, char* buffer)
{
    if (!buffer || size <= 0)
        return 0;
    // With size 4, "Hello" is stored as "Hel" and a terminator, and the result is 3.
    std::size_t length = text.copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<LONG>(length);
}

} // namespace platform::win
