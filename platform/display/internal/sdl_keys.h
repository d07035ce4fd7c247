// Turns SDL's keyboard events into the seam's.
#pragma once

#include "platform/display/host_event.h"

#include <SDL.h>

#include <optional>

namespace platform {

Modifiers ModifiersOf(Uint16 sdlModifiers);

// SDL reports a key and the text that it types apart. This takes the text off SDL's queue if it comes next.
// `keymapCharacter` is what the host's keymap gives for the key (0 when that is not known). Nothing for a key that
// means nothing here.
std::optional<KeyChanged> TranslateKey(HostWindow window, const SDL_KeyboardEvent& event, char32_t keymapCharacter);

} // namespace platform
