/*
 * Moves a clip's time on each frame, fires the events passed on the way, then samples the curves
 * at the new time.
 */
#include "engine/anim/Animation.h"

namespace engine {

void Animation::Start() {
    if (playAutomatically && !playing_) Play();
}

void Animation::Play() {
    if (!clip || !gameObject()) return;
    playback_.Bind(clip, *gameObject());
    time_ = 0;
    playing_ = true;
    fresh_ = true;
    ++serial_;
}

void Animation::Stop() {
    playing_ = false;
    playback_.Clear();
}

void Animation::AdvanceFrame(float scaledDelta, float /*unscaledDelta*/) {
    if (!playing_) return;
    std::shared_ptr<AnimationClip> playing = playback_.clip();
    if (!playing) return;
    // An event can destroy this component, stop it or call Play again. self, playing_ and serial_
    // catch these: the remaining events are dropped and the old playback's time is not sampled
    // over the new one.
    Ref<Animation> self(this);
    const unsigned serial = serial_;
    const double before = time_;
    time_ += static_cast<double>(scaledDelta) * speed;
    const bool includeStart = fresh_;
    fresh_ = false;
    const bool pastEnd = !playing->loop && time_ >= playing->length;
    ClipPlayback::ForEachEvent(*playing, before, time_, includeStart, [&](const AnimationEvent& e) {
        ClipPlayback::SendEvent(e, *playing, *gameObject());
        return self && playing_ && serial_ == serial && isActiveAndEnabled();
    });
    if (!self || !playing_ || serial_ != serial) return;
    playback_.Sample(time_);
    if (pastEnd) playing_ = false;
}

}  // namespace engine
