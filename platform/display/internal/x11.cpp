/*
 * Makes Xlib calls on the connection that SDL has opened. Attach must succeed first: it stores the
 * connection, which the other functions reach through Server(), and enables the SDL_SYSWMEVENT
 * messages that carry raw X events. PointerEventOf and KeyCharacterOf decode those messages, while
 * the rest send requests or wait. Errors the server reports for a request are ignored.
 */
#include "platform/display/internal/x11.h"

#include "platform/kernel/immortal.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

namespace platform::x11 {

namespace {

// Filled by Attach. The display stays SDL's and is not closed here.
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
    // SDL fills in the rest only if it finds a version it knows here.
    SDL_GetVersion(&info.version);
    SDL_GetWindowWMInfo(window, &info);
    return info;
}

// Were this to return, Xlib would end the process before the program has saved anything.
[[noreturn]] int HandleBrokenConnection(::Display*)
{
    Immortal<Connection>().onLost();
    // pause returns after every signal that was handled, hence the loop.
    for (;;)
        pause();
}

// A request about a window that the window manager has just taken away must not end the process either.
int IgnoreError(::Display*, XErrorEvent*)
{
    return 0;
}

// Latin-1 key symbols are their characters, and the others that have one are that character with a mark added.
char32_t CharacterOf(KeySym symbol)
{
    constexpr KeySym kUnicodeMark = 0x01000000;
    constexpr KeySym kLastUnicode = kUnicodeMark + 0x10FFFF;
    const bool latin1 = (symbol >= 0x20 && symbol <= 0x7E) || (symbol >= 0xA0 && symbol <= 0xFF);
    if (latin1)
        return static_cast<char32_t>(symbol);
    // Symbol 0x010020AC gives U+20AC. Return, 0xFF0D, is in neither range and gives 0.
    if (symbol > kUnicodeMark && symbol <= kLastUnicode)
        return static_cast<char32_t>(symbol - kUnicodeMark);
    return 0;
}

} // namespace

bool Attach(std::function<void()> onLost)
{
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (!probe)
        return false;
    // The connection is read while the probe exists, but it belongs to SDL's video system and
    // outlives that window.
    Immortal<Connection>() = {InfoOf(probe).info.x11.display, std::move(onLost)};
    SDL_DestroyWindow(probe);
    // SDL leaves these events off by default.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    XSetIOErrorHandler(HandleBrokenConnection);
    XSetErrorHandler(IgnoreError);
    return Server() != nullptr;
}

void Wait(int wakeFile, int milliseconds)
{
    pollfd files[] = {{ConnectionNumber(Server()), POLLIN}, {wakeFile, POLLIN}};
    // Events that were already read from the socket would not wake poll, so both queues are
    // checked first. XPending also sends the requests still buffered, which the server might
    // otherwise not see during the wait.
    if (XPending(Server()) == 0 && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        poll(files, std::size(files), milliseconds);
}

void KeepAbove(SDL_Window* window, SDL_Window* owner)
{
    if (owner)
        XSetTransientForHint(Server(), IdOf(window), IdOf(owner));
    else
        XDeleteProperty(Server(), IdOf(window), XA_WM_TRANSIENT_FOR);
}

unsigned long IdOf(SDL_Window* window)
{
    return InfoOf(window).info.x11.window;
}

std::optional<PointerEvent> PointerEventOf(const SDL_SysWMmsg& message)
{
    using Kind = PointerEvent::Kind;
    // Both name the same union, and only the one that fits the event's type is read.
    const XMotionEvent& motion = message.msg.x11.event.xmotion;
    const XButtonEvent& button = message.msg.x11.event.xbutton;
    switch (message.msg.x11.event.type) {
    case MotionNotify: return PointerEvent{Kind::Move, motion.window, motion.x_root, motion.y_root};
    case ButtonPress: return PointerEvent{Kind::Press, button.window, button.x_root, button.y_root, button.button};
    case ButtonRelease: return PointerEvent{Kind::Release, button.window, button.x_root, button.y_root, button.button};
    default: return std::nullopt;
    }
}

std::optional<char32_t> KeyCharacterOf(const SDL_SysWMmsg& message)
{
    const int type = message.msg.x11.event.type;
    if (type != KeyPress && type != KeyRelease)
        return std::nullopt;
    // A copy, so that clearing modifiers leaves SDL's message as it was.
    XKeyEvent key = message.msg.x11.event.xkey;
    key.state &= ~(ControlMask | Mod1Mask);
    KeySym symbol = NoSymbol;
    XLookupString(&key, nullptr, 0, &symbol, nullptr);
    return CharacterOf(symbol);
}

bool GrabPointer(SDL_Window* window)
{
    if (!window) {
        XUngrabPointer(Server(), CurrentTime);
        return false;
    }
    constexpr unsigned kEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    // False has even events over this program's other windows reported to the grabbing one. The
    // grab fails, for instance, while another client holds the pointer.
    return XGrabPointer(Server(), IdOf(window), False, kEvents, GrabModeAsync, GrabModeAsync, None, None, CurrentTime)
        == GrabSuccess;
}

void IgnoreEntering(SDL_Window* window)
{
    // XSelectInput replaces this client's whole mask, so the present one is read and just one bit
    // is taken out.
    if (XWindowAttributes attributes; XGetWindowAttributes(Server(), IdOf(window), &attributes))
        XSelectInput(Server(), IdOf(window), attributes.your_event_mask & ~EnterWindowMask);
}

void RingBell()
{
    XBell(Server(), 0);
}

} // namespace platform::x11
