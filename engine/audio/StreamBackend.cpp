/*
 * Carries command batches to the stream's thread and voice readings back, with a separate lock for
 * each direction. Submit queues, MixBlock drains the queue, renders and feeds the clock, and Query
 * reads that clock. The mixer is changed only in MixBlock, outside the locks.
 */
#include "engine/audio/StreamBackend.h"

#include <utility>

#include "engine/Time.h"

namespace engine::audio {

void StreamBackend::Configure(std::string driver, int rate, int bufferFrames, double latencyFrames) {
    driver_ = std::move(driver);
    rate_ = rate;
    buffer_ = bufferFrames;
    std::lock_guard lock(outbox_);
    clock_ = PlaybackClock(rate_, latencyFrames);
}

void StreamBackend::SetLatencyFrames(double frames) {
    std::lock_guard lock(outbox_);
    clock_.SetLatency(frames);
}

double StreamBackend::latencyFrames() const {
    std::lock_guard lock(outbox_);
    return clock_.latencyFrames();
}

void StreamBackend::Submit(std::vector<MixCommand>& batch, uint64_t sequence) {
    std::lock_guard lock(inbox_);
    // Appending keeps batches submitted between two blocks in order; the last sequence stands for
    // them all.
    pending_.insert(pending_.end(), batch.begin(), batch.end());
    pendingSequence_ = sequence;
    batch.clear();
}

void StreamBackend::MixBlock(float* out, int frames, double clockTime) {
    uint64_t applied;
    {
        std::lock_guard lock(inbox_);
        // Swapping keeps the lock short, and the emptied vector goes back with its capacity for
        // reuse.
        work_.swap(pending_);
        applied = pendingSequence_;
    }
    mixer_.Apply(work_);
    work_.clear();
    const double now = MonotonicSeconds();
    // Taken before Render advances the count, because the clock needs the block's first frame.
    const uint64_t frame = mixer_.renderedFrames();
    {
        std::lock_guard lock(traceLock_);
        if (trace_.size() < traceCapacity_) trace_.push_back({now, frame, applied});
    }
    mixer_.Render(out, frames);
    mixer_.Snapshot(voices_);
    std::lock_guard lock(outbox_);
    clock_.OnBlock(clockTime < 0 ? now : clockTime, frame, frames, voices_);
    // Set under the same lock as the clock, so Query cannot pair a new sequence with older
    // positions.
    applied_ = applied;
}

VoiceReading StreamBackend::Query(uint32_t voice, double now) {
    std::lock_guard lock(outbox_);
    VoiceReading r = clock_.Read(voice, now);
    r.applied = applied_;
    return r;
}

void StreamBackend::EnableTrace(size_t capacity) {
    std::lock_guard lock(traceLock_);
    trace_.clear();
    trace_.reserve(capacity);
    traceCapacity_ = capacity;
}

std::vector<StreamBackend::TracePoint> StreamBackend::TakeTrace() {
    std::lock_guard lock(traceLock_);
    // Zero capacity stops recording until EnableTrace is called again.
    traceCapacity_ = 0;
    return std::move(trace_);
}

}  // namespace engine::audio
