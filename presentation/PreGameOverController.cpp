/*
 * Plays a short scene between the loss of a song and whatever follows it, then runs the stored
 * action. PreGameOver picks one coroutine by the recorded cause. The three note coroutines start
 * slow motion, put a copy of a note in `copy_` where they can, and wait until the burst sets
 * `done_` or the copy is gone. They share FinishNoteLeadIn for their ending, while the default
 * coroutine shows no copy. The cause and its note or lane must be recorded before PreGameOver is
 * called, since they are read from the fields from then on.
 */
#include "presentation/PreGameOverController.h"

#include "chart/BoxBase.h"
#include "chart/Character.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "core/GameStatics.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "match/GameController.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/widgets/ImageAnimate.h"

namespace game {

namespace {

// The comma expression registers the reset during static initialisation and yields true, so the
// flag exists only to make that call happen.
const bool kResetRegistered = (RegisterStaticReset([] { PreGameOverController::Instance = nullptr; }), true);

constexpr int kSortingRaise = 100;
constexpr int kPulses = 5;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kBurstScale = 3.0f;
constexpr float kBurstSeconds = 0.2f;
constexpr float kMoveSeconds = 0.2f;
// A falling note's copy stops this far below the perfect line.
constexpr float kFallingStopBelow = 1.5f;
constexpr float kHoldSeconds = 1.0f;

GameController* Match() { return GameController::THIS.get(); }

int RandomLane() { return engine::Random::Range(0, 4); }

}  // namespace

// Adds to each order instead of setting one value, so the parts of a note keep their layering:
// orders 3 and 5 become 103 and 105 when raised by 100.
void RaiseSpriteOrder(engine::GameObject* object, int by) {
    if (!object) return;
    for (engine::SpriteRenderer* r : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->sortingOrder += by;
}

void PreGameOverController::Awake() { Instance = this; }

void PreGameOverController::OnDisable() { DropCopy(); }

void PreGameOverController::PreGameOver(std::function<void()> onFinish) {
    onFinishPreGameOver = std::move(onFinish);
    switch (gameOverReason) {
        case GameOverReason::MISS_NOTE:
            leadIn_ = StartCoroutine(PlayAnimGameOverByMissNote());
            break;
        case GameOverReason::WRONG_NOTE:
            leadIn_ = StartCoroutine(PlayAnimGameOverByWrongNote());
            break;
        case GameOverReason::HURT_NOTE:
            leadIn_ = StartCoroutine(PlayAnimGameOverByTouchHurtNote());
            break;
        // NONE and OP_DAMAGE end here, as neither has a note to show.
        default:
            leadIn_ = StartCoroutine(PlayAnimGameOverDefault());
            break;
    }
}

void PreGameOverController::MissBeat(int lane) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kMissSound, "", kMissVolume);
    GameController* match = Match();
    MapData* stage = match ? match->mapData.get() : nullptr;
    if (Character* player = stage ? stage->myPlayer.get() : nullptr) player->MissNote(lane);
}

void PreGameOverController::RunFinish() {
    if (onFinishPreGameOver) onFinishPreGameOver();
}

void PreGameOverController::DropCopy() {
    // The tween goes first, so it cannot go on driving a transform whose object is being
    // destroyed. Clearing `copy_` also ends the wait loop of a note lead-in.
    copyTween_.Kill();
    if (engine::GameObject* copy = copy_.get()) engine::Destroy(copy);
    copy_ = nullptr;
}

// The position and scale are set again after the copy has its parent, because that parent may
// differ from the note's own: the hurt lead-in passes the match's transform. `copy_` is recorded
// here so that DropCopy can remove the copy.
engine::GameObject* PreGameOverController::CopyNote(const BoxBase& note, engine::Transform* parent) {
    engine::Transform* from = note.transform();
    engine::GameObject* copy = engine::Instantiate(note.gameObject(), parent, false);
    copy->transform()->SetPosition(from->position());
    copy->transform()->SetLocalScale(from->localScale());
    RaiseSpriteOrder(copy, kSortingRaise);
    copy_ = copy;
    return copy;
}

void PreGameOverController::BlowUp(engine::GameObject* copy) {
    if (!copy) {
        // With nothing to animate no completion callback would ever come, so the flag is set here
        // to release the waiting coroutine.
        done_ = true;
        return;
    }
    engine::Transform* t = copy->transform();
    // Every target is worked out from this one starting scale, so the pulses do not build on each
    // other. A note at scale 1 goes to 1.3 and back five times, then to 3, in 5 x 0.3 + 0.2 = 1.7
    // seconds of tween time.
    const engine::Vector3 scale = t->localScale();
    engine::Sequence pulse = engine::tween::NewSequence();
    for (int i = 0; i < kPulses; ++i) {
        pulse.Append(engine::tween::Scale(t, scale * kPulseScale, kPulseSeconds));
        pulse.Append(engine::tween::Scale(t, scale, kPulseSeconds));
    }
    pulse.Append(engine::tween::Scale(t, scale * kBurstScale, kBurstSeconds));
    engine::Ref<PreGameOverController> self(this);
    engine::Ref<engine::GameObject> target(copy);
    // The callback holds refs and checks both, since the controller or the copy may be gone before
    // the tween completes.
    pulse.SetTarget(copy).OnComplete([self, target] {
        if (engine::GameObject* go = target.get()) {
            go->SetActive(false);
            engine::Destroy(go);
        }
        if (self) self->done_ = true;
    });
    // Replaces the finished move tween of the miss lead-in, so DropCopy kills whichever tween is
    // current.
    copyTween_ = pulse;
}

engine::Routine PreGameOverController::FinishNoteLeadIn(int lane) {
    MissBeat(lane);
    GameController* match = Match();
    if (HealthBar* bar = match ? match->healthBar.get() : nullptr) bar->UpdateBar();
    // Normal time returns before the hold here, whereas the default lead-in holds first and leaves
    // slow motion afterwards.
    if (match) match->FinishSlowMotion();
    co_await engine::Wait(kHoldSeconds);
    RunFinish();
}

engine::Routine PreGameOverController::PlayAnimGameOverDefault() {
    if (GameController* match = Match()) match->StartSlowMotion();
    MissBeat(RandomLane());
    co_await engine::Wait(kHoldSeconds);
    if (GameController* match = Match()) match->FinishSlowMotion();
    RunFinish();
}

engine::Routine PreGameOverController::PlayAnimGameOverByMissNote() {
    done_ = false;
    GameController* match = Match();
    if (match) match->StartSlowMotion();
    BoxBase* target = missNoteTarget.get();
    if (target) {
        engine::GameObject* copy = CopyNote(*target, target->transform()->parent());
        copy->SetActive(true);
        engine::Transform* line = match ? match->GetPerfectArea(target->isNoteDownToUp) : nullptr;
        // Without a perfect line the copy's own height is the base. With the line at -3, a rising
        // note stops at -3 and a falling one at -4.5.
        float y = line ? line->position().y : copy->transform()->position().y;
        if (!target->isNoteDownToUp) y -= kFallingStopBelow;
        const int lane = target->lane;
        engine::Ref<PreGameOverController> self(this);
        engine::Ref<engine::GameObject> held(copy);
        // The lane is captured as a number, so the beat does not depend on the original note still
        // existing. This callback starts the burst, and only the burst sets `done_`, so the loop
        // below waits for both tweens.
        copyTween_ = engine::tween::MoveY(copy->transform(), y, kMoveSeconds).OnComplete([self, held, lane] {
            if (!self) return;
            self->MissBeat(lane);
            self->BlowUp(held.get());
        });
    } else {
        done_ = true;
    }
    // A copy taken away before it burst ends the wait as well.
    while (!done_ && copy_) co_await engine::NextFrame();
    // Looked up again because the note may have gone during the wait; a random lane is used then.
    BoxBase* missed = missNoteTarget.get();
    co_await FinishNoteLeadIn(missed ? missed->lane : RandomLane());
}

engine::Routine PreGameOverController::PlayAnimGameOverByWrongNote() {
    done_ = false;
    GameController* match = Match();
    if (match) match->StartSlowMotion();
    const int lane = wrongTouchedLane;
    engine::GameObject* note = nullptr;
    if (match && match->boxSquareTemplate)
        note = engine::Instantiate(match->boxSquareTemplate.get(), match->transform(), false);
    if (BoxBase* box = note ? note->GetComponent<BoxBase>() : nullptr) {
        box->setInfo(match, nullptr);
        box->initBox(0, 1, match->boxSpeed, 0.0f, {0, 0, 0}, lane, lane, false, true, "", 0.0f, lane, 0);
        box->setScaleBox(1.0f, 1);
        // The lower bound matters as much as the upper one: a negative lane cast to size_t would
        // become a huge index.
        if (lane >= 0 && lane < static_cast<int>(match->listTouchEffect.size())) {
            ImageAnimate* touch = match->listTouchEffect[static_cast<size_t>(lane)].get();
            if (touch && !touch->spriteList.empty() && box->icon) box->icon->sprite = touch->spriteList.front();
        }
        // Stays 0 when the lane is out of range or has no anchor.
        float x = 0.0f;
        if (lane >= 0 && lane < static_cast<int>(match->defaulBoxPos.size()))
            if (engine::Transform* anchor = match->defaulBoxPos[static_cast<size_t>(lane)].get())
                x = anchor->position().x;
        engine::Transform* line = match->GetPerfectArea(match->isNoteDownToUp);
        note->transform()->SetPosition({x, line ? line->position().y : 0.0f, 0.0f});
        note->SetActive(true);
        RaiseSpriteOrder(note, kSortingRaise);
        // This note comes from the template and not from CopyNote, so it has to be recorded by
        // hand for DropCopy and the wait loop.
        copy_ = note;
    } else if (note) {
        // An instance without a BoxBase cannot be set up. Once `note` is null, BlowUp sets `done_`
        // at once and the wait ends without a frame.
        engine::Destroy(note);
        note = nullptr;
    }
    MissBeat(lane);
    BlowUp(note);
    while (!done_ && copy_) co_await engine::NextFrame();
    co_await FinishNoteLeadIn(lane);
}

engine::Routine PreGameOverController::PlayAnimGameOverByTouchHurtNote() {
    done_ = false;
    GameController* match = Match();
    if (match) match->StartSlowMotion();
    BoxBase* target = touchNoteTarget.get();
    engine::GameObject* copy = nullptr;
    // Kept as a fallback for the end of the lead-in, when the touched note itself may no longer
    // exist.
    int lane = target ? target->lane : RandomLane();
    if (target) {
        copy = CopyNote(*target, match ? match->transform() : target->transform()->parent());
        BoxBase* copied = copy->GetComponent<BoxBase>();
        // A short note's icon is switched on whatever state the copy arrived in; a long note is
        // left as it is.
        if (copied && !copied->IsLongNote() && copied->icon) copied->icon->gameObject()->SetActive(true);
        if (copied) lane = copied->lane;
    }
    MissBeat(lane);
    BlowUp(copy);
    while (!done_ && copy_) co_await engine::NextFrame();
    BoxBase* hurt = touchNoteTarget.get();
    co_await FinishNoteLeadIn(hurt ? hurt->lane : lane);
}

}  // namespace game
