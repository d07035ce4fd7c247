// The program's side of the display in memory, and what the user sees of it.

#include "platform/display/memory_display.h"

#include <utility>

namespace platform {

namespace {

bool IsShown(const MemoryDisplay::Window& window)
{
    return window.visible && !window.minimized;
}

} // namespace

MemoryDisplay::MemoryDisplay(SIZEL screen)
    : m_screen(screen)
{
}

// Runs `change` under the mutex, and does nothing for an unknown id. The mutex is not recursive,
// so `change` may call Raise but none of the methods that lock.
template <typename Change>
void MemoryDisplay::Update(HostWindow id, Change change)
{
    std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_windows.begin(), m_windows.end(), [id](const Window& at) { return at.id == id; });
    if (found != m_windows.end())
        change(*found);
}

// Under the mutex. Owned windows come along, and pop-ups stay above all others.
void MemoryDisplay::Raise(HostWindow id)
{
    // The order is from the bottom up, and each stable pass keeps it within both halves. Raising A
    // in [A, B owned by A, C, pop-up P] gives [B, C, P, A], then [C, P, A, B], then [C, A, B, P].
    // Windows owned by B would not come along.
    std::stable_partition(m_windows.begin(), m_windows.end(), [id](const Window& at) { return at.id != id; });
    std::stable_partition(m_windows.begin(), m_windows.end(), [id](const Window& at) { return at.owner != id; });
    std::stable_partition(
        m_windows.begin(), m_windows.end(), [](const Window& at) { return at.kind != HostWindowKind::Popup; });
}

// Needs the mutex, and the pointer is good only while that is held. It searches from the end,
// where the topmost window is.
const MemoryDisplay::Window* MemoryDisplay::TopWindowAt(POINTL position) const
{
    const auto found = std::find_if(m_windows.rbegin(), m_windows.rend(),
        [position](const Window& at) { return IsShown(at) && at.bounds.Contains(position); });
    return found == m_windows.rend() ? nullptr : &*found;
}

void MemoryDisplay::SetEventHandler(EventHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

HostWindow MemoryDisplay::CreateWindow(HostWindowKind kind, const RECTL& bounds)
{
    std::lock_guard lock(m_mutex);
    // Ids start at 1, which leaves 0 for no window. The window starts hidden, and SetVisible
    // raises it when it appears.
    m_windows.push_back({++m_lastId, kind, bounds});
    return m_lastId;
}

void MemoryDisplay::DestroyWindow(HostWindow id)
{
    // This locks the mutex itself, so it has to come before the lock below. It also takes the
    // focus from the window, so that m_focus does not keep the id of one that is gone.
    SetVisible(id, false);
    std::lock_guard lock(m_mutex);
    std::erase_if(m_windows, [id](const Window& at) { return at.id == id; });
}

void MemoryDisplay::SetBounds(HostWindow id, const RECTL& bounds)
{
    Update(id, [&](Window& window) { window.bounds = bounds; });
}

void MemoryDisplay::SetVisible(HostWindow id, bool visible)
{
    Update(id, [&](Window& window) {
        if (!visible && m_focus == id)
            m_focus = 0;
        // Only a hidden window that appears is raised; showing a visible one again keeps its
        // place.
        if (!std::exchange(window.visible, visible) && visible)
            Raise(id);
    });
}

void MemoryDisplay::SetMinimized(HostWindow id, bool minimized)
{
    Update(id, [&](Window& window) { window.minimized = minimized; });
}

void MemoryDisplay::SetTitle(HostWindow id, std::string title)
{
    Update(id, [&](Window& window) { window.title = std::move(title); });
}

void MemoryDisplay::SetIcon(HostWindow id, Image icon)
{
    Update(id, [&](Window& window) { window.icon = std::move(icon); });
}

void MemoryDisplay::SetOwner(HostWindow id, HostWindow owner)
{
    Update(id, [&](Window& window) { window.owner = owner; });
}

// A pop-up is raised but gets no focus. No event is sent from here; Inject does that when the
// change comes from the user's side.
void MemoryDisplay::Activate(HostWindow id)
{
    Update(id, [&](const Window& window) {
        if (window.kind != HostWindowKind::Popup)
            m_focus = id;
        Raise(id);
    });
}

void MemoryDisplay::Present(HostWindow id, const Image& pixels, std::span<const RECTL> damage)
{
    Update(id, [&](Window& window) {
        window.pixels.Follow(pixels, damage);
        // Damage counts from the window's origin: (5, 5) in a window at (100, 200) is noted as
        // (105, 205). The area stays there if the window moves later, and it is noted for hidden
        // windows too.
        m_presented.Unite(Region::Union(damage).Moved(window.bounds.Origin()));
    });
}

void MemoryDisplay::SetPointerShape(PointerShape shape)
{
    std::lock_guard lock(m_mutex);
    m_shape = shape;
}

void MemoryDisplay::CapturePointer(bool captured)
{
    std::lock_guard lock(m_mutex);
    // Only noted here. PointerWindow then uses it where no shown window is under the pointer.
    m_captured = captured;
}

void MemoryDisplay::SetClipboardText(std::string text)
{
    std::lock_guard lock(m_mutex);
    m_clipboard = std::move(text);
}

std::string MemoryDisplay::ClipboardText()
{
    std::lock_guard lock(m_mutex);
    return m_clipboard;
}

void MemoryDisplay::Beep(ULONG, ULONG)
{
    std::lock_guard lock(m_mutex);
    // The tone itself is dropped, as BeepCount gives only the number.
    ++m_beeps;
}

std::vector<MemoryDisplay::Window> MemoryDisplay::Windows() const
{
    std::lock_guard lock(m_mutex);
    return m_windows;
}

HostWindow MemoryDisplay::FocusWindow() const
{
    std::lock_guard lock(m_mutex);
    return m_focus;
}

Pixel MemoryDisplay::ScreenPixel(POINTL position) const
{
    std::lock_guard lock(m_mutex);
    // The pointer leads into m_windows, so the pixel must be read before the lock ends.
    const Window* window = TopWindowAt(position);
    return window ? window->pixels.At(position - window->bounds.Origin()) : kDesktopColor;
}

Image MemoryDisplay::Screenshot() const
{
    std::lock_guard lock(m_mutex);
    Image screen(m_screen, kDesktopColor);
    // From the bottom up, so that higher windows paint over lower ones, in line with TopWindowAt.
    for (const Window& window : m_windows) {
        if (IsShown(window))
            screen.Copy(window.pixels, RECTL::At({}, window.bounds.Size()), window.bounds.Origin());
    }
    return screen;
}

PointerShape MemoryDisplay::CurrentPointerShape() const
{
    std::lock_guard lock(m_mutex);
    return m_shape;
}

int MemoryDisplay::BeepCount() const
{
    std::lock_guard lock(m_mutex);
    return m_beeps;
}

std::vector<RECTL> MemoryDisplay::TakePresentedAreas()
{
    std::lock_guard lock(m_mutex);
    // The exchange empties the region under the same lock, so an area presented meanwhile is not
    // lost but left for the next call.
    return std::exchange(m_presented, {}).Rectangles();
}

} // namespace platform
