// A display that exists only in memory: tests inject the user's input and read what the user would see.
#pragma once

#include "platform/display/display.h"
#include "platform/graphics/region.h"

#include <mutex>
#include <vector>

namespace platform {

class MemoryDisplay final : public Display {
public:
    struct Window {
        HostWindow id = 0;
        HostWindowKind kind = HostWindowKind::Frame;
        RECTL bounds;
        bool visible = false;
        bool minimized = false;
        HostWindow owner = 0;
        std::string title;
        Image icon;
        Image pixels;
    };

    static constexpr Pixel kDesktopColor = 0x008080;

    explicit MemoryDisplay(SIZEL screen = {1024, 768});

    // The user's side. Each call has been through the event handler when it returns. Pointer events go to the window
    // under the pointer, or to the one where a held button went down; keys go to the focus window. A press on another
    // frame gives it the focus first, as a desktop does.
    void MovePointer(POINTL position);
    void PressButton(MouseButton button = MouseButton::Left);
    void ReleaseButton(MouseButton button = MouseButton::Left);
    void Click(POINTL position, MouseButton button = MouseButton::Left);
    void TurnWheel(POINTL notches);
    void PressKey(HostKey key, char32_t character = 0); // Shift, Control and Alt modify what follows until released
    void ReleaseKey(HostKey key, char32_t character = 0);
    void TapKey(HostKey key, Modifiers modifiers = {});
    void TapKey(char32_t character, Modifiers modifiers = {});
    void Type(std::u32string_view text);
    void Inject(const HostEvent& event); // the host's side: focus, bounds, minimising and closing

    // What the user sees and hears.
    std::vector<Window> Windows() const; // from the bottom up, hidden ones too
    HostWindow FocusWindow() const;
    Pixel ScreenPixel(POINTL position) const;
    Image Screenshot() const;
    PointerShape CurrentPointerShape() const;
    int BeepCount() const;
    std::vector<RECTL> TakePresentedAreas(); // on the screen, since the last call

    void SetEventHandler(EventHandler handler) override;
    SIZEL ScreenSize() const override { return m_screen; }
    RECTL WorkArea() const override { return RECTL::At({}, m_screen); }
    HostWindow CreateWindow(HostWindowKind kind, const RECTL& bounds) override;
    void DestroyWindow(HostWindow window) override;
    void SetBounds(HostWindow window, const RECTL& bounds) override;
    void SetVisible(HostWindow window, bool visible) override;
    void SetMinimized(HostWindow window, bool minimized) override;
    void SetTitle(HostWindow window, std::string title) override;
    void SetIcon(HostWindow window, Image icon) override;
    void SetOwner(HostWindow window, HostWindow owner) override;
    void Activate(HostWindow window) override;
    void Present(HostWindow window, const Image& pixels, std::span<const RECTL> damage) override;
    void SetPointerShape(PointerShape shape) override;
    void CapturePointer(bool captured) override;
    void SetClipboardText(std::string text) override;
    std::string ClipboardText() override;
    void Beep(ULONG hertz, ULONG milliseconds) override;

private:
    template <typename Change>
    void Update(HostWindow window, Change change);
    void Raise(HostWindow window);
    const Window* TopWindowAt(POINTL position) const;
    HostWindow PointerWindow() const;
    void ChangeKey(HostKey key, char32_t character, bool down);
    void TapWithModifiers(HostKey key, char32_t character, Modifiers modifiers);

    const SIZEL m_screen;

    mutable std::mutex m_mutex;
    EventHandler m_handler;
    std::vector<Window> m_windows;
    HostWindow m_lastId = 0;
    HostWindow m_focus = 0;
    std::string m_clipboard;
    Region m_presented;
    PointerShape m_shape = PointerShape::Arrow;
    bool m_captured = false;
    int m_beeps = 0;

    // The user's hands: only the injecting thread touches these.
    POINTL m_pointer;
    HostWindow m_hovered = 0;
    HostWindow m_pressed = 0;
    int m_buttonsDown = 0;
    Modifiers m_modifiers;
};

} // namespace platform
