#pragma once
// The gun of the shooting mode, on each gun template ("Prefabs/Guns/<gunID>"): a sight that
// slides along the tap line under the finger, the gun model that turns after it and recoils, and
// the shot's muzzle effect and sound. Only the first finger aims; a drag over half the screen's
// width sweeps the sight from one limit to the other.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class GunController : public engine::ComponentOf<GunController> {
public:
    // The gun that started last; the match and the HUD reach the gun through it.
    static inline engine::Ref<GunController> ins;

    // The turn of the gun per unit of sight travel is this many degrees over the sight's range,
    // and the turn is held within these limits.
    static constexpr float kYawSweep = 86.0f;
    static constexpr float kMinYaw = -63.0f;
    static constexpr float kMaxYaw = 23.0f;

    engine::Ref<engine::Transform> gunSightTrans;
    engine::Ref<engine::Transform> gunTrans;
    engine::Ref<engine::ParticleSystem> gunShotEff;
    engine::Ref<engine::AudioSource> audioSource;
    std::string gunID;
    float touchStartX = 0.0f;  // screen x where the current drag began
    float sightStartX = 0.0f;  // sight local x where it began
    float sightRestX = 0.0f;
    engine::Vector3 restPosition{0.5f, -1.15f, -8.0f};
    engine::Vector3 restRotation{-13.0f, -20.0f, 0.0f};  // its y is the turn at sight x 0
    float maxSightX = 3.0f;
    float minSightX = -3.0f;

    void Start() override;
    void Update() override;

    void MoveSight(float dx);
    // The turn of the gun for a sight at local x.
    float YawAt(float sightX) const;
    // A shot's flash, sound and recoil; a looping one repeats until StopShotEffLoop.
    virtual void PlayShot(bool loop);
    void PlayShotEff() { PlayShot(false); }
    void PlayShotEffLoop() { PlayShot(true); }
    void OnShotLoop();
    // Ends a shot's tweens at once and puts the sight and the gun's pitch back.
    virtual void StopShotEffLoop();
    void SetGunPosXConfig(float min, float max);

private:
    void BeginDrag(float screenX);
    void PlayShotSound();
};

}  // namespace game
