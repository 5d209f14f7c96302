#pragma once
// The ball of the ball-hop mode. It rolls forward at a constant speed, lifts its visible part (the
// jumping part) in an arc from one platform to the next, shifts it sideways by the player's drag,
// and at the end of each hop checks whether it came down on the target platform: a hit is rated by
// the distance to the platform's mark and heals, a miss is a wrong press. The match stops and
// re-places it; the run manager starts it; the road hands it its platforms.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class IHopMatch;
class LevelGenerator;
class Platform;
class PebblonMusicController;
class PebblonGameManager;

class Player : public engine::ComponentOf<Player> {
public:
    static constexpr float kSideLimit = 5.0f;
    static constexpr float kDragFollow = 0.4f;
    static constexpr float kRayLength = 100.0f;
    static constexpr float kLandingRadius = 0.5f;
    static constexpr float kMaxHopHeight = 4.0f;

    // The match, as the component that implements IHopMatch.
    engine::Ref<engine::Component> gameController;
    engine::Ref<LevelGenerator> levelGenerator;
    engine::Ref<PebblonMusicController> musicController;
    engine::Ref<PebblonGameManager> gameManager;
    float SpeedMoving = 10.0f;
    float jumpHeigh = 5.0f;
    int groundLayer = 0, platformLayer = 0;  // layer masks
    engine::Ref<engine::Transform> jumpingPart;
    engine::Ref<engine::ParticleSystem> hitEffect;
    float baseSize = 1.0f;
    float scaleMultiplyer = 1.0f;
    engine::Ref<engine::Camera> mainCamera;

    float hopDistance = 0.0f;
    float hopProgress = 0.0f;
    float hopArc = 0.0f;
    float sensitivity = 2.7f;
    float sideOffset = 0.0f;
    bool isDragging = false;
    bool isMoving = false;
    engine::Vector3 lastDelta, lastPosition;
    engine::Ref<Platform> fromPlatform, toPlatform, backStrip;
    engine::Ref<engine::Rigidbody> jumpBody;
    engine::Vector3 dragAnchor;

    void Awake() override;
    void Update() override;

    // (15 + the chart's speed offset) x the difficulty's factor x the play factor; a speed that is
    // not above 0 falls back to the base speed with a warning.
    void ChangeSpeed();
    void StartMoving();
    // The ball flies off along its heading and falls; nothing when it is not moving.
    void StopMoving();
    void Reset();
    // Back on the platform it last left, the song clock set to that platform's time.
    void Revive();

    void UpdateSteering();
    void UpdateJump();
    void Land();
    void UpdateSquash();

private:
    IHopMatch* match() const;
    void HoldStill();
};

}  // namespace game
