#include "engine/audio/PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// The loop's bandwidth: low enough to average out a few milliseconds of wake-up jitter over a
// second, high enough to settle within a second of the device opening.
constexpr double kBandwidthHz = 1.0;
constexpr double kTwoPi = 6.283185307179586;

// A voice's position counting completed loops, at the start of its block or after it.
double Unwrapped(const VoiceState& v, bool after) {
    const double length = FromFixed(v.length);
    return after ? static_cast<double>(v.passesNow) * length + FromFixed(v.now)
                 : static_cast<double>(v.passes) * length + FromFixed(v.start);
}

}  // namespace

PlaybackClock::PlaybackClock(double rate, double latencyFrames)
    : rate_(rate > 0 ? rate : 44100), latency_(std::max(0.0, latencyFrames)), period_(1.0 / rate_) {}

void PlaybackClock::Restart(double time, uint64_t frame, int frames) {
    started_ = true;
    period_ = 1.0 / rate_;
    dueStart_ = time;
    frameStart_ = frame;
    dueNext_ = time + frames * period_;
    frameNext_ = frame + static_cast<uint64_t>(frames);
}

void PlaybackClock::OnBlock(double time, uint64_t frame, int frames, const std::vector<VoiceState>& voices) {
    if (frames <= 0) return;
    const double blockSeconds = frames / rate_;
    const double off = time - dueNext_;
    // A stall (a suspended machine, a device that stopped) or frames that do not follow on start
    // the line afresh rather than bending it for seconds.
    if (!started_ || frame != frameNext_ || std::fabs(off) > 4 * blockSeconds + 0.02) {
        Restart(time, frame, frames);
    } else {
        // One callback far off is the scheduler more than the device: it bends the line as much
        // as a quarter block would.
        const double error = std::clamp(off, -blockSeconds / 4, blockSeconds / 4);
        const double omega = kTwoPi * kBandwidthHz * blockSeconds;
        const double b = std::sqrt(2.0) * omega;
        const double c = omega * omega;
        dueStart_ = dueNext_;
        frameStart_ = frame;
        dueNext_ += b * error + period_ * frames;
        period_ += c * error / frames;
        // The device's clock runs within a few per cent of its nominal rate.
        period_ = std::clamp(period_, 0.9 / rate_, 1.1 / rate_);
        frameNext_ = frame + static_cast<uint64_t>(frames);
    }
    newest_ = (newest_ + 1) % kHistory;
    count_ = std::min(count_ + 1, kHistory);
    Block& b = blocks_[newest_];
    b.frame = frame;
    b.frames = frames;
    b.voices.assign(voices.begin(), voices.end());
}

double PlaybackClock::MixedFrame(double time) const {
    if (!started_) return 0;
    const double span = static_cast<double>(frameNext_ - frameStart_);
    const double share = (time - dueStart_) / std::max(dueNext_ - dueStart_, 1e-6);
    // The line goes on through callbacks that wake early (the block is due after the call) or
    // late (the device still plays what it holds), within a block either way: not for ever.
    return static_cast<double>(frameStart_) + std::clamp(share, -1.0, 2.0) * span;
}

double PlaybackClock::HeardFrame(double time) {
    const double heard = std::max(0.0, MixedFrame(time) - latency_);
    lastHeard_ = std::max(lastHeard_, heard);
    return lastHeard_;
}

VoiceReading PlaybackClock::Read(uint32_t voice, double time) {
    VoiceReading r;
    if (count_ == 0) return r;
    auto findIn = [voice](const Block& b) -> const VoiceState* {
        for (const auto& v : b.voices)
            if (v.voice == voice) return &v;
        return nullptr;
    };
    const VoiceState* latest = findIn(blocks_[newest_]);
    if (!latest) return r;
    r.found = true;
    r.paused = latest->paused;
    r.loop = latest->loop;
    r.length = FromFixed(latest->length);

    // The newest block that had begun to sound by then; the oldest kept when none had.
    const double heard = HeardFrame(time);
    size_t age = 0;
    while (age + 1 < count_ && static_cast<double>(blocks_[(newest_ + kHistory - age) % kHistory].frame) > heard) ++age;
    const Block& block = blocks_[(newest_ + kHistory - age) % kHistory];
    const VoiceState* v = findIn(block);
    if (!v) {
        // Started in a later block that is not heard yet: it stands where it will start.
        for (size_t later = age; later-- > 0 && !v;) v = findIn(blocks_[(newest_ + kHistory - later) % kHistory]);
        if (!v) v = latest;
        r.frames = Unwrapped(*v, false);
        return r;
    }
    // A seek in a block not heard yet: the reading waits at its target instead of playing on
    // from where the voice was and then jumping back.
    const VoiceState* previous = v;
    bool seeked = false;
    double target = 0;
    for (size_t later = age; later-- > 0;) {
        const VoiceState* next = findIn(blocks_[(newest_ + kHistory - later) % kHistory]);
        if (!next) break;
        if (std::fabs(Unwrapped(*next, false) - Unwrapped(*previous, true)) > 1e-6) {
            seeked = true;
            target = Unwrapped(*next, false);
        }
        previous = next;
    }
    if (seeked) {
        r.frames = target;
        return r;
    }
    const double length = FromFixed(v->length);
    const double start = Unwrapped(*v, false);
    double into = std::max(0.0, heard - static_cast<double>(block.frame));
    if (age > 0) into = std::min(into, static_cast<double>(block.frames));
    r.frames = start + into * FromFixed(v->step);
    if (!v->loop) r.frames = std::min(r.frames, length);
    return r;
}

}  // namespace engine::audio
