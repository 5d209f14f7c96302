#pragma once
// How far readings of a music time stray from the true position of the output stream. The
// reference is a steady clock: the straight line that fits the traced callbacks best (frames
// taken against monotonic time, from the music's start), less the output latency the backend
// takes off. Single callbacks that wake early or late do not move it, so a reading that follows
// them is counted as wrong. Shared by the benchmarks that read a music time on a sound device.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/StreamBackend.h"

namespace bench {

struct Reading {
    double when = 0;     // monotonic seconds
    double seconds = 0;  // the music time read then
};

struct TimeErrors {
    bool ok = false;  // enough callbacks were traced after the start
    int counted = 0;
    int backwards = 0;
    double maxMs = 0, meanMs = 0;
    double worstAfter = 0;  // seconds from the start to the reading with the largest error
    double steppedMaxMs = 0, steppedMeanMs = 0;  // a reading that only moves at callbacks
    double speed = 0;       // the stream's frames per monotonic second over the nominal rate
    double callbackJitterMs = 0;  // the largest distance of a callback from the line
};

// `playBatch` is the audio batch that started the music: it began at the first callback that
// applied that batch, at `rate` frames per second, and is heard `latencyFrames` later.
inline TimeErrors MeasureTimeErrors(const std::vector<Reading>& readings,
                                    const std::vector<engine::audio::StreamBackend::TracePoint>& trace,
                                    uint64_t playBatch, double rate, double latencyFrames = 0) {
    TimeErrors e;
    auto first = std::find_if(trace.begin(), trace.end(), [&](const auto& p) { return p.applied >= playBatch; });
    if (first == trace.end() || trace.end() - first < 3) return e;
    e.ok = true;
    const double startFrames = static_cast<double>(first->frames);
    // Least squares of frames on time, about the means so the sums stay exact enough.
    double meanT = 0, meanF = 0;
    for (auto p = first; p != trace.end(); ++p) {
        meanT += p->time;
        meanF += static_cast<double>(p->frames);
    }
    const double n = static_cast<double>(trace.end() - first);
    meanT /= n;
    meanF /= n;
    double stt = 0, stf = 0;
    for (auto p = first; p != trace.end(); ++p) {
        stt += (p->time - meanT) * (p->time - meanT);
        stf += (p->time - meanT) * (static_cast<double>(p->frames) - meanF);
    }
    const double slope = stt > 0 ? stf / stt : rate;
    e.speed = slope / rate;
    auto line = [&](double t) { return meanF + slope * (t - meanT); };
    for (auto p = first; p != trace.end(); ++p)
        e.callbackJitterMs = std::max(e.callbackJitterMs, std::fabs(line(p->time) - static_cast<double>(p->frames)) / slope * 1000);

    double sum = 0, sumStep = 0, last = -1;
    for (const Reading& r : readings) {
        if (r.seconds < last) ++e.backwards;
        last = r.seconds;
        auto next = std::upper_bound(first, trace.end(), r.when, [](double t, const auto& p) { return t < p.time; });
        if (next == first || next == trace.end()) continue;
        const double truth = (line(r.when) - startFrames - latencyFrames) / rate;
        if (truth <= 0 || r.seconds <= 0) continue;
        const double stepped = (static_cast<double>((next - 1)->frames) - startFrames - latencyFrames) / rate;
        const double err = std::fabs(r.seconds - truth);
        if (err * 1000 > e.maxMs) {
            e.maxMs = err * 1000;
            e.worstAfter = r.when - first->time;
        }
        sum += err;
        e.steppedMaxMs = std::max(e.steppedMaxMs, std::fabs(stepped - truth) * 1000);
        sumStep += std::fabs(stepped - truth);
        ++e.counted;
    }
    if (e.counted > 0) {
        e.meanMs = sum / e.counted * 1000;
        e.steppedMeanMs = sumStep / e.counted * 1000;
    }
    return e;
}

}  // namespace bench
