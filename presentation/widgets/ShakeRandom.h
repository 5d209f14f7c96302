#pragma once
// An idle wobble: every few seconds (one interval drawn once per start) the object shakes its
// rotation for a moment.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class ShakeRandom : public engine::ComponentOf<ShakeRandom> {
public:
    static constexpr int kRepeats = 1000;

    float minTime = 3.0f;
    float maxTime = 6.0f;
    float timeShake = 1.0f;
    engine::Vector3 strengthRotate{0, 0, 70};

    void Start() override;
    void OnDestroy() override;

    float interval() const { return interval_; }

private:
    float interval_ = 4.0f;
};

}  // namespace game
