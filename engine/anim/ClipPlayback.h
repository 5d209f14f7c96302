#pragma once
// Playing one clip on an object: the clip's curves bound to the objects they animate, sampling
// at a time, and the clip's events over a stretch of time. Shared by Animator and Animation.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/GameObject.h"

namespace engine {

class ClipPlayback {
public:
    // Binds the clip's curves below `root`; curves whose path or property finds nothing are left out.
    void Bind(std::shared_ptr<AnimationClip> clip, GameObject& root);
    void Clear();
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }

    // Writes every bound property at `time` seconds into the clip (wrapped for looping clips,
    // held at the ends otherwise).
    void Sample(double time) const;

    // Calls fn(event) for each event of the clip whose time lies in (from, to] ([from, to] with
    // includeFrom), pass by pass for a looping clip, so an event fires once per pass even when a
    // long frame jumps over it. Stops early when fn answers false. The caller keeps the clip alive
    // (an event may swap what is playing).
    template <class Fn>
    static void ForEachEvent(const AnimationClip& clip, double from, double to, bool includeFrom, Fn&& fn);

    // Sends one event to the components of `root`, with its argument kind kept.
    static void SendEvent(const AnimationEvent& e, const AnimationClip& clip, GameObject& root);

private:
    struct BoundFloat {
        const FloatCurve* curve;
        const FloatBinding* binding;
        ObjectHandle target;
    };
    struct BoundObject {
        const ObjectCurve* curve;
        const ObjectBinding* binding;
        ObjectHandle target;
    };
    std::shared_ptr<AnimationClip> clip_;
    std::vector<BoundFloat> floats_;
    std::vector<BoundObject> objects_;
};

template <class Fn>
void ClipPlayback::ForEachEvent(const AnimationClip& clip, double from, double to, bool includeFrom, Fn&& fn) {
    if (clip.events.empty() || to < from) return;
    auto inRange = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    const double length = clip.length;
    if (!clip.loop || length <= 0) {
        for (const AnimationEvent& e : clip.events)
            if (inRange(e.time) && !fn(e)) return;
        return;
    }
    // A frame never spans more than a few passes; the cap only guards a huge speed.
    constexpr double kMaxPasses = 64;
    double first = std::floor(from / length);
    double last = std::min(std::floor(to / length), first + kMaxPasses);
    for (double pass = first; pass <= last; ++pass)
        for (const AnimationEvent& e : clip.events)
            if (inRange(pass * length + e.time) && !fn(e)) return;
}

}  // namespace engine
