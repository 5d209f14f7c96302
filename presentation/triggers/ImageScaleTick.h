#pragma once
// A beat pulse: on every beat the object jumps to its resting scale, grows (or shrinks) to `scale`
// over `time` seconds and goes back over the same time. The resting scale is read when the
// component starts and each time it is enabled.

#include "chart/ITickable.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace game {

class ImageScaleTick : public engine::ComponentOf<ImageScaleTick>, public ITickable {
public:
    engine::Vector2 scale{0, 0};
    float time = 0.5f;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Tick(int bpm) override;
    void ScaleBack();

    engine::Vector2 restingScale() const { return restScale; }

private:
    // Pulses are flat pictures; their depth scale stays 1 (a depth of 0 cannot be inverted).
    static engine::Vector3 Flat(engine::Vector2 s) { return {s.x, s.y, 1.0f}; }
    void RecordRestScale();
    void StopPulse();

    // The pulse this component runs; a copy of the component runs none yet.
    struct Pulse {
        Pulse() = default;
        Pulse(const Pulse&) {}
        Pulse& operator=(const Pulse&) { return *this; }
        engine::Tween tween;
    };

    engine::Vector2 restScale{1, 1};
    Pulse pulse_;
};

}  // namespace game
