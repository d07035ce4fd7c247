// Plays beeps. An open audio device keeps a thread busy, so it is open only while one sounds.
#pragma once

#include "platform/kernel/types.h"

#include <SDL.h>

#include <array>
#include <span>

namespace platform {

struct Tone {
    ULONG hertz = 0;
    ULONG milliseconds = 0;
};

// Tones in a row. It allocates nothing, because a crash handler beeps; what does not fit is dropped.
class Tune {
public:
    void Add(Tone tone)
    {
        if (m_count < m_tones.size())
            m_tones[m_count++] = tone;
    }

    std::span<const Tone> Tones() const { return {m_tones.data(), m_count}; }

private:
    std::array<Tone, 16> m_tones;
    std::size_t m_count = 0;
};

class SdlSpeaker {
public:
    // Behind what is still sounding. Without audio, the X server's bell rings instead.
    void Play(const Tune& tune);

    // Closes the device once it is silent. Returns in how many milliseconds to call again, or -1.
    int Attend();

private:
    bool Open();
    void Queue(Tone tone);

    SDL_AudioDeviceID m_device = 0;
    Uint64 m_silentAt = 0;
    bool m_unavailable = false;
};

} // namespace platform
