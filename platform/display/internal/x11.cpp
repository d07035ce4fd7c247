#include "platform/display/internal/x11.h"

#include "platform/kernel/immortal.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <unistd.h>

namespace platform::x11 {

namespace {

struct Connection {
    ::Display* display = nullptr;
    std::function<void()> onLost;
};

::Display* Server()
{
    return Immortal<Connection>().display;
}

SDL_SysWMinfo InfoOf(SDL_Window* window)
{
    SDL_SysWMinfo info{};
    SDL_GetVersion(&info.version);
    SDL_GetWindowWMInfo(window, &info);
    return info;
}

// Were this to return, Xlib would end the process before the program has saved anything.
[[noreturn]] int HandleBrokenConnection(::Display*)
{
    Immortal<Connection>().onLost();
    for (;;)
        pause();
}

// A request about a window that the window manager has just taken away must not end the process either.
int IgnoreError(::Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

bool Attach(std::function<void()> onLost)
{
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (!probe)
        return false;
    Immortal<Connection>() = {InfoOf(probe).info.x11.display, std::move(onLost)};
    SDL_DestroyWindow(probe);
    XSetIOErrorHandler(HandleBrokenConnection);
    XSetErrorHandler(IgnoreError);
    return Server() != nullptr;
}

void Wait(int wakeFile, int milliseconds)
{
    pollfd files[] = {{ConnectionNumber(Server()), POLLIN}, {wakeFile, POLLIN}};
    if (XPending(Server()) == 0 && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        poll(files, std::size(files), milliseconds);
}

void KeepAbove(SDL_Window* window, SDL_Window* owner)
{
    if (owner)
        XSetTransientForHint(Server(), InfoOf(window).info.x11.window, InfoOf(owner).info.x11.window);
    else
        XDeleteProperty(Server(), InfoOf(window).info.x11.window, XA_WM_TRANSIENT_FOR);
}

SDL_Point PointerOnScreen()
{
    ::Window root = DefaultRootWindow(Server());
    ::Window child = 0;
    SDL_Point onScreen{};
    SDL_Point inWindow{};
    unsigned buttons = 0;
    XQueryPointer(Server(), root, &root, &child, &onScreen.x, &onScreen.y, &inWindow.x, &inWindow.y, &buttons);
    return onScreen;
}

void RingBell()
{
    XBell(Server(), 0);
}

} // namespace platform::x11
