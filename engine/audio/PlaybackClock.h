#pragma once
// Where the voices of a sound device's stream are heard, between the device's callbacks.
//
// A callback wakes a few milliseconds early or late, and on a sound server the phase of the
// wake-ups wanders by as much for seconds at a time, so the time one callback ran says little
// about when its block is played. The device itself plays at a steady rate, so the clock fits a
// straight line (least squares) through the last several seconds of callbacks, frames against
// time, reads the output stream's position from that line, and takes off the output latency:
// the frames mixed but not yet heard. A voice's position is read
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
    // A latency measured once the stream runs. The reading holds still rather than going back
    // when the new latency is the longer one.
    void SetLatency(double frames) { latency_ = frames > 0 ? frames : 0; }
    // The length of one frame by the fitted line, in seconds.
    double framePeriod() const { return period_; }

private:
    struct Block {
        uint64_t frame = 0;
        int frames = 0;
        std::vector<VoiceState> voices;
    };
    // The stream position as mixed (before latency) at `time`, from the smoothed line.
    double MixedFrame(double time) const;

    double rate_;
    double latency_;
    double period_;          // seconds per frame, from the fit
    // The fitted line: frame `lineFrame_` at time `lineTime_`, one frame per `period_`.
    double lineTime_ = 0;
    double lineFrame_ = 0;
    uint64_t frameStart_ = 0;  // the newest block
    uint64_t frameNext_ = 0;
    double lastHeard_ = 0;     // never answer less than this

    // Callback times and frames the line is fitted to, oldest first from `fitFirst_`.
    struct Point {
        double time;
        uint64_t frame;
    };
    static constexpr size_t kFitPoints = 1024;  // about 12 s of 512-frame blocks
    std::vector<Point> points_;
    size_t fitFirst_ = 0;
    void Fit();

    // The last few blocks, so a reading a latency behind finds the block it falls in.
    static constexpr size_t kHistory = 16;
    std::array<Block, kHistory> blocks_;
    size_t newest_ = 0;
    size_t count_ = 0;
};

}  // namespace engine::audio
