#pragma once
// The match of the shooting mode (scene "ShottingGame"): the player does not tap lanes; a gun at
// the bottom aims a sight along the tap line, and every player note the sight covers while the
// finger is down is hit, a long one held. Everything else is the inherited match: spawning,
// scrolling, judgement by the distance to the tap line, scoring, health, misses, the end, loss
// and revive. There is no empty-tap handling, so a finger never costs health by itself.
//
// The gun is the template "Prefabs/Guns/" + the chosen gun id, placed once the level has loaded;
// a missing template falls back to the default gun, and with that missing too the match plays
// without a sight and hits nothing (one error line).

#include <vector>

#include "engine/Ref.h"
#include "match/GameController.h"

namespace game {

class GunController;

class ShottingGameController : public engine::ComponentOf<ShottingGameController, GameController> {
public:
    static constexpr const char* kGunFolder = "Prefabs/Guns/";
    // The sideways half-width of the sight's hit window, just under half the lane spacing.
    static constexpr float kSightHalfWidth = 0.79f;

    engine::Ref<engine::Transform> gunContainerTrans;  // the gun is placed under it
    float sightTolerance = 0.3f;  // the near window's reach at the base speed

    void StartMatch() override;
    void InitLayoutDefaults() override;
    engine::Routine LoadMapData(std::shared_ptr<Song> song) override;
    engine::Routine LoadTapArea() override;
    void OnLevelSetupDone() override;
    void HandleTouch() override;
    void PlayTouchAnim(int, bool) override {}
    void StartLoopTouchAnim(int, bool) override {}
    void StopLoopTouchAnime(int, bool) override {}
    void TrackLevelStart() override;
    void TrackLevelComplete() override;
    void TrackLevelFail() override;
    engine::Routine GoToHomeCor() override;

    // One frame of a held finger: six passes over the notes in play (single, special and long
    // notes under the sight, then the same kinds near it).
    void ShootUnderSight();
    // The finger was lifted: every held long note lets go.
    void ReleaseHeldNotes();
    bool IsBoxUnderSight(const BoxBase& box) const;
    bool IsBoxNearSight(const BoxBase& box) const;
    // The near window's reach at the current speed, within [0, 1].
    float NearTolerance() const;
    // The gun template of the chosen id, else the default gun's; none when both are missing.
    static engine::GameObject* GunTemplate();

private:
    GunController* Gun() const;
    void PlaceGun();
    void Press(BoxBase* box);
    // Passes 1 and 4 (single notes) and 2 and 5 (special notes): `near` picks the window.
    void ShootSinglePool(ObjectPool& pool, bool near, GunController& gun);
    void ShootLongUnderSight(GunController& gun, bool& loopStarted);
    void ShootLongNearSight(GunController& gun, bool& loopStarted);
    bool Handled(const BoxBase* box) const;

    std::vector<const BoxBase*> handled_;  // reused every frame
    bool pointerWasDown_ = false;
};

}  // namespace game
