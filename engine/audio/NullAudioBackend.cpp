/*
 * Moves the voices on without producing sound: Submit applies a batch at once, BeginFrame advances
 * the mixer to the given total time, and both then renew the snapshot that Query reads.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

NullAudioBackend::NullAudioBackend(int sampleRate, int bufferFrames) : rate_(sampleRate), buffer_(bufferFrames) {}

void NullAudioBackend::Submit(std::vector<MixCommand>& batch, uint64_t sequence) {
    mixer_.Apply(batch);
    batch.clear();
    applied_ = sequence;
    Refresh();
}

void NullAudioBackend::BeginFrame(double unscaledSeconds) {
    // Against the total time rather than summed frame lengths, so no rounding builds up.
    const auto target = static_cast<uint64_t>(std::llround(std::max(0.0, unscaledSeconds) * rate_));
    // A time at or before the frames already rendered moves nothing. At 44100, going from 1.0 s to
    // 1.5 s advances 66150 - 44100 = 22050 frames.
    if (target > mixer_.renderedFrames()) mixer_.Render(nullptr, static_cast<int>(target - mixer_.renderedFrames()));
    Refresh();
}

void NullAudioBackend::Refresh() { mixer_.Snapshot(snapshot_); }

VoiceReading NullAudioBackend::Query(uint32_t voice, double /*now*/) {
    VoiceReading r;
    r.applied = applied_;
    for (const auto& v : snapshot_) {
        if (v.voice != voice) continue;
        r.found = true;
        r.length = FromFixed(v.length);
        // Counts completed loops: two passes of 1000 frames plus position 250 read as 2250.
        r.frames = static_cast<double>(v.passesNow) * r.length + FromFixed(v.now);
        r.paused = v.paused;
        r.loop = v.loop;
        break;
    }
    return r;
}

}  // namespace engine::audio
