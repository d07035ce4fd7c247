// What the program's threads and the display's thread share.
#pragma once

#include "platform/display/internal/sdl_speaker.h"
#include "platform/display/internal/sdl_window.h"
#include "platform/kernel/condition.h"

#include <map>

namespace platform {

// All that has been asked for since the display's thread last looked.
struct Requests {
    std::map<HostWindow, WindowRequest> windows;
    std::vector<HostWindow> destroyed;
    std::vector<HostWindow> activated;
    std::optional<PointerShape> shape;
    std::optional<bool> captured;
    std::optional<std::string> clipboard;
    bool readsClipboard = false;
    Tune tune;
};

// The last picture of a window, and what of it the host has not seen.
struct Backing {
    Image pixels;
    Region damage;
};

// The mutex is never held across a wait for the X server, or while the handler runs.
struct Mailbox {
    std::mutex mutex;
    int wakeFile = -1;
    bool wakeUnderWay = false;
    bool lost = false;

    Requests requests;
    std::map<HostWindow, Backing> backings;
    Display::EventHandler handler;

    Condition clipboardRead;
    ULONG clipboardReadsBegun = 0;
    ULONG clipboardReadsEnded = 0;
    std::string clipboard;
};

} // namespace platform
