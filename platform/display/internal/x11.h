// The few things that SDL does not offer, done on its connection to the X server. Xlib's names stay in the source file.
#pragma once

#include <functional>

struct SDL_Point;
struct SDL_Window;

namespace platform::x11 {

// Finds SDL's connection. When that breaks, `onLost` runs on the thread that noticed, which then stops for good.
bool Attach(std::function<void()> onLost);

// Until there are events, `wakeFile` can be read, or the time is up (-1: never). SDL's own wait is woken through one of
// the windows, which is fatal if that one is being destroyed, and it polls while there is none.
void Wait(int wakeFile, int milliseconds);

// With no owner the window is free again.
void KeepAbove(SDL_Window* window, SDL_Window* owner);

// Where the pointer is now. SDL's answer goes stale when something other than a mouse moves it.
SDL_Point PointerOnScreen();

void RingBell();

} // namespace platform::x11
