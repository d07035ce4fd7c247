// Plays beeps. An open audio device keeps a thread busy, so it is open only while one sounds.
#pragma once

#include "platform/kernel/types.h"

#include <SDL.h>

namespace platform {

struct Tone {
    ULONG hertz = 0;
    ULONG milliseconds = 0;
};

class SdlSpeaker {
public:
    // Without audio, the X server's bell rings instead.
    void Play(Tone tone);

    // Closes the device once it is silent. Returns in how many milliseconds to call again, or -1.
    int Attend();

private:
    bool Open();

    SDL_AudioDeviceID m_device = 0;
    Uint64 m_silentAt = 0;
    bool m_unavailable = false;
};

} // namespace platform
