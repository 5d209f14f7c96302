#pragma once
// The game-wide camera shaker: Shake(seconds) jitters the camera around its resting place with an
// amplitude that shrinks as the time runs out. While not shaking it holds the camera at rest.

#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace game {

class CameraShake : public Singleton<CameraShake> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::Transform> camTransform;
    float shakeDuration = 0.0f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Shake(float duration) { shakeDuration = duration; }

    engine::Vector3 restingPosition() const { return originalPos_; }

private:
    engine::Vector3 originalPos_{};
};

}  // namespace game
