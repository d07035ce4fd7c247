// The side of the SDL back end that the program's threads call: it notes requests and wakes the display's thread.

#include "platform/display/internal/sdl_display.h"

#include "platform/display/internal/sdl_desktop.h"

#include <future>
#include <sys/eventfd.h>
#include <thread>
#include <utility>

namespace platform {

namespace {

// Each call leaves its wish in the mailbox under the mutex and the display's thread acts on it
// later, so a return does not mean that the host has changed. ClipboardText is the one call that
// waits for an answer.
class SdlDisplay final : public Display {
public:
    SdlDisplay(std::shared_ptr<Mailbox> mailbox, const ScreenLayout& screen)
        : m_mailbox(std::move(mailbox))
        , m_screen(screen)
    {
    }

    // Measured once, before this object was made, and constant since, so it needs no lock.
    SIZEL ScreenSize() const override { return m_screen.size; }
    RECTL WorkArea() const override { return m_screen.workArea; }

    void SetEventHandler(EventHandler handler) override
    {
        std::lock_guard lock(m_mailbox->mutex);
        m_mailbox->handler = std::move(handler);
    }

    HostWindow CreateWindow(HostWindowKind kind, const RECTL& bounds) override
    {
        // The mutex also guards m_lastWindow. The first window is 1, which leaves 0 to mean no
        // window. The display's thread is not woken here; the request lies in the mailbox until
        // something else wakes it.
        std::lock_guard lock(m_mailbox->mutex);
        m_mailbox->backings.try_emplace(++m_lastWindow);
        m_mailbox->requests.windows[m_lastWindow] = {.kind = kind, .bounds = bounds};
        return m_lastWindow;
    }

    void DestroyWindow(HostWindow window) override
    {
        Ask([&](Requests& requests) {
            m_mailbox->backings.erase(window);
            requests.windows.erase(window);
            requests.destroyed.push_back(window);
        });
    }

    void SetBounds(HostWindow window, const RECTL& bounds) override { Ask(window, &WindowRequest::bounds, bounds); }
    void SetVisible(HostWindow window, bool visible) override { Ask(window, &WindowRequest::visible, visible); }
    void SetMinimized(HostWindow window, bool minimized) override { Ask(window, &WindowRequest::minimized, minimized); }
    void SetTitle(HostWindow window, std::string title) override { Ask(window, &WindowRequest::title, title); }
    void SetIcon(HostWindow window, Image icon) override { Ask(window, &WindowRequest::icon, icon); }
    void SetOwner(HostWindow window, HostWindow owner) override { Ask(window, &WindowRequest::owner, owner); }

    void Activate(HostWindow window) override
    {
        Ask([&](Requests& requests) { requests.activated.push_back(window); });
    }

    void Present(HostWindow window, const Image& pixels, std::span<const RECTL> damage) override
    {
        Ask([&](Requests&) {
            // A lookup with find keeps a picture that comes after DestroyWindow from making a new
            // backing.
            const auto found = m_mailbox->backings.find(window);
            if (found == m_mailbox->backings.end())
                return;
            Backing& backing = found->second;
            // Damage adds to what the host has yet to see. A change of size from 200x100 to
            // 300x100 damages the whole 300x100, whatever the caller passed, so the sizes are
            // compared before Follow takes in the new picture.
            backing.damage.Unite(backing.pixels.Size() == pixels.Size() ? Region::Union(damage) : pixels.Bounds());
            backing.pixels.Follow(pixels, damage);
        });
    }

    void SetPointerShape(PointerShape shape) override
    {
        // An unchanged shape costs neither lock nor wake. The note reads m_shape, not the
        // argument, so when two threads race, the later note still carries the newest shape.
        if (m_shape.exchange(shape) != shape)
            Ask([&](Requests& requests) { requests.shape = m_shape; });
    }

    void CapturePointer(bool captured) override
    {
        Ask([&](Requests& requests) { requests.captured = captured; });
    }

    void SetClipboardText(std::string text) override
    {
        Ask([&](Requests& requests) { requests.clipboard = std::move(text); });
    }

    std::string ClipboardText() override
    {
        // A reading that has already begun may be older than what this thread has put on the clipboard.
        ULONG reading = 0;
        Ask([&](Requests& requests) {
            requests.readsClipboard = true;
            // With 4 readings begun and 3 ended, this waits for the fifth.
            reading = m_mailbox->clipboardReadsBegun + 1;
        });
        std::unique_lock lock(m_mailbox->mutex);
        // Blocks until the display's thread has read, so that thread must not call this. Once the
        // display is lost, Ask notes nothing and the wait ends at once with the text last stored.
        m_mailbox->clipboardRead.Wait(
            lock, [&] { return m_mailbox->lost || m_mailbox->clipboardReadsEnded >= reading; });
        return m_mailbox->clipboard;
    }

    void Beep(ULONG hertz, ULONG milliseconds) override
    {
        Ask([&](Requests& requests) { requests.tune.Add({hertz, milliseconds}); });
    }

private:
    // The note runs with the mutex held, so it must not lock it or call Ask again. While a wake is
    // under way, further requests join it without another write to the file.
    template <typename Note>
    void Ask(Note note)
    {
        std::lock_guard lock(m_mailbox->mutex);
        if (m_mailbox->lost)
            return;
        note(m_mailbox->requests);
        if (!std::exchange(m_mailbox->wakeUnderWay, true))
            eventfd_write(m_mailbox->wakeFile, 1);
    }

    // A later value replaces an earlier one of the same field and leaves the others: two SetBounds
    // and a SetTitle that are still waiting make one request with the last bounds and the title.
    template <typename T>
    void Ask(HostWindow window, std::optional<T> WindowRequest::*field, const T& value)
    {
        Ask([&](Requests& requests) { requests.windows[window].*field = value; });
    }

    const std::shared_ptr<Mailbox> m_mailbox;
    const ScreenLayout m_screen;
    HostWindow m_lastWindow = 0;
    std::atomic<PointerShape> m_shape = PointerShape::Arrow;
};

// The screen, or why there is none.
using Opening = std::variant<ScreenLayout, std::string>;

void RunDisplayThread(const std::shared_ptr<Mailbox>& mailbox, std::promise<Opening> opening)
{
    const std::optional<ScreenLayout> screen = SdlDesktop::Connect();
    // The opener is blocked on this answer, so it must come before Run, which never returns. SDL
    // keeps its error text per thread, so it is fetched here.
    opening.set_value(screen ? Opening(*screen) : Opening(SDL_GetError()));
    if (screen)
        SdlDesktop(*mailbox, {screen->size.cy}).Run();
    SDL_TLSCleanup();
}

} // namespace

std::shared_ptr<Display> OpenSdlDisplay(std::string& reason)
{
    const auto mailbox = std::make_shared<Mailbox>();
    mailbox->wakeFile = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::promise<Opening> promise;
    std::future<Opening> future = promise.get_future();
    // The thread gets its own share of the mailbox, which therefore outlives the SdlDisplay. The
    // wake file must exist before the thread starts.
    std::thread thread(RunDisplayThread, mailbox, std::move(promise));

    const Opening opening = future.get();
    if (const auto* screen = std::get_if<ScreenLayout>(&opening)) {
        thread.detach();
        return std::make_shared<SdlDisplay>(mailbox, *screen);
    }
    // Without a screen the thread ends by itself, so it can be joined.
    thread.join();
    reason = std::get<std::string>(opening);
    return nullptr;
}

} // namespace platform
