// One text of the ticker.
#pragma once

#include "platform/window/types.h"

#include <string>

// Pixels along the endless band on which the texts lie.
using RyBandPosition = std::int64_t;

class CText {
public:
    // What has happened to it so far.
    static constexpr ULONG kStarted = 0x1;
    static constexpr ULONG kEntered = 0x2;
    static constexpr ULONG kAtLeft = 0x4;
    static constexpr ULONG kRemoved = 0x8;

    // An id of 0 makes the position the id.
    void Set(HWND window, const char* text, RyBandPosition x, ULONG id);
    // The flags are those of RTM_ADDTEXT.
    void SetOptions(ULONG flags) { m_options = flags; }
    void SetPause(LONG pause) { m_pause = pause; }
    void Measure(HWND window);
    void MoveBy(RyBandPosition distance) { m_x += distance; }

    // False when it had the flag already.
    bool Mark(ULONG flag);
    ULONG QueryFlags() const { return m_flags; }
    bool Has(ULONG flag) const { return m_flags & flag; }
    bool IsWithdrawn() const { return Has(kRemoved) && !Has(kStarted); }

    const std::string& Text() const { return m_text; }
    ULONG Id() const { return m_id; }
    bool Matches(ULONG idOrAll) const { return idOrAll == 0 || idOrAll == m_id; }
    RyBandPosition Start() const { return m_x; }
    RyBandPosition End() const { return m_x + m_width; }
    LONG Width() const { return m_width; }
    LONG Pause() const { return m_pause; }
    bool IsTransparent() const;

    // Whether it has another run to come, and that at this moment (kRunTextRepeat...).
    bool RepeatsWhen(ULONG moment) const;
    ULONG OptionsOfNextRun() const;

private:
    ULONG m_flags = 0;
    ULONG m_options = 0;
    std::string m_text;
    LONG m_width = 0;
    LONG m_pause = 0;
    RyBandPosition m_x = 0;
    ULONG m_id = 0;
};
