/*
 * Builds one key report from an SDL key event, the text event that may follow it and the character
 * from the host's keymap. The key code is first looked up as a named key, and text that was typed
 * can then turn it into a plain character key. The report keeps apart what the key typed and the
 * symbol it stands for, so that a shortcut has a symbol though it types nothing. Since the text is
 * taken from SDL's queue, a key must be translated before the next event is fetched.
 */
#include "platform/display/internal/sdl_keys.h"

#include "platform/kernel/code_page.h"

namespace platform {

namespace {

// The keypad's digits are here too: they are these keys when they type nothing.
constexpr std::pair<SDL_Keycode, HostKey> kNamedKeys[] = {
    {SDLK_BACKSPACE, HostKey::Backspace},
    {SDLK_TAB, HostKey::Tab},
    {SDLK_RETURN, HostKey::Enter},
    {SDLK_KP_ENTER, HostKey::KeypadEnter},
    {SDLK_ESCAPE, HostKey::Escape},
    {SDLK_SPACE, HostKey::Space},
    {SDLK_PAGEUP, HostKey::PageUp},
    {SDLK_KP_9, HostKey::PageUp},
    {SDLK_PAGEDOWN, HostKey::PageDown},
    {SDLK_KP_3, HostKey::PageDown},
    {SDLK_END, HostKey::End},
    {SDLK_KP_1, HostKey::End},
    {SDLK_HOME, HostKey::Home},
    {SDLK_KP_7, HostKey::Home},
    {SDLK_LEFT, HostKey::Left},
    {SDLK_KP_4, HostKey::Left},
    {SDLK_UP, HostKey::Up},
    {SDLK_KP_8, HostKey::Up},
    {SDLK_RIGHT, HostKey::Right},
    {SDLK_KP_6, HostKey::Right},
    {SDLK_DOWN, HostKey::Down},
    {SDLK_KP_2, HostKey::Down},
    {SDLK_INSERT, HostKey::Insert},
    {SDLK_KP_0, HostKey::Insert},
    {SDLK_DELETE, HostKey::Delete},
    {SDLK_KP_PERIOD, HostKey::Delete},
    {SDLK_LSHIFT, HostKey::Shift},
    {SDLK_RSHIFT, HostKey::Shift},
    {SDLK_LCTRL, HostKey::Control},
    {SDLK_RCTRL, HostKey::Control},
    {SDLK_LALT, HostKey::Alt},
    {SDLK_RALT, HostKey::AltGraph},
    {SDLK_MODE, HostKey::AltGraph},
    {SDLK_CAPSLOCK, HostKey::CapsLock},
    {SDLK_NUMLOCKCLEAR, HostKey::NumLock},
    {SDLK_SCROLLLOCK, HostKey::ScrollLock},
    {SDLK_PAUSE, HostKey::Pause},
    {SDLK_APPLICATION, HostKey::Menu},
};

HostKey KeyOf(SDL_Keycode code)
{
    // Relies on F1 to F12 being consecutive in both enumerations: F5 is 4 past SDLK_F1 and so 4
    // past HostKey::F1.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<HostKey>(static_cast<int>(HostKey::F1) + code - SDLK_F1);
    for (const auto& [known, key] : kNamedKeys) {
        if (known == code)
            return key;
    }
    return HostKey::Character;
}

char32_t TakeTypedCharacter()
{
    SDL_Event next;
    // The peek covers key and text events alike, so text is taken only if no other key event comes
    // before it. Otherwise it belongs to that key and stays queued.
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 || next.type != SDL_TEXTINPUT)
        return 0;
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    std::string_view text = next.text.text;
    return text.empty() ? 0 : TakeUtf8Character(text);
}

// Without the keymap SDL's key code is what there is, though it is the key's unshifted symbol.
char32_t SymbolOf(SDL_Keycode code, char32_t typed, char32_t keymapCharacter)
{
    if (keymapCharacter)
        return keymapCharacter;
    // Codes with the mask bit stand for keys without a character of their own, so only the typed
    // text can tell. Other codes are the character itself, such as 97 for the A key, even with
    // Shift.
    return code & SDLK_SCANCODE_MASK ? typed : static_cast<char32_t>(code);
}

} // namespace

// The right Alt key is AltGr on most keyboards, where it types characters and must not open menus.
Modifiers ModifiersOf(Uint16 sdlModifiers)
{
    return {(sdlModifiers & KMOD_SHIFT) != 0, (sdlModifiers & KMOD_CTRL) != 0, (sdlModifiers & KMOD_LALT) != 0};
}

std::optional<KeyChanged> TranslateKey(HostWindow window, const SDL_KeyboardEvent& event, char32_t keymapCharacter)
{
    const SDL_Keycode code = event.keysym.sym;
    KeyChanged change{window, KeyOf(code)};
    change.scanCode = static_cast<BYTE>(event.keysym.scancode);
    change.down = event.state == SDL_PRESSED;
    change.repeat = event.repeat != 0;
    change.modifiers = ModifiersOf(event.keysym.mod);

    const char32_t typed = change.down ? TakeTypedCharacter() : 0;
    // With NumLock on, keypad 7 types a digit and becomes a character key; with it off, it types
    // nothing and stays Home. Space keeps its name though it types.
    if (typed && change.key != HostKey::Space)
        change.key = HostKey::Character;
    // With Ctrl or the left Alt down, the text is taken off the queue but not passed on.
    if (!change.modifiers.control && !change.modifiers.alt)
        change.character = typed;
    if (change.key == HostKey::Character || change.key == HostKey::Space)
        change.symbol = SymbolOf(code, typed, keymapCharacter);
    // A key such as volume up, with no name in the table, no text and no keymap character, is
    // dropped here.
    if (change.key == HostKey::Character && !change.symbol && !change.character)
        return std::nullopt;
    return change;
}

} // namespace platform
