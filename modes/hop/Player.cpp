/*
 * Moves the ball each frame in a fixed order: steering, forward roll, hop, then stretch. The root
 * carries only the forward motion, while the jumping part's local position carries the sideways
 * offset and the height. The hop is computed from the root's place between fromPlatform and
 * toPlatform, so it follows distance and not time. When it reaches its end, Land judges the hit,
 * moves both references one platform on and reports to the match and the run manager. HoldStill
 * and StopMoving both end the roll, but only the latter hands the ball to physics.
 */
#include "modes/hop/Player.h"

#include <cmath>

#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "menus/SettingController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics3d/Physics.h"
#include "modes/hop/HopModeConfig.h"
#include "modes/hop/IHopMatch.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/PebblonGameManager.h"
#include "modes/hop/PebblonMusicController.h"
#include "modes/hop/Platform.h"
#include "presentation/widgets/MovingLoop.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

// Null when the reference is unset or its component does not implement the interface, so callers
// test the result.
IHopMatch* Player::match() const { return dynamic_cast<IHopMatch*>(gameController.get()); }

void Player::Awake() {
    if (!jumpBody && jumpingPart) jumpBody = jumpingPart->GetComponent<engine::Rigidbody>();
    isMoving = false;
}

// With a base of 15, an offset of 5, a difficulty factor of 1.2 and a play factor of 1, the speed
// is 24. A missing chart counts as offset 0 and a missing song as factor 1.
void Player::ChangeSpeed() {
    LevelController* level = LevelController::ins.get();
    PebblonMusicController* clock = musicController.get();
    const float offset = clock && clock->levelData ? clock->levelData->speedOffset : 0.0f;
    const std::shared_ptr<Song> song = level ? level->GetCurrentSong() : nullptr;
    const float multiple = song ? song->GetSpeedMultiple(level->gameDifficultMode) : 1.0f;
    const float speed = (HopModeConfig::ballBaseSpeed + offset) * multiple * GameModifiers::PlayFactor();
    // Written as a negation so that a NaN speed, which fails every comparison, also takes the
    // fallback.
    if (!(speed > 0.0f)) {
        engine::Debug::LogWarning("The ball's speed " + std::to_string(speed) + " is not above 0 (chart offset " +
                                  std::to_string(offset) + "); it rolls at the base speed");
        SpeedMoving = HopModeConfig::ballBaseSpeed;
        return;
    }
    SpeedMoving = speed;
}

void Player::StartMoving() {
    isDragging = true;
    isMoving = true;
    sensitivity = SettingController::PlayerSensitivity();
}

void Player::StopMoving() {
    if (!isMoving) return;
    isMoving = false;
    // A kinematic body ignores velocity, so it is made dynamic first. The heading is the rotation
    // UpdateSquash last gave the jumping part, so a ball stopped while rising flies off upwards.
    if (engine::Rigidbody* body = jumpBody.get()) {
        body->isKinematic = false;
        const engine::Transform* part = jumpingPart.get();
        body->velocity = (part ? part->rotation() * Vector3::forward() : Vector3::forward()) * SpeedMoving;
    }
    dragAnchor = Vector3::zero();
}

void Player::HoldStill() {
    isMoving = false;
    if (engine::Rigidbody* body = jumpBody.get()) {
        body->isKinematic = true;
        body->velocity = Vector3::zero();
    }
    dragAnchor = Vector3::zero();
}

void Player::Reset() {
    HoldStill();
    // With these cleared, UpdateJump picks platforms 0 and 1 afresh once the ball rolls again.
    fromPlatform = nullptr;
    toPlatform = nullptr;
    backStrip = nullptr;
    LevelGenerator* road = levelGenerator.get();
    Platform* first = road && !road->platforms.empty() ? road->platforms.front().get() : nullptr;
    const Vector3 at = transform()->position();
    const float firstX = first ? first->transform()->position().x : 0.0f;
    // Only the root's z follows the platform; the platform's x goes to the jumping part below.
    if (first) transform()->SetPosition({at.x, at.y, first->transform()->position().z});
    sideOffset = 0.0f;
    if (engine::Transform* part = jumpingPart.get()) {
        part->SetLocalPosition({firstX, 0.0f, 0.0f});
        part->SetLocalScale({baseSize, baseSize, baseSize});
    }
    lastPosition = Vector3::zero();
}

// Does nothing before a first platform has been taken. toPlatform is kept, so the interrupted hop
// is played again from its beginning, and the ball stays still until StartMoving is called.
void Player::Revive() {
    HoldStill();
    Platform* from = fromPlatform.get();
    if (!from) return;
    const Vector3 at = transform()->position();
    const Vector3 platformAt = from->transform()->position();
    transform()->SetPosition({at.x, at.y, platformAt.z});
    // UpdateJump writes sideOffset into the local x every frame, so without this the ball would
    // jump back to its old offset as soon as it rolls.
    sideOffset = platformAt.x;
    if (engine::Transform* part = jumpingPart.get()) {
        part->SetLocalPosition({platformAt.x, 0.0f, 0.0f});
        part->SetLocalScale({baseSize, baseSize, baseSize});
    }
    // A sideways-moving platform holds still under the ball put back on it.
    if (MovingLoop* sway = from->sway.get()) sway->SetEnabled(false);
    if (PebblonMusicController* clock = musicController.get()) clock->SetTimePlayMusic(from->timePlay);
}

void Player::Update() {
    IHopMatch* m = match();
    const GameState state = m ? m->CurrentState() : GameState::PREPARING;
    if (state == GameState::PAUSE) return;
    // Steering depends on the match state and not on isMoving, so a drag is followed even while
    // the ball waits to roll.
    if (state == GameState::PLAYING) UpdateSteering();
    if (!isMoving) return;
    transform()->SetPosition(transform()->position() + Vector3::forward() * SpeedMoving * engine::Time::deltaTime);
    UpdateJump();
    // Runs after the roll and the hop because it measures the whole step the visible part made
    // this frame.
    UpdateSquash();
}

void Player::UpdateSteering() {
    engine::Camera* cam = mainCamera ? mainCamera.get() : engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit, kRayLength, groundLayer))
        return;
    if (engine::Input::GetMouseButtonDown(0)) {
        isDragging = true;
        dragAnchor = hit.point;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        isDragging = false;
    } else if (isDragging) {
        // The target is measured from the point where the drag began, so moving the finger back
        // there leads the ball back to offset 0. At a sensitivity of 2.7 a drag of 1 unit aims at
        // 2.7; from 0 the offset goes to 1.08, then 1.728, closing 40% of the gap each time, and
        // stays within 5 either way.
        const float target = (hit.point.x - dragAnchor.x) * sensitivity;
        sideOffset = Mathf::Clamp(Mathf::Lerp(sideOffset, target, kDragFollow), -kSideLimit, kSideLimit);
    }
}

void Player::UpdateJump() {
    LevelGenerator* road = levelGenerator.get();
    if (!road) return;
    // The two ends of the first hop are fetched on separate frames, and no arc is drawn until both
    // are there.
    if (!fromPlatform) {
        fromPlatform = road->GetSpecificPlatform(0);
        return;
    }
    if (!toPlatform) {
        toPlatform = road->GetSpecificPlatform(1);
        return;
    }
    if (!backStrip) backStrip = road->GetSpecificPlatformBack(1);
    Platform* from = fromPlatform.get();
    Platform* to = toPlatform.get();
    if (!from || !to) return;
    const Vector3 a = from->transform()->position(), b = to->transform()->position();
    hopDistance = Vector3::Distance(a, b);
    const float span = b.z - a.z;
    // Two platforms at the same z would divide by zero; such a hop counts as finished and lands at
    // once.
    hopProgress = span != 0.0f ? Mathf::Clamp01((transform()->position().z - a.z) / span) : 1.0f;
    // Half a cosine wave: 0 at both platforms, about 0.71 a quarter of the way and 1 at the
    // middle.
    hopArc = std::fabs(std::cos((hopProgress - 0.5f) * Mathf::PI));
    // With a jumpHeigh of 5, a hop of 6 units peaks at 3, and one of 10 would peak at 5 but is cut
    // to 4.
    const float height = Mathf::Clamp(Mathf::Lerp(0.0f, 1.0f, hopArc) * jumpHeigh * hopDistance * 0.1f, 0.0f, kMaxHopHeight);
    if (engine::Transform* part = jumpingPart.get()) part->SetLocalPosition({sideOffset, height, 0.0f});
    if (hopProgress >= 1.0f) Land();
}

// A landing on a platform without a tile (the road's first, or a far one past the chart's last
// tile) neither sings nor moves the camera: there is no tile to read.
void Player::Land() {
    LevelGenerator* road = levelGenerator.get();
    IHopMatch* m = match();
    engine::Transform* part = jumpingPart.get();
    Platform* target = toPlatform.get();
    if (!road || !part || !target) return;
    // Static, so the buffer is kept between landings instead of being allocated for each one.
    static std::vector<engine::Collider*> found;
    engine::Physics::OverlapSphere(part->position(), kLandingRadius, found, platformLayer);
    // Taken before the platform references move on, because the calls further down still concern
    // the tile just landed on.
    HopTile* tile = target->noteData;
    // A miss means no collider of the platform layer within 0.5 of the ball. The run still goes on
    // to the next platform; the cost is a wrong press, and no rating or healing follows.
    if (found.empty()) {
        if (Platform* strip = backStrip.get()) strip->PlayFailEff();
        if (m && tile) m->OnBoxTriggerPrefectLine(tile);
        fromPlatform = toPlatform;
        toPlatform = road->GetNextPlatform();
        backStrip = road->GetSpecificPlatformBack(1);
        if (m) {
            const Platform* strip = backStrip.get();
            m->MissPressButton(strip ? strip->noteID : 0);
            if (const Platform* next = toPlatform.get(); next && next->noteData) m->PlayCharacterMiss(next->noteID, true);
            m->countBoxPass(true);
        }
        return;
    }
    if (engine::ParticleSystem* fx = hitEffect.get()) {
        fx->transform()->SetPosition(target->transform()->position());
        fx->Play();
    }
    const Vector3 mark = target->transform()->position() + Vector3::up() * HopModeConfig::landingMarkHeight;
    // Measured from the visible ball to a mark raised above the platform's origin, so sideways
    // error is what mainly widens it. The same distance decides the perfect animation here and the
    // rating in AddScore.
    const float distance = Vector3::Distance(part->position(), mark);
    target->Hit(distance < HopModeConfig::perfectDistance);
    if (m && tile) {
        // A long note is split over several tiles. With a splitStep of 0.25, a length up to 0.5 is
        // sung as one short note; beyond that the first piece starts the long note, the last ends
        // it, and those between trigger nothing.
        const bool isShort = tile->length <= 2.0f * HopModeConfig::splitStep;
        if (isShort) m->PlayCharacterSing(tile->noteId, true);
        else if (!tile->isContinuation) m->PlayCharacterSingLongStart(tile->noteId, true);
        else if (tile->isLast) m->PlayCharacterSingLongEnd(tile->noteId, true);
    }
    fromPlatform = toPlatform;
    toPlatform = road->GetNextPlatform();
    backStrip = road->GetSpecificPlatformBack(1);
    if (PebblonGameManager* manager = gameManager.get()) manager->AddScore(distance);
    if (m) {
        m->IncreaseHealth(1);
        m->TruePressButton(false);
        m->countBoxPass(true);
        if (tile) m->OnBoxTriggerPrefectLine(tile);
    }
}

void Player::UpdateSquash() {
    engine::Transform* part = jumpingPart.get();
    if (!part) return;
    const Vector3 now = part->position();
    lastDelta = now - lastPosition;
    lastPosition = now;
    // A frame without movement has no direction, so the last rotation is kept.
    if (lastDelta.sqrMagnitude() > 0.0f) {
        const Vector3 d = lastDelta.normalized();
        const float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        // An upward step gives a negative pitch: straight up is -90 degrees, level is 0.
        const float pitch = -std::asin(Mathf::Clamp(d.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
        part->SetEulerAngles({pitch, yaw, 0.0f});
    }
    // Faster steps make the ball longer and thinner. With both factors at 1, a step of 0.2 gives
    // 0.8 across and 1.2 along; a step of 1 gives 2 along, while the width stops at 0.4 so the
    // ball never vanishes or turns inside out.
    const float m = lastDelta.magnitude() * scaleMultiplyer;
    const float across = Mathf::Clamp(baseSize - m, 0.4f, 2.0f);
    part->SetLocalScale({across, across, Mathf::Clamp(baseSize + m, 0.4f, 3.0f)});
}

}  // namespace game
