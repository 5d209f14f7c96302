#pragma once
// What every backend that mixes in a sound stream's own thread shares: each block first takes
// every batch the frame loop has handed over (so a batch always acts on one sample), renders,
// and hands where the voices stood at the block's start, with the monotonic time the stream
// asked for it, to a PlaybackClock. Readings between blocks come from its smoothed line, less
// the output latency, so music time moves every frame, evenly, at the position being heard.
// The device side (SDL's callback, a PulseAudio stream) derives from it.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlaybackClock.h"

namespace engine::audio {

class StreamBackend : public AudioBackend {
public:
    int sampleRate() const override { return rate_; }
    int bufferFrames() const override { return buffer_; }
    void Submit(std::vector<MixCommand>& batch, uint64_t sequence) override;
    VoiceReading Query(uint32_t voice, double now) override;
    // The sound system's own name for what plays the stream ("pulseaudio", "dummy", ...).
    const std::string& driver() const { return driver_; }
    // Frames between a block being mixed and being heard, as the reading takes them off.
    double latencyFrames() const;

    // Benchmarks: the monotonic time, output frame count and last applied batch at the start of
    // each block.
    struct TracePoint {
        double time = 0;
        uint64_t frames = 0;
        uint64_t applied = 0;
    };
    void EnableTrace(size_t capacity);
    std::vector<TracePoint> TakeTrace();

protected:
    StreamBackend() = default;
    // Once the stream is open, before its first block.
    void Configure(std::string driver, int rate, int bufferFrames, double latencyFrames);
    // The latency measured once the stream runs; readings never go back for it.
    void SetLatencyFrames(double frames);
    // Renders one block on the stream's thread. `clockTime` is the monotonic time the block
    // counts from; below 0, the time it is mixed.
    void MixBlock(float* out, int frames, double clockTime = -1);
    const Mixer& mixer() const { return mixer_; }

private:
    std::string driver_;
    int rate_ = 0;
    int buffer_ = 0;
    Mixer mixer_;
    std::vector<VoiceState> voices_;  // stream thread only

    std::mutex inbox_;
    std::vector<MixCommand> pending_;
    uint64_t pendingSequence_ = 0;
    std::vector<MixCommand> work_;  // stream thread only

    mutable std::mutex outbox_;
    PlaybackClock clock_;
    uint64_t applied_ = 0;

    std::mutex traceLock_;
    std::vector<TracePoint> trace_;
    size_t traceCapacity_ = 0;
};

}  // namespace engine::audio
