#include "engine/audio/PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// The slope is pulled towards the nominal rate as if by this many extra seconds squared of
// evidence (the ratio of the callbacks' spread, about 1.5 ms, to a device's rate error, about
// 0.05%, squared): a second of wandering wake-ups cannot tilt the line, a dozen can.
constexpr double kSlopePrior = 9.0;

// A voice's position counting completed loops, at the start of its block or after it.
double Unwrapped(const VoiceState& v, bool after) {
    const double length = FromFixed(v.length);
    return after ? static_cast<double>(v.passesNow) * length + FromFixed(v.now)
                 : static_cast<double>(v.passes) * length + FromFixed(v.start);
}

}  // namespace

PlaybackClock::PlaybackClock(double rate, double latencyFrames)
    : rate_(rate > 0 ? rate : 44100), latency_(std::max(0.0, latencyFrames)), period_(1.0 / rate_) {
    points_.reserve(kFitPoints);
}

void PlaybackClock::OnBlock(double time, uint64_t frame, int frames, const std::vector<VoiceState>& voices) {
    if (frames <= 0) return;
    // A stall (a suspended machine, a device that stopped) or frames that do not follow on start
    // the line afresh rather than bending it for seconds.
    const bool follows = !points_.empty() && frame == frameNext_ &&
                         std::fabs(lineFrame_ + (time - lineTime_) / period_ - static_cast<double>(frame)) <
                             4.0 * frames + 0.02 * rate_;
    if (!follows) {
        points_.clear();
        fitFirst_ = 0;
    }
    if (points_.size() < kFitPoints) {
        points_.push_back({time, frame});
    } else {
        points_[fitFirst_] = {time, frame};
        fitFirst_ = (fitFirst_ + 1) % kFitPoints;
    }
    frameStart_ = frame;
    frameNext_ = frame + static_cast<uint64_t>(frames);
    Fit();

    newest_ = (newest_ + 1) % kHistory;
    count_ = std::min(count_ + 1, kHistory);
    Block& b = blocks_[newest_];
    b.frame = frame;
    b.frames = frames;
    b.voices.assign(voices.begin(), voices.end());
}

void PlaybackClock::Fit() {
    // About the newest point, so the sums keep their precision however long the stream runs.
    const Point& origin = points_[(fitFirst_ + points_.size() - 1) % points_.size()];
    double meanT = 0, meanF = 0;
    for (const Point& p : points_) {
        meanT += p.time - origin.time;
        meanF += static_cast<double>(static_cast<int64_t>(p.frame - origin.frame));
    }
    const double n = static_cast<double>(points_.size());
    meanT /= n;
    meanF /= n;
    double stt = 0, stf = 0;
    for (const Point& p : points_) {
        const double dt = p.time - origin.time - meanT;
        stt += dt * dt;
        stf += dt * (static_cast<double>(static_cast<int64_t>(p.frame - origin.frame)) - meanF);
    }
    // Least squares with the nominal rate as a prior; the device's clock runs within a few per
    // cent of it in any case.
    const double slope = std::clamp(rate_ + (stf - rate_ * stt) / (stt + kSlopePrior), 0.9 * rate_, 1.1 * rate_);
    period_ = 1.0 / slope;
    lineTime_ = origin.time + meanT;
    lineFrame_ = static_cast<double>(origin.frame) + meanF;
}

double PlaybackClock::MixedFrame(double time) const {
    if (points_.empty()) return 0;
    const double span = static_cast<double>(frameNext_ - frameStart_);
    const double frame = lineFrame_ + (time - lineTime_) / period_;
    // The line goes on through callbacks that wake early or late (the device still plays what
    // it holds), within a block either way: not for ever.
    return std::clamp(frame, static_cast<double>(frameStart_) - span, static_cast<double>(frameNext_) + span);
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
