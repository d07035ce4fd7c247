/*
 * Ties top-level windows to their windows on the display. ConnectToHost opens the display and
 * installs the handlers through which events, errors and beeps travel. SyncHost then compares each
 * window with what the host was last told and passes on the differences. Drawing lands on a
 * surface and sets the `damaged` flag, and Present takes that flag and sends the changed pixels
 * together with the cursor.
 */
#include "platform/window/internal/host.h"

#include "platform/graphics/font_preparation.h"
#include "platform/kernel/code_page.h"
#include "platform/kernel/devices.h"
#include "platform/kernel/process.h"
#include "platform/window/errors.h"
#include "platform/window/internal/damage.h"
#include "platform/window/system_classes.h"

#include <thread>

namespace platform::win {

namespace {

HostWindowKind KindOf(const Window& window)
{
    // The pop-up test comes first, so a pop-up with an owner is still a pop-up. An owner that is a
    // root counts as none.
    if (window.IsPopup())
        return HostWindowKind::Popup;
    const Window* owner = Find(window.owner);
    return owner && !owner->IsRoot() ? HostWindowKind::Dialog : HostWindowKind::Frame;
}

void CreateHost(Window& window)
{
    Display& display = *TheDesktop().display;
    window.host = std::make_unique<HostState>();
    window.host->id = display.CreateWindow(KindOf(window), window.rect);
    // Recording the bounds now keeps SyncHost from sending them a second time right after the
    // creation.
    window.host->bounds = window.rect;
    display.SetTitle(window.host->id, ToUtf8(window.text));
    // This does nothing without `window.host`, so it has to follow the creation.
    SyncHostOwner(window);
}

void SizeSurface(HostState& host, SIZEL size)
{
    // The callback keeps its own copy of the pointer to the flag and does not refer to the host
    // state.
    if (!host.surface)
        host.surface = std::make_shared<Surface>(size, [damaged = host.damaged] { *damaged = true; });
    else if (host.surface->Size() != size)
        host.surface->Resize(size);
    *host.damaged = true;
}

void InvertCursor(const HostState& host)
{
    host.surface->Invert(host.cursor, host.cursorHalftone ? Surface::Inversion::Halftone : Surface::Inversion::Solid);
}

} // namespace

// The font thread is joined when its object goes out of scope, so the common fonts are ready when
// this returns.
void ConnectToHost()
{
    // Each takes a good part of the program's start, so the two go side by side.
    std::jthread fonts(PrepareCommonFonts);
    std::string reason;
    Display* found = FindDisplay(reason);
    if (!found) {
        // The process ends next, and it should not end with the fonts half prepared on another thread.
        fonts.join();
        ReportNoDisplay(reason);
    }
    Display& display = *found;
    {
        // The display and the root's size must be in place before the event handler is installed,
        // because events may come on another thread from then on.
        DesktopLock lock;
        Desktop& desktop = TheDesktop();
        desktop.display = &display;
        desktop.displayLost = false;
        desktop.root->rect = RECTL::At({}, display.ScreenSize());
    }
    display.SetEventHandler([](const HostEvent& event) {
        DesktopLock lock;
        RouteEvent(event);
    });
    SetGraphicsErrorHandler([](GraphicsError error) { SetLastError(static_cast<USHORT>(error)); });
    SetBeepHandler([](ULONG frequency, ULONG milliseconds) { TheDisplay().Beep(frequency, milliseconds); });
    SetShutdownHandler([] {
        DesktopLock lock;
        AnnounceShutdown();
    });
}

void DisconnectFromHost()
{
    SetShutdownHandler({});
    SetBeepHandler(nullptr);
}

void SyncHost(Window& window)
{
    Desktop& desktop = TheDesktop();
    // A window that has moved away from the desktop loses its host window here; for one that never
    // had any, this does nothing.
    if (window.parent != desktop.root)
        return ReleaseHost(window);
    if (!window.host)
        CreateHost(window);

    HostState& host = *window.host;
    // An empty window counts as hidden. The surface is made before `shown` is set, which lets
    // Present use it without a check.
    bool shown = window.Has(WS_VISIBLE) && !window.rect.IsEmpty();
    if (shown)
        SizeSurface(host, window.rect.Size());
    if (std::exchange(host.bounds, window.rect) != window.rect)
        desktop.display->SetBounds(host.id, window.rect);
    // The new state is stored first and the host told only if it differs from the old one, so
    // repeated calls are cheap.
    if (std::exchange(host.shown, shown) != shown) {
        desktop.display->SetVisible(host.id, shown);
        // A window can become active while hidden, so the host learns of it once the window is
        // shown.
        if (shown && desktop.active == window.handle)
            desktop.display->Activate(host.id);
    }
    if (std::exchange(host.minimized, window.Has(WS_MINIMIZED)) != window.Has(WS_MINIMIZED))
        desktop.display->SetMinimized(host.id, host.minimized);
}

void SyncHostOwner(Window& window)
{
    if (!window.host || window.IsPopup())
        return;
    Window* owner = Find(window.owner);
    // The owner may be a child window, so its top-level window stands in for it. An id of 0 means
    // no owner.
    const HostState* ownerHost = owner ? owner->TopLevel().host.get() : nullptr;
    TheDesktop().display->SetOwner(window.host->id, ownerHost ? ownerHost->id : 0);
}

void ReleaseHost(Window& window)
{
    // The state is moved out first, so the window has no host any more by the time the host window
    // is destroyed.
    if (auto host = std::move(window.host))
        TheDesktop().display->DestroyWindow(host->id);
}

Window* FindByHost(HostWindow id)
{
    for (Window* window : TheDesktop().root->children) {
        if (window->host && window->host->id == id)
            return window;
    }
    // An event can arrive after its window has gone, so callers must expect null.
    return nullptr;
}

void Present(Window& topLevel)
{
    if (!topLevel.host || !topLevel.host->shown)
        return;
    HostState& host = *topLevel.host;
    CursorImage cursor = CursorOn(topLevel);
    if (cursor.area != host.cursor || cursor.halftone != host.cursorHalftone) {
        // Twice changes no pixel, and has the old place presented again.
        InvertCursor(host);
        InvertCursor(host);
        host.cursor = cursor.area;
        host.cursorHalftone = cursor.halftone;
        *host.damaged = true;
    }
    // Cleared before the pixels are sent, so that drawing from now on sets it again for the next
    // call.
    if (!host.damaged->exchange(false))
        return;

    // The cursor is in the surface only while the pixels are sent, so drawing in between never
    // meets inverted pixels.
    InvertCursor(host);
    host.surface->Flush([&](const Image& pixels, std::span<const RECTL> damage) {
        TheDesktop().display->Present(host.id, pixels, damage);
    });
    // Taking the cursor out damages the surface again. This second flush uses up that damage
    // without sending it, or every call would cause another presentation.
    if (!host.cursor.IsEmpty()) {
        InvertCursor(host);
        host.surface->Flush([&](const Image&, std::span<const RECTL>) { *host.damaged = false; });
    }
}

void PresentAll(const Queue& queue)
{
    for (Window* window : TheDesktop().root->children) {
        if (window->queue.get() == &queue)
            Present(*window);
    }
}

} // namespace platform::win

using namespace platform::win;

RECTL platform::WorkArea()
{
    return TheDisplay().WorkArea();
}

void platform::SetHostIcon(HWND topLevel, HPOINTER icon)
{
    std::optional<Image> picture = PictureOfPointer(icon);
    DesktopLock lock;
    const Window* window = Require(topLevel);
    // The handle is checked first, so a bad one records an error even when there is no picture.
    if (window && window->host && picture)
        TheDesktop().display->SetIcon(window->host->id, std::move(*picture));
}
