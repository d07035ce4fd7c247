// One host window. It lives on the display's thread.
#pragma once

#include "platform/display/display.h"
#include "platform/graphics/region.h"

#include <SDL.h>

namespace platform {

// SDL counts from the top of the screen and the layer from its bottom. This is the one place that turns them over.
struct ScreenFlip {
    LONG height = 0;

    SDL_Rect ToHost(const RECTL& area) const { return {area.xLeft, height - area.yTop, area.Width(), area.Height()}; }
    RECTL FromHost(const SDL_Rect& area) const
    {
        return RECTL::At({area.x, height - area.y - area.h}, {area.w, area.h});
    }
    POINTL FromHost(SDL_Point pixel) const { return {pixel.x, Row(pixel.y)}; }
    LONG Row(LONG y) const { return height - 1 - y; }
};

// What the program has asked for since the display's thread last looked. A later request replaces an earlier one.
struct WindowRequest {
    std::optional<HostWindowKind> kind; // creates the window
    std::optional<RECTL> bounds;
    std::optional<bool> visible;
    std::optional<bool> minimized;
    std::optional<std::string> title;
    std::optional<Image> icon;
    std::optional<HostWindow> owner;
};

// Copies top edge to top edge, and returns the areas for SdlWindow::Update.
std::vector<SDL_Rect> CopyToHost(const Image& pixels, const Region& damage, SDL_Surface& buffer);

class SdlWindow {
public:
    SdlWindow(HostWindowKind kind, ScreenFlip screen);

    // Takes a request in, and returns whether the window now needs all of its pixels. It appears and disappears only
    // with ApplyVisibility, so that it can have its owner by then.
    bool Apply(WindowRequest request);
    void ApplyVisibility();
    HostWindow Owner() const { return m_owner; }
    void LinkToOwner(const SdlWindow* owner);
    void Activate();

    // Null while the window is not shown. A resize replaces it.
    SDL_Surface* Buffer();
    void Update(const std::vector<SDL_Rect>& areas);

    bool Is(Uint32 sdlId) const { return m_window && SDL_GetWindowID(m_window.get()) == sdlId; }
    SDL_Window* Handle() const { return m_window.get(); }
    bool IsShown() const { return m_shown; }
    bool IsPopup() const { return m_kind == HostWindowKind::Popup; }
    bool Covers(POINTL position) const { return m_shown && m_bounds.Contains(position); }
    POINTL ToScreen(SDL_Point inWindow) const;

    // Both give the host's state when it differs from what the program believes, which it then believes.
    std::optional<RECTL> TakeForeignBounds();
    bool TakeForeignMinimized(bool minimized);

private:
    void Open();
    void ApplyBounds();
    void ApplyIcon();
    SDL_Rect HostBounds() const;

    HostWindowKind m_kind;
    ScreenFlip m_screen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window{nullptr, SDL_DestroyWindow};
    RECTL m_bounds;
    bool m_visible = false;
    bool m_shown = false;
    bool m_minimized = false;
    bool m_minimizedChanges = false;
    HostWindow m_owner = 0;
    Uint32 m_linkedOwner = 0;
    std::string m_title;
    Image m_icon;
};

} // namespace platform
