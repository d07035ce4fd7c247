#include "platform/display/internal/sdl_desktop.h"

#include "platform/display/internal/x11.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr std::pair<const char*, const char*> kHints[] = {
    // Frames place themselves and their pop-ups, which only X11 (or XWayland) allows.
    {SDL_HINT_VIDEODRIVER, "x11"},
    // Loading OpenGL costs several times the memory and the start-up time of the whole program.
    {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"},
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_MOUSE_AUTO_CAPTURE, "0"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    {SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"},
};

constexpr Uint64 kSettlingTime = 500; // milliseconds

// Of two time limits, where -1 is none.
int Sooner(int first, int second)
{
    return first < 0 || second < 0 ? std::max(first, second) : std::min(first, second);
}

SDL_SystemCursor CursorOf(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Arrow: break;
    case PointerShape::Text: return SDL_SYSTEM_CURSOR_IBEAM;
    case PointerShape::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case PointerShape::Move: return SDL_SYSTEM_CURSOR_SIZEALL;
    case PointerShape::SizeNwSe: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case PointerShape::SizeNeSw: return SDL_SYSTEM_CURSOR_SIZENESW;
    case PointerShape::SizeWe: return SDL_SYSTEM_CURSOR_SIZEWE;
    case PointerShape::SizeNs: return SDL_SYSTEM_CURSOR_SIZENS;
    case PointerShape::Illegal: return SDL_SYSTEM_CURSOR_NO;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

// The screen is what holds all monitors.
ScreenLayout MeasureScreen()
{
    SIZEL size;
    SDL_Rect area{};
    for (int monitor = 0; monitor < SDL_GetNumVideoDisplays(); ++monitor) {
        SDL_GetDisplayBounds(monitor, &area);
        size = {std::max(size.cx, area.x + area.w), std::max(size.cy, area.y + area.h)};
    }
    SDL_GetDisplayUsableBounds(0, &area);
    return {size, ScreenFlip{size.cy}.FromHost(area)};
}

void Report(Mailbox& mailbox, const HostEvent& event)
{
    std::unique_lock lock(mailbox.mutex);
    const Display::EventHandler handler = mailbox.handler;
    lock.unlock();
    if (handler)
        handler(event);
}

// Standard error as it is at the first call. The program may later lead it into one of its windows.
int ErrorStream()
{
    static const int stream = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    return stream;
}

void ReportLoss(Mailbox& mailbox)
{
    dprintf(ErrorStream(), "The connection to the display has been lost.\n");
    std::unique_lock lock(mailbox.mutex);
    mailbox.lost = true;
    mailbox.clipboardRead.NotifyAll();
    lock.unlock();
    Report(mailbox, DisplayLost{});
}

} // namespace

std::optional<ScreenLayout> SdlDesktop::Connect()
{
    for (const auto& [name, value] : kHints)
        SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE);
    ErrorStream();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return std::nullopt;
    return MeasureScreen();
}

SdlDesktop::SdlDesktop(Mailbox& mailbox, ScreenFlip screen)
    : m_mailbox(mailbox)
    , m_screen(screen)
    , m_events(m_windows, screen, [this](const HostEvent& event) { ReportInput(event); })
{
}

void SdlDesktop::Run()
{
    // Here and not in Connect, so that the program's start does not wait for it.
    if (!x11::Attach([this] { ReportLoss(m_mailbox); })) {
        dprintf(ErrorStream(), "Cannot open a window: %s\n", SDL_GetError());
        std::_Exit(EXIT_FAILURE);
    }
    for (;;) {
        Requests requests = TakeRequests();
        ServeWindows(requests);
        ServeDevices(requests);

        for (HostWindow id : m_events.Drain())
            Expose(id);
        Present();
        x11::Wait(m_mailbox.wakeFile, Sooner(ReportSettledMoves(), m_speaker.Attend()));
    }
}

Requests SdlDesktop::TakeRequests()
{
    std::lock_guard lock(m_mailbox.mutex);
    eventfd_t count = 0;
    if (std::exchange(m_mailbox.wakeUnderWay, false))
        eventfd_read(m_mailbox.wakeFile, &count);
    m_mailbox.clipboardReadsBegun += m_mailbox.requests.readsClipboard;
    return std::exchange(m_mailbox.requests, {});
}

SdlWindow* SdlDesktop::Find(HostWindow id)
{
    const auto found = m_windows.find(id);
    return found == m_windows.end() ? nullptr : &found->second;
}

void SdlDesktop::ServeWindows(Requests& requests)
{
    for (auto& [id, request] : requests.windows)
        Apply(id, std::move(request));
    for (auto& [id, window] : m_windows) {
        window.LinkToOwner(Find(window.Owner()));
        window.ApplyVisibility();
    }
    // Windows go last, so that the focus passes straight to one that takes their place.
    for (HostWindow id : requests.activated) {
        if (SdlWindow* window = Find(id))
            window->Activate();
    }
    for (HostWindow id : requests.destroyed) {
        m_windows.erase(id);
        m_ownMovesSettleAt.erase(id);
        m_moved.erase(id);
    }
}

void SdlDesktop::Apply(HostWindow id, WindowRequest request)
{
    if (request.kind)
        m_windows.try_emplace(id, *request.kind, m_screen);
    if (request.bounds)
        m_ownMovesSettleAt[id] = SDL_GetTicks64() + kSettlingTime;
    if (SdlWindow* window = Find(id); window && window->Apply(std::move(request)))
        Expose(id);
}

void SdlDesktop::ServeDevices(const Requests& requests)
{
    if (requests.shape) {
        SDL_Cursor*& cursor = m_cursors[*requests.shape];
        if (!cursor)
            cursor = SDL_CreateSystemCursor(CursorOf(*requests.shape));
        SDL_SetCursor(cursor);
    }
    if (requests.captured)
        m_events.SetCaptured(*requests.captured);
    if (requests.clipboard)
        SDL_SetClipboardText(requests.clipboard->c_str());
    if (requests.readsClipboard)
        ReadClipboard();
    if (!requests.tune.Tones().empty())
        m_speaker.Play(requests.tune);
}

void SdlDesktop::ReadClipboard()
{
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    std::lock_guard lock(m_mailbox.mutex);
    m_mailbox.clipboard = text ? text.get() : "";
    ++m_mailbox.clipboardReadsEnded;
    m_mailbox.clipboardRead.NotifyAll();
}

void SdlDesktop::Expose(HostWindow id)
{
    std::lock_guard lock(m_mailbox.mutex);
    if (const auto found = m_mailbox.backings.find(id); found != m_mailbox.backings.end())
        found->second.damage = found->second.pixels.Bounds();
}

void SdlDesktop::Present()
{
    for (auto& [id, window] : m_windows) {
        SDL_Surface* buffer = window.Buffer();
        std::unique_lock lock(m_mailbox.mutex);
        const auto backing = m_mailbox.backings.find(id);
        if (!buffer || backing == m_mailbox.backings.end())
            continue;
        const auto areas = CopyToHost(backing->second.pixels, std::exchange(backing->second.damage, {}), *buffer);
        lock.unlock();
        window.Update(areas);
    }
}

// A click counts from the screen's corner, so the program must know by then where its windows are.
void SdlDesktop::ReportInput(const HostEvent& event)
{
    if (std::holds_alternative<ButtonChanged>(event))
        ReportSettledMoves();
    Report(m_mailbox, event);
}

// For a while after the program has moved a window, the host may still be telling of its earlier moves, which must not
// undo the later. Returns in how many milliseconds to call again, or -1.
int SdlDesktop::ReportSettledMoves()
{
    m_moved.merge(m_events.TakeMoved());
    const Uint64 now = SDL_GetTicks64();
    int again = -1;
    for (HostWindow id : std::exchange(m_moved, {})) {
        if (const Uint64 settled = m_ownMovesSettleAt[id]; now < settled) {
            m_moved.insert(id);
            again = Sooner(again, static_cast<int>(settled - now));
        } else {
            ReportForeignBounds(id);
        }
    }
    return again;
}

void SdlDesktop::ReportForeignBounds(HostWindow id)
{
    // A move that the program has asked for meanwhile overrides this one anyway.
    std::unique_lock lock(m_mailbox.mutex);
    const auto request = m_mailbox.requests.windows.find(id);
    if (request != m_mailbox.requests.windows.end() && request->second.bounds)
        return;
    lock.unlock();
    if (const std::optional<RECTL> bounds = m_windows.at(id).TakeForeignBounds())
        Report(m_mailbox, BoundsChanged{id, *bounds});
}

} // namespace platform
