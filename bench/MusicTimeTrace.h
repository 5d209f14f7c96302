#pragma once
// How far readings of a music time stray from the true position of the SDL output stream: the
// frames the device has taken, spread evenly between its traced callbacks. Shared by the
// benchmarks that read a music time on the SDL backend.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/SdlAudioBackend.h"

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
    double steppedMaxMs = 0, steppedMeanMs = 0;  // a reading that only moves at callbacks
};

// `playBatch` is the audio batch that started the music: it began at the first callback that
// applied that batch, at `rate` frames per second.
inline TimeErrors MeasureTimeErrors(const std::vector<Reading>& readings,
                                    const std::vector<engine::audio::SdlAudioBackend::TracePoint>& trace,
                                    uint64_t playBatch, double rate) {
    TimeErrors e;
    auto first = std::find_if(trace.begin(), trace.end(), [&](const auto& p) { return p.applied >= playBatch; });
    if (first == trace.end() || trace.end() - first < 3) return e;
    e.ok = true;
    const double startFrames = static_cast<double>(first->frames);
    double sum = 0, sumStep = 0, last = -1;
    for (const Reading& r : readings) {
        if (r.seconds < last) ++e.backwards;
        last = r.seconds;
        auto next = std::upper_bound(first, trace.end(), r.when, [](double t, const auto& p) { return t < p.time; });
        if (next == first || next == trace.end() || r.seconds <= 0) continue;
        auto prev = next - 1;
        const double share = (r.when - prev->time) / (next->time - prev->time);
        const double truth =
            (static_cast<double>(prev->frames) + share * static_cast<double>(next->frames - prev->frames) - startFrames) /
            rate;
        const double stepped = (static_cast<double>(prev->frames) - startFrames) / rate;
        const double err = std::fabs(r.seconds - truth);
        e.maxMs = std::max(e.maxMs, err * 1000);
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
