// The keyboard: WM_CHAR and the key states.

#include "platform/kernel/code_page.h"
#include "platform/window/errors.h"
#include "platform/window/input.h"
#include "platform/window/internal/host.h"
#include "platform/window/internal/key_map.h"
#include "platform/window/internal/user_input.h"
#include "platform/window/messages.h"
#include "platform/window/system_classes.h"

#include <algorithm>

using namespace platform;
using namespace platform::win;

namespace {

// Bits of one state byte: the high one is set while the key is held, the low one flips with each
// new press.
constexpr BYTE kDown = 0x80;
constexpr BYTE kToggled = 0x01;

// Under the desktop lock.
struct Keyboard {
    std::array<BYTE, 256> states{};
};

Keyboard& TheKeyboard()
{
    return Immortal<Keyboard>();
}

NamedKey Identify(const KeyChanged& event)
{
    if (event.key == HostKey::Tab && event.modifiers.shift)
        return {event.key, VK_BACKTAB, '\t'};
    for (const NamedKey& named : kNamedKeys) {
        if (named.hostKey == event.key)
            return named;
    }
    // The symbol stands in when the event types no character, so that WM_CHAR can still name the
    // key. FlagsOf looks at event.character itself and withholds KC_CHAR then.
    return {event.key, 0, FromUnicode(event.character ? event.character : event.symbol).value_or(0)};
}

// Also records the key and the modifiers in the state table, so it has to run even for an event
// that no window gets. For a plain letter the first press gives KC_CHAR, a repeat adds
// KC_PREVDOWN, and the release gives KC_KEYUP with KC_PREVDOWN.
USHORT FlagsOf(const KeyChanged& event, const NamedKey& key)
{
    USHORT flags = KC_NONE;
    if (key.virtualKey) {
        // Shift+Tab counts as the Tab key, so a release after Shift has gone up clears the same
        // state.
        NoteKey(key.virtualKey == VK_BACKTAB ? VK_TAB : key.virtualKey, event.down);
        flags |= KC_VIRTUALKEY;
    }
    // After NoteKey, so that the event's modifiers have the last word on Shift, Ctrl and Alt.
    flags |= NoteModifiers(event.modifiers);
    flags |= event.down ? KC_NONE : KC_KEYUP;
    flags |= event.repeat || !event.down ? KC_PREVDOWN : KC_NONE;
    bool types = key.character && (key.virtualKey || event.character);
    if (types && !(flags & (KC_KEYUP | KC_CTRL | KC_ALT)))
        flags |= KC_CHAR;
    return flags;
}

bool AsksForContextMenu(const KeyChanged& event)
{
    return event.down && (event.key == HostKey::Menu || (event.key == HostKey::F10 && event.modifiers.shift));
}

// A host without a window manager delivers keys without ever having given the focus.
void ActivateIfNoneIs(HostWindow host)
{
    DesktopLock lock;
    const Window* active = Find(TheDesktop().active);
    if (active && active->IsVisible())
        return;
    HWND topLevel = HandleOf(FindByHost(host));
    lock.unlock();
    Activate(topLevel, Cause::Host);
}

Window* KeyboardWindow()
{
    const Desktop& desktop = TheDesktop();
    // One handle is chosen before the lookup, so a grab whose window is gone yields null and not
    // the focus.
    return Find(desktop.keyboardGrab ? desktop.keyboardGrab : desktop.focus ? desktop.focus : desktop.active);
}

} // namespace

namespace platform::win {

void HandleKey(const KeyChanged& event)
{
    if (event.down)
        ActivateIfNoneIs(event.window);
    DesktopLock lock;
    NamedKey key = Identify(event);
    USHORT flags = FlagsOf(event, key);
    Window* window = KeyboardWindow();
    if (!window)
        return;
    if (AsksForContextMenu(event)) {
        // A disabled window passes the request to its nearest enabled ancestor. With the pointer
        // at (110, 55) and that window's origin at (100, 50), the message says (10, 5).
        window = window->NearestEnabled();
        if (window && !TheDesktop().keyboardGrab)
            QueueInput(*window, WM_CONTEXTMENU, MPFROMPOINT(PointerPosition() - window->DesktopOrigin()),
                MPFROM2SHORT(0, true));
    } else if (key.virtualKey || key.character) {
        // The cast prevents sign extension where char is signed: 0xE9 stays 0x00E9 and does not
        // become 0xFFE9.
        QueueInput(*window, WM_CHAR, MPFROMSH2CH(flags, 1, event.scanCode),
            MPFROM2SHORT(static_cast<BYTE>(key.character), key.virtualKey));
    }
}

USHORT NoteModifiers(Modifiers modifiers)
{
    NoteKey(VK_SHIFT, modifiers.shift);
    NoteKey(VK_CTRL, modifiers.control);
    NoteKey(VK_ALT, modifiers.alt);
    return (modifiers.shift ? KC_SHIFT : 0) | (modifiers.control ? KC_CTRL : 0) | (modifiers.alt ? KC_ALT : 0);
}

// A repeated press leaves the toggle alone, since the key is already down. Two full strokes take a
// state from 0x00 through 0x81, 0x01 and 0x80 back to 0x00.
void NoteKey(USHORT virtualKey, bool down)
{
    BYTE& state = TheKeyboard().states[virtualKey];
    if (down && !(state & kDown))
        state ^= kToggled;
    state = down ? state | kDown : state & ~kDown;
}

void ReleaseAllKeys()
{
    for (BYTE& state : TheKeyboard().states)
        state &= ~kDown;
}

} // namespace platform::win

HWND platform::GrabKeyboard(HWND handle)
{
    DesktopLock lock;
    const Window* window = Find(handle);
    // Its thread may be waiting with a WM_QUIT that is now free to go.
    if (const Window* holder = Find(TheDesktop().keyboardGrab))
        holder->queue->changed.NotifyAll();
    // Returns the previous holder, so that a caller can restore it. A root or an unknown handle
    // ends the grab. The thread notified above cannot look before this is stored, as the lock is
    // still held.
    return std::exchange(TheDesktop().keyboardGrab, window && !window->IsRoot() ? handle : NULLHANDLE);
}

LONG WinGetKeyState(HWND, LONG virtualKey)
{
    DesktopLock lock;
    const auto& states = TheKeyboard().states;
    BYTE state = virtualKey >= 0 && virtualKey < std::ssize(states) ? states[virtualKey] : 0;
    return (state & kDown ? KEYSTATE_DOWN : 0) | (state & kToggled ? KEYSTATE_TOGGLED : 0);
}

// The table must have room for 256 bytes, one for each virtual key, in both directions.
bool WinSetKeyboardStateTable(HWND, BYTE* table, bool set)
{
    if (!table)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    DesktopLock lock;
    auto& states = TheKeyboard().states;
    if (set)
        std::copy_n(table, states.size(), states.begin());
    else
        std::copy(states.begin(), states.end(), table);
    return true;
}
