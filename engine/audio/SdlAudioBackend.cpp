#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::audio {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int sampleRate, int bufferFrames, std::string* error) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    std::string why;
    if (backend->OpenDevice(sampleRate, bufferFrames, why)) return backend;
    Debug::LogWarning("No sound device could be opened (" + why + "); playing on SDL's dummy audio driver");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::string dummyWhy;
    if (backend->OpenDevice(sampleRate, bufferFrames, dummyWhy)) return backend;
    if (error) *error = why + "; dummy driver: " + dummyWhy;
    return nullptr;
}

bool SdlAudioBackend::OpenDevice(int sampleRate, int bufferFrames, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(bufferFrames, 64, 8192));
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string name = driver ? driver : "unknown";
    // SDL's dummy driver wakes by whole milliseconds and runs a few per cent fast; there the
    // callback waits for the monotonic clock, so music time keeps to the wall clock.
    paced_ = name == "dummy";
    // SDL does not report the device's latency; while one block is mixed the previous one is
    // playing, so what a callback mixes is heard about one block later. The dummy driver plays
    // nothing: its "heard" position is the one mixed.
    Configure(name, have.freq, have.samples, paced_ ? 0 : have.samples);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a callback that is running
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A paced block's time is when it was due: the stream is the monotonic clock, however late
    // the scheduler woke this thread.
    const double due = backend->paced_ ? backend->Pace() : -1;
    backend->MixBlock(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)), due);
}

double SdlAudioBackend::Pace() {
    const double now = MonotonicSeconds();
    const double due = pacedStart_ + static_cast<double>(mixer().renderedFrames()) / sampleRate();
    // The first block, or one far behind (the process was stopped): the clock starts again from
    // here rather than rushing through the backlog.
    if (mixer().renderedFrames() == 0 || now - due > 0.2) {
        pacedStart_ = now - static_cast<double>(mixer().renderedFrames()) / sampleRate();
        return now;
    }
    if (due > now) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    return due;
}

}  // namespace engine::audio
