/*
 * Shake only sets shakeDuration; Update does the work, pulling the camera towards random points
 * around originalPos_ until the time is used up, then writing originalPos_ back on every update.
 * That rest position is read in OnEnable alone, so a camera moved by other code is put back unless
 * this component is enabled again afterwards.
 */
#include "presentation/widgets/CameraShake.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
constexpr float kFollow = 0.3f;  // share of the way to the new target taken each frame

// Draws points in the surrounding cube until one falls inside the sphere; about half do, so two
// tries are typical.
engine::Vector3 InsideUnitSphere() {
    for (;;) {
        engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}
}  // namespace

const engine::OperationTable* CameraShake::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("Shake", &CameraShake::Shake)});
    return &table;
}

void CameraShake::Awake() {
    Singleton<CameraShake>::Awake();
    if (camTransform) return;
    engine::Debug::LogWarning(
        "[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform.");
    if (engine::Camera* cam = engine::Camera::main()) camTransform = cam->transform();
}

void CameraShake::OnEnable() {
    if (camTransform) originalPos_ = camTransform->localPosition();
}

void CameraShake::Update() {
    if (!camTransform) return;
    if (shakeDuration > 0) {
        // The remaining time scales the reach: with shakeAmount 0.7 and 0.5 left, the target lies
        // within 0.35 of rest.
        engine::Vector3 target = originalPos_ + InsideUnitSphere() * shakeAmount * shakeDuration;
        camTransform->SetLocalPosition(engine::Vector3::LerpUnclamped(camTransform->localPosition(), target, kFollow));
        shakeDuration -= engine::Time::deltaTime * decreaseFactor;
    } else {
        shakeDuration = 0.0f;
        camTransform->SetLocalPosition(originalPos_);
    }
}

}  // namespace game
