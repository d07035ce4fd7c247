// The state that all threads of the window system share, and its one lock.
//
// The lock is never held while a window procedure or a hook runs. It comes before the drawing lock and the display's.
// A function that takes or gives a Window or a Queue is called with it; one that works on handles is called without.
#pragma once

#include "platform/display/display.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"
#include "platform/window/internal/window.h"

#include <mutex>
#include <utility>

namespace platform::win {

struct Desktop {
    Desktop();

    std::mutex mutex;

    HandleTable<Window> windows;
    HandleTable<Queue> queues;
    Window* root = nullptr;
    Window* objectRoot = nullptr;

    Display* display = nullptr; // set before the first queue is made
    bool displayLost = false;

    HWND focus = NULLHANDLE;
    HWND active = NULLHANDLE;
    HWND capture = NULLHANDLE;
    HWND keyboardGrab = NULLHANDLE;
};

inline Desktop& TheDesktop()
{
    return Immortal<Desktop>();
}

class DesktopLock : public std::unique_lock<std::mutex> {
public:
    DesktopLock()
        : unique_lock(TheDesktop().mutex)
    {
    }
};

// Lets go of the lock for a scope.
class Unlocked {
public:
    explicit Unlocked(DesktopLock& lock)
        : m_lock(lock)
    {
        m_lock.unlock();
    }
    ~Unlocked() { m_lock.lock(); }
    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

private:
    DesktopLock& m_lock;
};

// HWND_DESKTOP and HWND_OBJECT give the roots.
Window* Find(HWND handle);

// As Find, and records PMERR_INVALID_HWND when there is no such window.
Window* Require(HWND handle);

// As Require, for what cannot be done to a root.
Window* RequireOrdinary(HWND handle);

inline HWND HandleOf(const Window* window)
{
    return window ? window->handle : NULLHANDLE;
}

std::vector<HWND> ChildrenOf(const Window& parent);

// Positions and sizes travel in 16 bits, and sizes are not negative.
RECTL LimitedRect(POINTL origin, SIZEL size);

// Copies as much as fits, with a terminator, and returns the number of characters copied.
LONG CopyText(std::string_view text, LONG size, char* buffer);

} // namespace platform::win
