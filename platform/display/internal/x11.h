// The few things that SDL does not offer, done on its connection to the X server. Xlib's names stay in the source file.
#pragma once

#include <functional>
#include <optional>

struct SDL_SysWMmsg;
struct SDL_Window;

namespace platform::x11 {

// Finds SDL's connection. When that breaks, `onLost` runs on the thread that noticed, which then stops for good.
bool Attach(std::function<void()> onLost);

// Until there are events, `wakeFile` can be read, or the time is up (-1: never). SDL's own wait is woken through one of
// the windows, which is fatal if that one is being destroyed, and it polls while there is none.
void Wait(int wakeFile, int milliseconds);

// With no owner the window is free again.
void KeepAbove(SDL_Window* window, SDL_Window* owner);

unsigned long IdOf(SDL_Window* window);

// SDL drops what happens beyond a window's edge, and counts from the window, which shakes a frame that is being
// dragged. So buttons and drags are read from the server's own events.
struct PointerEvent {
    enum class Kind { Move, Press, Release };

    Kind kind;
    unsigned long window;
    int x; // on the screen, from its upper left corner
    int y;
    unsigned button; // 1 left, 2 middle, 3 right, as in SDL
};

std::optional<PointerEvent> PointerEventOf(const SDL_SysWMmsg& message);

// With no window the pointer is free again. SDL ends every grab, also the server's own for a held button, when the
// focus changes and when the pointer enters a window; IgnoreEntering spares the window the second.
bool GrabPointer(SDL_Window* window);
void IgnoreEntering(SDL_Window* window);

// SDL gives a key that Ctrl or Alt keeps from typing only by what is on it unshifted, '=' for Ctrl+Shift+=. This is
// the character of a key event by the server's keymap, with the Shift, AltGr, Lock and layout group of the event but
// without Ctrl and Alt: '+' there. 0 for a key that gives no character; nothing for an event that is no key's.
std::optional<char32_t> KeyCharacterOf(const SDL_SysWMmsg& message);

void RingBell();

} // namespace platform::x11
