/*
 * Turns a horizontal drag into a sight position and that into the gun's yaw, and plays shots as a
 * tween sequence on the same two transforms. BeginDrag records where the pointer and the sight
 * started; MoveSight works from those values, not from the previous frame. A shot's sequence
 * carries an id made from the sight, by which StopShotEffLoop finds it.
 */
#include "modes/shooting/GunController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenId.h"
#include "match/GameController.h"
#include "menus/SettingController.h"

namespace game {
namespace {

constexpr float kShotScale = 1.6f;
constexpr float kShotScaleSeconds = 0.05f;
constexpr float kRecoilSeconds = 0.1f;
const engine::Vector3 kRecoil{-5.0f, 0.0f, 0.0f};

// PlayShot and StopShotEffLoop must build the id the same way, or the kill would miss the running
// shot.
engine::TweenId ShotId(const engine::Transform* sight) {
    return engine::TweenId(static_cast<const engine::Object*>(sight));
}

}  // namespace

void GunController::Start() {
    ins = this;
    if (engine::Transform* sight = gunSightTrans.get()) {
        engine::Vector3 p = sight->localPosition();
        p.x = sightRestX;
        sight->SetLocalPosition(p);
    }
    if (engine::Transform* gun = gunTrans.get()) {
        gun->SetLocalPosition(restPosition);
        gun->SetLocalEulerAngles(restRotation);
    }
}

// Aims in every match state, also while paused: only the first finger (or the primary button
// where the match reads a pointer) counts.
void GunController::Update() {
    const GameController* match = SceneMatch();
    if (match && match->readPointer) {
        const float x = engine::Input::mousePosition().x;
        // The frame of the press only records the start; movement counts from the next frame on.
        if (engine::Input::GetMouseButtonDown(0)) BeginDrag(x);
        else if (engine::Input::GetMouseButton(0)) MoveSight(x - touchStartX);
        return;
    }
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (touches.empty()) return;
    const engine::Touch& touch = touches.front();
    switch (touch.phase) {
        case engine::TouchPhase::Began: BeginDrag(touch.position.x); break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: MoveSight(touch.position.x - touchStartX); break;
        // Lifting the finger leaves the sight where it is, and the next drag starts from there.
        default: break;
    }
}

void GunController::BeginDrag(float screenX) {
    touchStartX = screenX;
    if (engine::Transform* sight = gunSightTrans.get()) sightStartX = sight->localPosition().x;
}

void GunController::MoveSight(float dx) {
    engine::Transform* sight = gunSightTrans.get();
    if (!sight) return;
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    // On a screen 1000 wide with limits -3 and 3, a drag of 250 from sight x 0 gives 0.25 * 6 * 2
    // = 3, the right limit.
    const float x = std::clamp(sightStartX + dx / width * (maxSightX - minSightX) * 2.0f, minSightX, maxSightX);
    sight->SetLocalPosition({x, sight->localPosition().y, 0.0f});
    // The current pitch is kept, since a shot's recoil may be turning the gun while the player
    // aims.
    if (engine::Transform* gun = gunTrans.get())
        gun->SetLocalEulerAngles({gun->localEulerAngles().x, YawAt(x), 0.0f});
}

float GunController::YawAt(float sightX) const {
    const float range = maxSightX - minSightX;
    // With the default limits, sight x 3 turns the gun by 3 * 86 / 6 = 43 degrees, from -20 to 23,
    // and x -3 brings it to -63: exactly the two yaw limits. An empty range leaves the rest yaw.
    const float turn = range > 0.0f ? sightX * kYawSweep / range : 0.0f;
    return std::clamp(restRotation.y + turn, kMinYaw, kMaxYaw);
}

void GunController::SetGunPosXConfig(float min, float max) {
    minSightX = min;
    maxSightX = max;
}

void GunController::PlayShotSound() {
    engine::AudioSource* sound = audioSource.get();
    if (!sound || !SettingController::IsGunSFXOn()) return;
    // Rewound first, so a quick second shot is heard from the beginning of the clip.
    sound->SetTime(0.0f);
    sound->Play();
}

void GunController::PlayShot(bool loop) {
    if (engine::ParticleSystem* flash = gunShotEff.get()) flash->Play();
    PlayShotSound();
    // Ends the previous shot first; otherwise two sequences would scale the same sight. The flash
    // and sound above do not depend on a sight.
    StopShotEffLoop();
    engine::Transform* sight = gunSightTrans.get();
    if (!sight) return;
    engine::Sequence shot = engine::tween::NewSequence();
    shot.Append(engine::tween::Scale(sight, kShotScale, kShotScaleSeconds));
    if (engine::Transform* gun = gunTrans.get())
        shot.Join(engine::tween::PunchRotation(gun, kRecoil, kRecoilSeconds, 2, 1.0f));
    shot.Append(engine::tween::Scale(sight, 1.0f, kShotScaleSeconds));
    shot.SetId(ShotId(sight));
    if (loop) {
        // The loop has no end of its own and may outlast the gun, so the callback holds a Ref and
        // tests it instead of using a bare pointer.
        shot.SetLoops(-1).OnStepComplete([self = engine::Ref<GunController>(this)] {
            if (GunController* g = self.get()) g->OnShotLoop();
        });
    }
}

void GunController::OnShotLoop() {
    if (engine::ParticleSystem* flash = gunShotEff.get()) {
        // Stopped before it is played, so that the flash starts anew on each round.
        flash->Stop();
        flash->Play();
    }
    PlayShotSound();
}

void GunController::StopShotEffLoop() {
    engine::Transform* sight = gunSightTrans.get();
    if (!sight) return;
    engine::tween::Kill(ShotId(sight), false);
    // A killed shot can leave the sight enlarged and the gun tilted, so both are reset. The yaw is
    // left alone because it belongs to the aim.
    sight->SetLocalScale(engine::Vector3::one());
    if (engine::Transform* gun = gunTrans.get())
        gun->SetLocalEulerAngles({restRotation.x, gun->localEulerAngles().y, restRotation.z});
}

}  // namespace game
