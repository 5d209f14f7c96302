#pragma once
// A clip player: plays one clip on its object, from the start, without a state machine. With
// playAutomatically it starts when the component starts. A clip that does not loop stops at its
// end, holding its last pose.

#include <memory>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/ClipPlayback.h"

namespace engine {

class Animation : public ComponentOf<Animation, AnimationDriver> {
public:
    Animation() = default;
    Animation(const Animation& o) : ComponentOf(o), clip(o.clip), playAutomatically(o.playAutomatically), speed(o.speed) {}

    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    float speed = 1.0f;

    // From the start (again, when it was playing).
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return static_cast<float>(time_); }

    void Start() override;
    void OnDisable() override { Stop(); }
    void AdvanceFrame(float scaledDelta, float unscaledDelta) override;

private:
    ClipPlayback playback_;
    double time_ = 0;
    bool playing_ = false;
    bool fresh_ = false;
    unsigned serial_ = 0;  // changes with every Play, so events can tell they were overtaken
};

}  // namespace engine
