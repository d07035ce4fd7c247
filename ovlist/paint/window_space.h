// A presentation space of a window, for as long as a scope lasts.
#pragma once

#include "platform/window/win.h"

namespace ovlist {

class WindowSpace {
public:
    explicit WindowSpace(HWND window)
        : WindowSpace(WinGetPS(window), WinReleasePS)
    {
    }
    WindowSpace(HPS hps, bool (*release)(HPS))
        : m_hps(hps)
        , m_release(release)
    {
    }
    ~WindowSpace() { m_release(m_hps); }
    WindowSpace(const WindowSpace&) = delete;
    WindowSpace& operator=(const WindowSpace&) = delete;

    operator HPS() const { return m_hps; }

private:
    HPS m_hps;
    bool (*m_release)(HPS);
};

} // namespace ovlist
