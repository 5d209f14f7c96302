/*
 * Moves the falling star by hand in Update and leaves its parked phase to tweens. Start takes the
 * fall speed from the match and subscribes to the song's beats; the beats drive ChangeLane, which
 * sets a sideways speed and a target that Update then works towards. The inherited started flag
 * separates the phases: while it is false, neither Update nor the beats move the star, so the
 * tweens begun by OnActivate have the transform to themselves.
 */
#include "progression/lucky/LuckyStarItem.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "match/GameController.h"
#include "presentation/audio/AudioManager2.h"

namespace game {

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kParkedScale = 0.5f;
constexpr float kPulseScale = 0.7f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kParkedZ = 110.0f;
constexpr int kLowParkingMode = 3;
constexpr float kLowParkingDrop = 0.8f;

}  // namespace

float LuckyStarItem::LaneX(int lane) {
    GameController* match = GameController::THIS.get();
    // The size check covers a match with fewer columns than the four lanes a star can draw.
    if (!match || lane < 0 || lane >= static_cast<int>(match->defaulBoxPos.size())) return 0.0f;
    engine::Transform* anchor = match->defaulBoxPos[static_cast<size_t>(lane)].get();
    return anchor ? anchor->position().x : 0.0f;
}

void LuckyStarItem::Start() {
    GameController* match = GameController::THIS.get();
    if (!match) return;
    if (MusicController* clock = match->musicController.get()) {
        // The clock is remembered so that OnDestroy unsubscribes from the same one it subscribed
        // to, even if the match is gone by then.
        beatSource_ = clock;
        engine::Ref<LuckyStarItem> self(this);
        beatListener_ = clock->AddBPMTickListener([self](int beat) {
            if (self) self->OnBpmTick(beat);
        });
    }
    // With a boxSpeed of 5 and the default rate of 2, the star falls at 10 units per second.
    // Without a match this line is not reached and the velocity keeps its zero default.
    velocity = {0.0f, -match->boxSpeed * speedRate, 0.0f};
}

void LuckyStarItem::OnDestroy() {
    if (MusicController* clock = beatSource_.get()) clock->RemoveBPMTickListener(beatListener_);
}

void LuckyStarItem::Init(const LuckyItemInfo& itemInfo) {
    Super::Init(itemInfo);
    beatCount = 0;
    // The upper bound is exclusive, so this gives lanes 0 to 3.
    lane = engine::Random::Range(0, 4);
    transform()->SetPosition({LaneX(lane), defaultPosY, 0.0f});
    // A reused star drops straight down its new lane at full size, rather than drifting to its
    // old target at the size it parked at.
    velocity.x = 0.0f;
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void LuckyStarItem::Update() {
    Super::Update();
    if (!started) return;
    engine::Transform* t = transform();
    engine::Vector3 at = t->position() + velocity * engine::Time::deltaTime;
    // The test follows the direction of travel because a frame can step past the target. The star
    // is not snapped back: at 3 units per second and 60 frames per second it overshoots by at most
    // 0.05.
    if ((velocity.x > 0.0f && at.x >= targetX) || (velocity.x < 0.0f && at.x < targetX)) velocity.x = 0.0f;
    t->SetPosition(at);
    if (at.y < kBottomY) End();
}

void LuckyStarItem::OnBpmTick(int) {
    if (!started) return;
    if (++beatCount >= numBpmChangeLane) {
        ChangeLane();
        beatCount = 0;
    }
}

void LuckyStarItem::ChangeLane() {
    int next = lane;
    if (lane <= 0) {
        next = 1;
    } else if (lane >= 3) {
        next = 2;
    } else {
        // Drawn from [lane - 1, lane + 1) until it differs from the lane: always the lane to the left.
        while (next == lane) next = engine::Random::Range(lane - 1, lane + 1);
    }
    velocity.x = next > lane ? speedChangeLane : -speedChangeLane;
    velocity.z = 0.0f;
    // The lane changes at once, while the star is still crossing. From lane 0 it becomes 1, with a
    // sideways speed of +3 until targetX is reached.
    lane = next;
    targetX = LaneX(next);
}

void LuckyStarItem::OnActivate() {
    if (activated) return;
    // Stops Update from writing positions against the flight tween.
    started = false;
    engine::Vector3 park = ParkingPoint();
    if (gameMode == kLowParkingMode) park.y -= kLowParkingDrop;
    engine::Transform* t = transform();
    engine::Ref<LuckyStarItem> self(this);
    engine::tween::NewSequence()
        .Append(engine::tween::Move(t, {park.x - 0.5f, park.y, kParkedZ}, kFlightSeconds))
        .Join(engine::tween::Scale(t, kParkedScale, kFlightSeconds))
        .SetId(this)
        .OnComplete([self] {
            if (self) self->StartPulse();
        });
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(activateSoundEff, "", -1.0f);
    Super::OnActivate();
}

// Begins only once the flight is complete, because both animate the scale of the same transform.
void LuckyStarItem::StartPulse() {
    engine::Transform* t = transform();
    engine::tween::NewSequence()
        .Append(engine::tween::Scale(t, kPulseScale, kPulseSeconds))
        .Append(engine::tween::Scale(t, kParkedScale, kPulseSeconds))
        .SetLoops(-1)
        .SetId(this);
}

void LuckyStarItem::OnFinishActivating() {
    engine::tween::Kill(this);
    gameObject()->SetActive(false);
}

}  // namespace game
