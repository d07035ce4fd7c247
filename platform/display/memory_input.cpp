// The user's and the host's side of the display in memory.

#include "platform/display/memory_display.h"

#include <utility>

namespace platform {

namespace {

// The character stands for what the keymap gives, Shift included.
char32_t SymbolOf(HostKey key, char32_t character)
{
    return key == HostKey::Space ? U' ' : character;
}

} // namespace

// Brings the display's own state up to date first and calls the handler last, so that a handler
// that asks the display finds the state the event tells of.
void MemoryDisplay::Inject(const HostEvent& event)
{
    if (const auto* moved = std::get_if<BoundsChanged>(&event))
        SetBounds(moved->window, moved->bounds);
    if (const auto* change = std::get_if<MinimizedChanged>(&event))
        SetMinimized(change->window, change->minimized);
    const auto* focus = std::get_if<FocusChanged>(&event);
    if (focus && focus->focused)
        Activate(focus->window);

    // Taken only now, because SetBounds, SetMinimized and Activate lock the mutex themselves.
    std::unique_lock lock(m_mutex);
    // A loss reported for a window that no longer has the focus must not take it from the present
    // one.
    if (focus && !focus->focused && m_focus == focus->window)
        m_focus = 0;
    // The handler is copied and called without the lock, since it may call the display's methods,
    // which would otherwise wait for this thread forever.
    const EventHandler handler = m_handler;
    lock.unlock();
    if (handler)
        handler(event);
}

HostWindow MemoryDisplay::PointerWindow() const
{
    // While a button is held, its window gets everything, wherever the pointer is. If it went down
    // on the desktop, this is 0 and nobody gets anything.
    if (m_buttonsDown > 0)
        return m_pressed;
    std::lock_guard lock(m_mutex);
    const Window* window = TopWindowAt(m_pointer);
    return window ? window->id : m_captured ? m_focus : 0;
}

void MemoryDisplay::MovePointer(POINTL position)
{
    m_pointer = position;
    const HostWindow window = PointerWindow();
    // The old window hears that the pointer left before the new one hears of the move. During a
    // drag PointerWindow stays the same, so leaving is told only by the first move after the
    // release.
    if (const HostWindow left = std::exchange(m_hovered, window); left && left != window)
        Inject(PointerLeft{left});
    if (window)
        Inject(PointerMoved{window, position, m_modifiers});
}

void MemoryDisplay::PressButton(MouseButton button)
{
    // Asked before the count goes up, or the window of the previous press would be the answer.
    // With a second button, it stays the window of the first.
    m_pressed = PointerWindow();
    ++m_buttonsDown;

    std::unique_lock lock(m_mutex);
    const Window* under = TopWindowAt(m_pointer);
    // The comparison with m_pressed keeps a second button, pressed while dragging over another
    // frame, from moving the focus there.
    const bool focuses =
        under && under->id == m_pressed && under->id != m_focus && under->kind != HostWindowKind::Popup;
    lock.unlock();
    if (focuses)
        Inject(FocusChanged{m_pressed, true});
    if (m_pressed)
        Inject(ButtonChanged{m_pressed, m_pointer, button, true, m_modifiers});
}

void MemoryDisplay::ReleaseButton(MouseButton button)
{
    // Asked before the count goes down, so that the last release still reaches the window where
    // the button went down.
    const HostWindow window = PointerWindow();
    m_buttonsDown = std::max(0, m_buttonsDown - 1);
    if (window)
        Inject(ButtonChanged{window, m_pointer, button, false, m_modifiers});
}

void MemoryDisplay::Click(POINTL position, MouseButton button)
{
    MovePointer(position);
    PressButton(button);
    ReleaseButton(button);
}

void MemoryDisplay::TurnWheel(POINTL notches)
{
    if (const HostWindow window = PointerWindow())
        Inject(WheelTurned{window, m_pointer, notches, m_modifiers});
}

void MemoryDisplay::ChangeKey(HostKey key, char32_t character, bool down)
{
    // Modifiers change before the event is built, so pressing Shift already carries shift and
    // releasing it no longer does. They change even when no window has the focus and the event is
    // dropped.
    if (key == HostKey::Shift)
        m_modifiers.shift = down;
    if (key == HostKey::Control)
        m_modifiers.control = down;
    if (key == HostKey::Alt)
        m_modifiers.alt = down;

    KeyChanged event{FocusWindow(), key, SymbolOf(key, character)};
    // Only a press without Ctrl and Alt types. Ctrl with 'c' still passes 'c' through SymbolOf,
    // but event.character is not set.
    if (down && !m_modifiers.control && !m_modifiers.alt)
        event.character = key == HostKey::Space ? U' ' : character;
    event.down = down;
    event.modifiers = m_modifiers;
    if (event.window)
        Inject(event);
}

void MemoryDisplay::PressKey(HostKey key, char32_t character)
{
    ChangeKey(key, character, true);
}

void MemoryDisplay::ReleaseKey(HostKey key, char32_t character)
{
    ChangeKey(key, character, false);
}

void MemoryDisplay::TapWithModifiers(HostKey key, char32_t character, Modifiers modifiers)
{
    const auto changeModifiers = [&](bool down) {
        if (modifiers.shift)
            ChangeKey(HostKey::Shift, 0, down);
        if (modifiers.control)
            ChangeKey(HostKey::Control, 0, down);
        if (modifiers.alt)
            ChangeKey(HostKey::Alt, 0, down);
    };
    changeModifiers(true);
    PressKey(key, character);
    ReleaseKey(key, character);
    // The modifiers given are up afterwards, even if PressKey had been holding one of them before.
    changeModifiers(false);
}

void MemoryDisplay::TapKey(HostKey key, Modifiers modifiers)
{
    TapWithModifiers(key, 0, modifiers);
}

void MemoryDisplay::TapKey(char32_t character, Modifiers modifiers)
{
    // Shift is not derived from the character: U'A' is sent as 'A' without the shift modifier.
    TapWithModifiers(character == U' ' ? HostKey::Space : HostKey::Character, character, modifiers);
}

void MemoryDisplay::Type(std::u32string_view text)
{
    for (char32_t character : text)
        TapKey(character);
}

} // namespace platform
