#pragma once
// Where the voices of a sound device's stream are heard, between the device's callbacks.
//
// A callback wakes a few milliseconds early or late, so the time it ran says little about when
// its block is played. The clock instead keeps a smoothed line through the callbacks (a
// second-order tracking loop: the time each block is due and the time a frame lasts, both
// corrected a little by each callback), reads the output stream's position from that line, and
// takes off the output latency: the frames mixed but not yet heard. A voice's position is read
// from the block that is being heard then, so a pause, seek or start sounds (and reads) when its
// block reaches the speaker. The stream position never goes backwards.
//
// Not thread-safe: the backend calls both sides under one lock.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace engine::audio {

class PlaybackClock {
public:
    // `rate` frames per second; `latencyFrames` between a frame being mixed and being heard.
    explicit PlaybackClock(double rate = 44100, double latencyFrames = 0);

    // A callback that woke at monotonic `time` and mixed output frames [frame, frame + frames)
    // with the voices standing as `voices` at the block's start (Mixer::Snapshot after Render).
    void OnBlock(double time, uint64_t frame, int frames, const std::vector<VoiceState>& voices);
    // The output frame being heard at `time` (fractional; 0 before the first block).
    double HeardFrame(double time);
    // The voice as heard at `time`. `applied` is left to the caller.
    VoiceReading Read(uint32_t voice, double time);

    double latencyFrames() const { return latency_; }
    // The smoothed length of one frame, in seconds.
    double framePeriod() const { return period_; }

private:
    struct Block {
        uint64_t frame = 0;
        int frames = 0;
        std::vector<VoiceState> voices;
    };
    // The stream position as mixed (before latency) at `time`, from the smoothed line.
    double MixedFrame(double time) const;
    void Restart(double time, uint64_t frame, int frames);

    double rate_;
    double latency_;
    bool started_ = false;
    double period_;          // seconds per frame, smoothed
    double dueStart_ = 0;    // smoothed time the current block was due
    double dueNext_ = 0;     // predicted time of the next callback
    uint64_t frameStart_ = 0;
    uint64_t frameNext_ = 0;
    double lastHeard_ = 0;   // never answer less than this

    // The last few blocks, so a reading a latency behind finds the block it falls in.
    static constexpr size_t kHistory = 16;
    std::array<Block, kHistory> blocks_;
    size_t newest_ = 0;
    size_t count_ = 0;
};

}  // namespace engine::audio
