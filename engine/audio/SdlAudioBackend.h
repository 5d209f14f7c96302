#pragma once
// The sound device backend: our mixer runs in SDL's audio callback. Each callback first takes
// every batch the frame loop has handed over (so a batch always acts on one sample), renders one
// block, and hands where the voices stood at the block's start, with the monotonic time of the
// callback, to a PlaybackClock. Readings between callbacks come from its smoothed line, less the
// output latency, so music time moves every frame, evenly, at the position being heard.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlaybackClock.h"

namespace engine::audio {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default device; when that fails (no sound card), SDL's "dummy" driver, with a
    // warning. Null (and `error` set) when not even that opens.
    static std::unique_ptr<SdlAudioBackend> Open(int sampleRate, int bufferFrames, std::string* error = nullptr);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string name() const override { return "sdl:" + driver_; }
    int sampleRate() const override { return rate_; }
    int bufferFrames() const override { return buffer_; }
    void Submit(std::vector<MixCommand>& batch, uint64_t sequence) override;
    VoiceReading Query(uint32_t voice, double now) override;
    const std::string& driver() const { return driver_; }
    // Frames between a block being mixed and being heard, as the reading takes them off.
    double latencyFrames() const { return latency_; }

    // Benchmarks: the monotonic time, output frame count and last applied batch at the start of
    // each callback.
    struct TracePoint {
        double time = 0;
        uint64_t frames = 0;
        uint64_t applied = 0;
    };
    void EnableTrace(size_t capacity);
    std::vector<TracePoint> TakeTrace();

private:
    SdlAudioBackend() = default;
    bool OpenDevice(int sampleRate, int bufferFrames, std::string& error);
    static void Callback(void* self, unsigned char* stream, int length);
    void Mix(float* out, int frames);
    // Waits until the next block is due by the monotonic clock; answers when that was.
    double Pace();

    uint32_t device_ = 0;
    std::string driver_;
    int rate_ = 0;
    int buffer_ = 0;
    double latency_ = 0;       // frames between mixing and hearing
    bool paced_ = false;       // the callback keeps to the monotonic clock itself
    double pacedStart_ = 0;    // monotonic time of the first paced block
    Mixer mixer_;
    std::vector<VoiceState> voices_;  // audio thread only

    std::mutex inbox_;
    std::vector<MixCommand> pending_;
    uint64_t pendingSequence_ = 0;
    std::vector<MixCommand> work_;  // audio thread only

    std::mutex outbox_;
    PlaybackClock clock_;
    uint64_t applied_ = 0;

    std::mutex traceLock_;
    std::vector<TracePoint> trace_;
    size_t traceCapacity_ = 0;
};

}  // namespace engine::audio
