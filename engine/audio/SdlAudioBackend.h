#pragma once
// The sound device backend: our mixer runs in SDL's audio callback. Each callback first takes
// every batch the frame loop has handed over (so a batch always acts on one sample), renders one
// block, and publishes where the voices stood at the block's start together with the monotonic
// time of the callback. Readings between callbacks are interpolated from that, so music time
// moves every frame instead of in block-sized steps.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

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

    struct Published {
        double time = 0;
        uint64_t applied = 0;
        std::vector<VoiceState> voices;
    };

    uint32_t device_ = 0;
    std::string driver_;
    int rate_ = 0;
    int buffer_ = 0;
    Mixer mixer_;

    std::mutex inbox_;
    std::vector<MixCommand> pending_;
    uint64_t pendingSequence_ = 0;
    std::vector<MixCommand> work_;  // audio thread only

    std::mutex outbox_;
    Published front_;
    Published back_;  // audio thread only

    std::mutex traceLock_;
    std::vector<TracePoint> trace_;
    size_t traceCapacity_ = 0;
};

}  // namespace engine::audio
