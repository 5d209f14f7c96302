#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>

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
    driver_ = driver ? driver : "unknown";
    rate_ = have.freq;
    buffer_ = have.samples;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a callback that is running
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Submit(std::vector<MixCommand>& batch, uint64_t sequence) {
    std::lock_guard lock(inbox_);
    pending_.insert(pending_.end(), batch.begin(), batch.end());
    pendingSequence_ = sequence;
    batch.clear();
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    backend->Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioBackend::Mix(float* out, int frames) {
    uint64_t applied;
    {
        std::lock_guard lock(inbox_);
        work_.swap(pending_);
        applied = pendingSequence_;
    }
    mixer_.Apply(work_);
    work_.clear();
    const double now = MonotonicSeconds();
    {
        std::lock_guard lock(traceLock_);
        if (trace_.size() < traceCapacity_) trace_.push_back({now, mixer_.renderedFrames(), applied});
    }
    mixer_.Render(out, frames);
    // The block's start positions are what the time between now and the next callback is
    // interpolated from.
    back_.time = now;
    back_.applied = applied;
    mixer_.Snapshot(back_.voices);
    for (auto& v : back_.voices) v.now = v.start + v.step * static_cast<FixedPos>(frames);
    std::lock_guard lock(outbox_);
    std::swap(front_, back_);
}

VoiceReading SdlAudioBackend::Query(uint32_t voice, double now) {
    VoiceReading r;
    std::lock_guard lock(outbox_);
    r.applied = front_.applied;
    for (const auto& v : front_.voices) {
        if (v.voice != voice) continue;
        r.found = true;
        r.length = FromFixed(v.length);
        r.paused = v.paused;
        r.loop = v.loop;
        const double start = static_cast<double>(v.passes) * r.length + FromFixed(v.start);
        const double blockEnd = start + FromFixed(v.now - v.start);
        const double elapsed = std::max(0.0, now - front_.time);
        // Never past what the block rendered: a late callback holds the position, it does not
        // run ahead and come back.
        r.frames = std::min(start + elapsed * rate_ * FromFixed(v.step), blockEnd);
        if (!v.loop) r.frames = std::min(r.frames, r.length);
        break;
    }
    return r;
}

void SdlAudioBackend::EnableTrace(size_t capacity) {
    std::lock_guard lock(traceLock_);
    trace_.clear();
    trace_.reserve(capacity);
    traceCapacity_ = capacity;
}

std::vector<SdlAudioBackend::TracePoint> SdlAudioBackend::TakeTrace() {
    std::lock_guard lock(traceLock_);
    traceCapacity_ = 0;
    return std::move(trace_);
}

}  // namespace engine::audio
