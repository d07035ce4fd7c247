/*
 * Turns the program's requests into SDL calls on one host window and copies pixels to its surface.
 * Apply stores a request and opens the SDL window, still hidden, once it is wanted with bounds
 * that are not empty. LinkToOwner belongs after that and before ApplyVisibility, which shows,
 * hides, minimizes or restores. Pixels go through Buffer, CopyToHost and Update, in that order.
 * TakeForeignBounds and TakeForeignMinimized write the host's changes into the same fields that
 * Apply sets, so a change is reported once.
 */
#include "platform/display/internal/sdl_window.h"

#include "platform/display/internal/x11.h"

#include <utility>

namespace platform {

namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Uint32 FlagsOf(HostWindowKind kind)
{
    switch (kind) {
    case HostWindowKind::Frame: return SDL_WINDOW_RESIZABLE;
    case HostWindowKind::Dialog: return SDL_WINDOW_RESIZABLE | SDL_WINDOW_SKIP_TASKBAR;
    case HostWindowKind::Popup: return SDL_WINDOW_RESIZABLE | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_POPUP_MENU;
    }
    return 0;
}

// `area` is in the surface's coordinates.
void CopyRows(const Image& image, Uint32 format, const SDL_Rect& area, SDL_Surface& surface)
{
    // Image rows count from the bottom and surface rows from the top: with a height of 100,
    // surface row 0 reads image row 99.
    const ScreenFlip flip{image.Size().cy};
    auto* first = static_cast<BYTE*>(surface.pixels) + area.x * surface.format->BytesPerPixel;
    for (int y = area.y; y < area.y + area.h; ++y) {
        SDL_ConvertPixels(area.w, 1, format, image.Row(flip.Row(y)) + area.x, area.w * static_cast<int>(sizeof(Pixel)),
            surface.format->format, first + static_cast<std::ptrdiff_t>(y) * surface.pitch, surface.pitch);
    }
}

} // namespace

std::vector<SDL_Rect> CopyToHost(const Image& pixels, const Region& damage, SDL_Surface& buffer)
{
    const ScreenFlip flip{pixels.Size().cy};
    // Sizes can differ for a while after a resize. An image 100 high and a buffer 80 high share
    // the image's rows 20 to 99, so the bottom 20 are left out.
    const RECTL common = flip.FromHost(SDL_Rect{0, 0, buffer.w, buffer.h}).Intersected(pixels.Bounds());
    std::vector<SDL_Rect> areas;
    for (const RECTL& part : damage.Intersected(common).Rectangles()) {
        areas.push_back(flip.ToHost(part));
        CopyRows(pixels, SDL_PIXELFORMAT_RGB888, areas.back(), buffer);
    }
    return areas;
}

SdlWindow::SdlWindow(HostWindowKind kind, ScreenFlip screen)
    : m_kind(kind)
    , m_screen(screen)
{
}

bool SdlWindow::Apply(WindowRequest request)
{
    const SIZEL oldSize = m_bounds.Size();
    m_bounds = request.bounds.value_or(m_bounds);
    m_visible = request.visible.value_or(m_visible);
    m_owner = request.owner.value_or(m_owner);
    m_title = request.title.value_or(m_title);
    if (request.icon)
        m_icon = std::move(*request.icon);

    // Empty bounds count as not wanted, so SDL is never asked to create a window without extent.
    const bool wanted = m_visible && !m_bounds.IsEmpty();
    const bool opens = wanted && !m_window;
    if (opens)
        Open();
    if (m_window && request.title)
        SDL_SetWindowTitle(m_window.get(), m_title.c_str());
    // A new window also needs the icon of earlier requests. The title does not, as Open passes it
    // along.
    if (m_window && (request.icon || opens))
        ApplyIcon();
    if (m_window && request.bounds && !m_bounds.IsEmpty())
        ApplyBounds();
    // Only noted here and carried out by ApplyVisibility. The |= keeps a change from an earlier
    // Apply that has not been carried out yet.
    m_minimized = request.minimized.value_or(m_minimized);
    m_minimizedChanges |= request.minimized.has_value();
    return opens || m_bounds.Size() != oldSize;
}

void SdlWindow::ApplyVisibility()
{
    const bool wanted = m_visible && !m_bounds.IsEmpty();
    if (!m_window)
        return;
    // m_visible is what the program wants and m_shown what SDL was last told, so SDL is called
    // only when they part.
    const bool changes = std::exchange(m_shown, wanted) != wanted;
    if (changes)
        (wanted ? SDL_ShowWindow : SDL_HideWindow)(m_window.get());
    if (changes && wanted && !IsPopup())
        ApplyBounds(); // a window manager places new windows as it likes
    // The exchange stands first so that the flag is cleared in any case. A window that reappears
    // while m_minimized is set is minimized again.
    const bool stateChanges = std::exchange(m_minimizedChanges, false) || (changes && m_minimized);
    if (wanted && stateChanges)
        (m_minimized ? SDL_MinimizeWindow : SDL_RestoreWindow)(m_window.get());
}

void SdlWindow::Open()
{
    const SDL_Rect place = m_screen.ToHost(m_bounds);
    m_window.reset(SDL_CreateWindow(m_title.c_str(), place.x, place.y, place.w, place.h,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | FlagsOf(m_kind)));
    // If SDL fails, m_window stays null, and the next Apply tries again while the window is still
    // wanted.
    if (m_window)
        x11::IgnoreEntering(m_window.get());
}

// Needs an open window. It asks SDL each time, because the user or the window manager may have
// moved it.
SDL_Rect SdlWindow::HostBounds() const
{
    SDL_Rect place{};
    SDL_GetWindowPosition(m_window.get(), &place.x, &place.y);
    SDL_GetWindowSize(m_window.get(), &place.w, &place.h);
    return place;
}

// SDL waits for each of these to take effect, so neither is asked for without need.
void SdlWindow::ApplyBounds()
{
    const SDL_Rect wanted = m_screen.ToHost(m_bounds);
    const SDL_Rect actual = HostBounds();
    if (wanted.x != actual.x || wanted.y != actual.y)
        SDL_SetWindowPosition(m_window.get(), wanted.x, wanted.y);
    if (wanted.w != actual.w || wanted.h != actual.h)
        SDL_SetWindowSize(m_window.get(), wanted.w, wanted.h);
}

void SdlWindow::ApplyIcon()
{
    const SIZEL size = m_icon.Size();
    if (m_icon.Bounds().IsEmpty())
        return;
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.cx, size.cy, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface)
        return;
    CopyRows(m_icon, SDL_PIXELFORMAT_ARGB8888, {0, 0, size.cx, size.cy}, *surface);
    // SDL copies the icon's pixels, so the surface may be freed on return.
    SDL_SetWindowIcon(m_window.get(), surface.get());
}

void SdlWindow::LinkToOwner(const SdlWindow* owner)
{
    // An owner without an SDL window counts as none, with id 0. Once it has opened, its id differs
    // from m_linkedOwner and the next call makes the link.
    SDL_Window* const target = owner ? owner->m_window.get() : nullptr;
    const Uint32 id = target ? SDL_GetWindowID(target) : 0;
    if (m_window && !IsPopup() && std::exchange(m_linkedOwner, id) != id)
        x11::KeepAbove(m_window.get(), target);
}

void SdlWindow::Activate()
{
    if (m_shown)
        SDL_RaiseWindow(m_window.get());
}

SDL_Surface* SdlWindow::Buffer()
{
    // The surface belongs to SDL and must not be freed by the caller.
    return m_shown ? SDL_GetWindowSurface(m_window.get()) : nullptr;
}

void SdlWindow::Update(const std::vector<SDL_Rect>& areas)
{
    if (!areas.empty())
        SDL_UpdateWindowSurfaceRects(m_window.get(), areas.data(), static_cast<int>(areas.size()));
}

POINTL SdlWindow::ToScreen(SDL_Point inWindow) const
{
    const SDL_Rect place = HostBounds();
    // On a screen 768 high, row 10 of a window at y 100 is host row 110, which gives 768 - 1 - 110
    // = 657.
    return m_screen.FromHost(SDL_Point{place.x + inWindow.x, place.y + inWindow.y});
}

std::optional<RECTL> SdlWindow::TakeForeignBounds()
{
    if (!m_shown || m_minimized || IsPopup())
        return std::nullopt;
    const RECTL actual = m_screen.FromHost(HostBounds());
    // m_bounds takes the actual place either way, so a second call without another move gives
    // nothing.
    return std::exchange(m_bounds, actual) == actual ? std::nullopt : std::optional(actual);
}

bool SdlWindow::TakeForeignMinimized(bool minimized)
{
    return m_shown && !IsPopup() && std::exchange(m_minimized, minimized) != minimized;
}

} // namespace platform
