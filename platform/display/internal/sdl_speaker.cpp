#include "platform/display/internal/sdl_speaker.h"

#include "platform/display/internal/x11.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr Uint16 kBufferSamples = 1024;
constexpr double kAmplitude = 6000;
constexpr ULONG kLongestTone = 5000;
// A storm of beeps must not go on sounding long after it is over.
constexpr ULONG kLongestBacklog = 1000;
constexpr ULONG kTimeToDrain = 300;

std::vector<Sint16> SamplesOf(Tone tone)
{
    std::vector<Sint16> samples(tone.milliseconds * kSampleRate / 1000);
    const double step = 2 * std::numbers::pi * tone.hertz / kSampleRate;
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<Sint16>(kAmplitude * std::sin(step * static_cast<double>(index)));
    return samples;
}

// The sound library writes why it found no device to standard error, which the program shows as its own output. SDL
// reports the failure anyway, and then the X bell rings.
void KeepTheSoundLibraryQuiet(const char*, int, const char*, int, const char*, ...) { }

} // namespace

bool SdlSpeaker::Open()
{
    if (m_device || m_unavailable)
        return !m_unavailable;
    const SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = kBufferSamples};
    snd_lib_error_set_handler(KeepTheSoundLibraryQuiet);
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    m_unavailable = m_device == 0;
    return !m_unavailable;
}

void SdlSpeaker::Play(const Tune& tune)
{
    if (!Open()) {
        x11::RingBell();
        return;
    }
    for (Tone tone : tune.Tones())
        Queue(tone);
    SDL_PauseAudioDevice(m_device, 0);
}

void SdlSpeaker::Queue(Tone tone)
{
    const Uint64 backlog = SDL_GetQueuedAudioSize(m_device) / sizeof(Sint16) * 1000 / kSampleRate;
    if (backlog > kLongestBacklog)
        return;
    tone.milliseconds = std::min(tone.milliseconds, kLongestTone);
    const std::vector<Sint16> samples = SamplesOf(tone);
    SDL_QueueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
    m_silentAt = SDL_GetTicks64() + backlog + tone.milliseconds + kTimeToDrain;
}

int SdlSpeaker::Attend()
{
    if (!m_device)
        return -1;
    if (const Uint64 now = SDL_GetTicks64(); now < m_silentAt)
        return static_cast<int>(m_silentAt - now);
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    return -1;
}

} // namespace platform
