// Tap lines from the chosen note skin or the stage, the lane targets' touch animations and the
// pooled hit effects.

#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/NoteSkins.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "match/GameController.h"
#include "menus/SettingController.h"
#include "modes/taparea/TapAreaGroupButton.h"
#include "platform/Haptics.h"
#include "presentation/widgets/ImageAnimate.h"
#include "presentation/widgets/TouchEffect.h"

namespace game {

namespace {

// In local units; with 0.1 seconds each way, a touch that comes back takes 0.2 seconds in all.
constexpr float kDip = 0.18f;
constexpr float kDipSeconds = 0.1f;
// The band around the tap line in which a linked note shows its side's button group.
constexpr float kGroupLowY = -3.0f;
constexpr float kGroupHighY = 1.0f;

// A stage object that was placed in the scene (a template keeps no parent and is no scene object).
bool IsPlaced(const engine::GameObject* go) { return go && !go->isTemplate() && go->transform()->parent(); }

// A missing source gives null, which the callers store as an absent line.
engine::Transform* NewLine(engine::GameObject* source, float y, engine::Transform* parent) {
    if (!source) return nullptr;
    engine::GameObject* line = engine::Instantiate(source, {0.0f, y, 0.0f}, engine::Quaternion::identity(), parent);
    return line ? line->transform() : nullptr;
}

void JoinTicks(MusicController* clock, engine::GameObject* go) {
    if (!clock || !go) return;
    clock->listTick.emplace_back(go);
    // A clock that has started registers new entries itself no more.
    if (clock->started()) clock->Add(go);
}

// Entries are matched by their live object, so call this before that object is destroyed.
void LeaveTicks(MusicController* clock, engine::GameObject* go) {
    if (!clock || !go) return;
    std::erase_if(clock->listTick, [go](const engine::Ref<engine::GameObject>& r) { return r.get() == go; });
}

// The position in this list is the lane number, so the line's animations must be found in lane
// order. Inactive ones are included because LoadTapArea switches the line off before collecting
// them.
std::vector<engine::Ref<ImageAnimate>> LaneAnimations(engine::Transform* line) {
    std::vector<engine::Ref<ImageAnimate>> out;
    if (line)
        for (ImageAnimate* a : line->gameObject()->GetComponentsInChildren<ImageAnimate>(true)) out.emplace_back(a);
    return out;
}

// A lane outside the list gives null, which Dip and Settle ignore; on a line with four targets,
// lane 4 or -1 simply does nothing.
ImageAnimate* LaneAnimation(const std::vector<engine::Ref<ImageAnimate>>& list, int lane) {
    return lane >= 0 && lane < static_cast<int>(list.size()) ? list[static_cast<size_t>(lane)].get() : nullptr;
}

// The lane target dips towards `depth` and, unless it stays there, comes back.
void Dip(ImageAnimate* anim, bool loop, float depth, bool comeBack) {
    if (!anim) return;
    anim->isLoop = loop;
    anim->Play();
    engine::Transform* t = anim->transform();
    // Ends a move still running under this transform's id, so that quick touches don't leave two
    // tweens pulling at the same target.
    engine::tween::Kill(engine::TweenId(static_cast<const engine::Object*>(t)));
    auto dip = engine::tween::LocalMoveY(t, depth, kDipSeconds);
    // The depth is an absolute local height and the way back goes to 0, so repeated touches don't
    // push the target further and further. The line may be replaced during the dip, hence the
    // captured reference.
    if (comeBack) {
        dip.OnComplete([target = engine::CaptureRef<engine::Transform>(t)] {
            if (engine::Transform* back = target.get()) engine::tween::LocalMoveY(back, 0.0f, kDipSeconds);
        });
    }
}

// Counterpart of a dip that stays down: it stops the animation and returns the target to 0 from
// whatever height it has reached.
void Settle(ImageAnimate* anim) {
    if (!anim) return;
    anim->Stop();
    engine::Transform* t = anim->transform();
    engine::tween::Kill(engine::TweenId(static_cast<const engine::Object*>(t)));
    engine::tween::LocalMoveY(t, 0.0f, kDipSeconds);
}

}  // namespace

// --- Building the lines -------------------------------------------------------------------------

void GameController::ApplyStageDefaults() {
    MapData* stage = mapData.get();
    if (!stage) return;
    if (!stage->tapArea) stage->tapArea = gDefaultTapArea;
    // Has to follow the tap area's own fallback, so that the upper line takes the default as well
    // when the stage names neither. Note templates the stage doesn't supply keep their present
    // value.
    if (!stage->perfectArea) stage->perfectArea = stage->tapArea;
    if (stage->shortNote) boxSquareTemplate = stage->shortNote;
    if (stage->longNote) boxSquareLongTemplate = stage->longNote;
}

// Fills tTapArea, and tTapArea2 when notes also rise, from the chosen skin or else from the stage.
// Both lines end up inactive, listed with the clock and with their lane animations collected.
engine::Routine GameController::LoadTapArea() {
    const std::string skin = engine::PlayerPrefs::GetString(kNoteInUseKey, kDefaultNoteId);
    engine::Transform* self = transform();
    const bool upper = isNoteDownToUp || isTwoJondalMode;
    if (!skin.empty() && skin != kDefaultNoteId) {
        engine::GameObject* found = engine::Resources::LoadPrefab("notes/" + skin);
        // The skin's template is built in the background; it is ready from the next frame on.
        co_await engine::NextFrame();
        // Looked up after the wait, since the stage may have been removed during that frame.
        MapData* stage = mapData.get();
        if (!stage) co_return;
        NoteThemeData* theme = found ? found->GetComponent<NoteThemeData>() : nullptr;
        if (!theme) {
            // A missing or unusable skin isn't fatal: the match goes on with lines copied from the
            // stage or the default.
            engine::Debug::LogError(kMissingSkinError);
            ApplyStageDefaults();
            tTapArea = NewLine(stage->tapArea.get(), tapLineY, self);
            if (upper) tTapArea2 = NewLine(stage->perfectArea.get(), upperTapLineY, self);
        } else {
            // The skin's copy stays in the scene, switched off, because the note templates are
            // taken from it and are needed for as long as notes are made.
            engine::GameObject* store = engine::Instantiate(found);
            store->SetActive(false);
            NoteThemeData* placed = store->GetComponent<NoteThemeData>();
            stage->tapArea = placed->tapArea;
            stage->perfectArea = placed->tapArea;
            boxSquareTemplate = placed->shortNote;
            boxSquareLongTemplate = placed->longNote;
            if (engine::GameObject* area = placed->tapArea.get()) {
                engine::Transform* t = area->transform();
                engine::Transform* parent = t->parent();
                // The line can't show beneath the inactive store, so it moves up one level: an
                // area directly under the store ends at the top level. Its world position is kept.
                t->SetParent(parent ? parent->parent() : nullptr, true);
                tTapArea = t;
                if (upper) tTapArea2 = NewLine(area, upperTapLineY, self);
            }
        }
        // Stage objects that were copied go; a skin's tap area, now at the top level, stays.
        if (IsPlaced(stage->tapArea.get())) engine::Destroy(stage->tapArea.get());
        if (IsPlaced(stage->perfectArea.get())) engine::Destroy(stage->perfectArea.get());
    } else {
        ApplyStageDefaults();
        MapData* stage = mapData.get();
        if (!stage) co_return;
        // A tap area already in the scene is moved under the controller and reused, while a
        // template is copied. The scale and position are set after the move, because keeping the
        // world placement changes the local values.
        auto place = [&](engine::GameObject* source, float y) -> engine::Transform* {
            if (!source) return nullptr;
            if (!IsPlaced(source)) return NewLine(source, y, self);
            engine::Transform* t = source->transform();
            t->SetParent(self, true);
            t->SetLocalScale(engine::Vector3::one());
            t->SetPosition({0.0f, y, 0.0f});
            return t;
        };
        tTapArea = place(stage->tapArea.get(), tapLineY);
        if (upper) tTapArea2 = place(stage->perfectArea.get(), upperTapLineY);
    }

    if (!tTapArea) engine::Debug::LogError("The match has no tap line: neither the stage nor the scene gives one");
    // Only hidden here; hiding it doesn't disturb the collecting of lane animations, which also
    // finds inactive ones.
    if (engine::Transform* line = tTapArea.get()) line->gameObject()->SetActive(false);
    listTouchEffect = LaneAnimations(tTapArea.get());
    if (upper) listNoteTargetEffect = LaneAnimations(tTapArea2.get());
    MusicController* clock = musicController.get();
    if (engine::Transform* line = tTapArea.get()) JoinTicks(clock, line->gameObject());
    if (engine::Transform* line = tTapArea2.get()) {
        line->gameObject()->SetActive(false);
        JoinTicks(clock, line->gameObject());
    }
    SetTapAreaSortingOrder();
}

// Must run after LoadTapArea, which sets tTapArea.
void GameController::BindPerfectArea() { perfectArea = tTapArea; }

// Gives the lower line whatever the argument says.
engine::Transform* GameController::GetPerfectArea(bool) { return tTapArea.get(); }

void GameController::ChangeTapAreaOperation(engine::Ref<engine::Object> tapAreaTemplate) {
    // A null reference or an object of another type becomes null, and ChangeTapArea ignores that.
    ChangeTapArea(dynamic_cast<engine::GameObject*>(tapAreaTemplate.get()));
}

void GameController::ChangeTapArea(engine::GameObject* source) {
    if (!source) return;
    MusicController* clock = musicController.get();
    // The new line keeps the old one's parent and position but takes its scale from the source. An
    // empty slot stays empty, so a match with one line doesn't gain a second.
    auto replace = [&](engine::Ref<engine::Transform>& slot, std::vector<engine::Ref<ImageAnimate>>& lanes) {
        engine::Transform* old = slot.get();
        if (!old) return;
        engine::GameObject* made = engine::Instantiate(source, old->parent(), false);
        made->transform()->SetPosition(old->position());
        made->transform()->SetLocalScale(source->transform()->localScale());
        // The old line must leave the clock's list before it is destroyed, and the lane list is
        // rebuilt because its entries belonged to that line.
        LeaveTicks(clock, old->gameObject());
        engine::Destroy(old->gameObject());
        slot = made->transform();
        lanes = LaneAnimations(made->transform());
        JoinTicks(clock, made);
        made->SetActive(true);
    };
    replace(tTapArea, listTouchEffect);
    if (isNoteDownToUp || isTwoJondalMode) replace(tTapArea2, listNoteTargetEffect);
    SetTapAreaSortingOrder();
}

// --- Lane targets -------------------------------------------------------------------------------

void GameController::PlayTouchAnim(int lane, bool withUpperLine) {
    // The lower target moves to -0.18 and the upper one to 0.18, so the two lines dip in opposite
    // directions.
    Dip(LaneAnimation(listTouchEffect, lane), false, -kDip, true);
    if (withUpperLine) Dip(LaneAnimation(listNoteTargetEffect, lane), false, kDip, true);
}

// Only the lower line answers a miss; the flag has no effect.
void GameController::PlayTouchAnimMiss(int lane, bool) { Dip(LaneAnimation(listTouchEffect, lane), false, -kDip, true); }

void GameController::StartLoopTouchAnim(int lane, bool withUpperLine) {
    // The target stays down and its animation loops until StopLoopTouchAnime releases the same
    // lane.
    Dip(LaneAnimation(listTouchEffect, lane), true, -kDip, false);
    if (withUpperLine) Dip(LaneAnimation(listNoteTargetEffect, lane), true, kDip, false);
}

void GameController::StopLoopTouchAnime(int lane, bool withUpperLine) {
    Settle(LaneAnimation(listTouchEffect, lane));
    if (withUpperLine) Settle(LaneAnimation(listNoteTargetEffect, lane));
    // The vibration isn't kept per lane here, so ending one lane's hold stops it altogether.
    platform::Haptics::StopContinuous();
}

// --- Hit effects --------------------------------------------------------------------------------

void GameController::addTouchEffect(BoxBase* box, engine::Vector3 position, int colorId,
                                    engine::GameObject* effectTemplate) {
    // With splashes switched off, no effect is taken from a pool or made.
    if (!SettingController::IsShowNoteSplash()) return;
    if (!effectTemplate) {
        MapData* stage = mapData.get();
        // The caller's template comes first, then the stage's, and the controller's own last.
        effectTemplate = stage && stage->tapEffect ? stage->tapEffect.get() : touchEffectTemplate.get();
    }
    if (!effectTemplate) return;
    ObjectPool& pool = TouchEffectPool(*effectTemplate);
    engine::GameObject* effect = pool.Get();
    // An empty pool is no failure: a new effect is made and tracked, so it can be released to the
    // same pool later.
    if (!effect) {
        effect = engine::Instantiate(effectTemplate);
        pool.Track(effect);
    }
    effect->transform()->SetLocalPosition(position);
    if (TouchEffect* touch = effect->GetComponent<TouchEffect>()) {
        touch->SetEffectDirection(box && box->isNoteDownToUp ? 1 : 0);
        touch->Play(colorId);
        // An effect of 0.5 seconds started at 12.0 is due back at 12.5. The entry points at the
        // pool itself, so pools must not be moved or erased while effects are pending.
        effectReturns.push_back({&pool, effect, engine::Time::timeAsDouble + touch->time});
    }
}

// Templates whose TouchEffect has the same id share a pool; a template without that component goes
// by its name. The first request for a key creates an empty pool.
ObjectPool& GameController::TouchEffectPool(const engine::GameObject& effectTemplate) {
    const TouchEffect* kind = effectTemplate.GetComponent<TouchEffect>();
    return touchEffectPoolHash[kind ? kind->id : effectTemplate.name];
}

// Releases the effects whose time is up and closes the gaps in place, keeping the order. With due
// times 5, 7 and 6 at time 6, the first and third go back and the second moves to the front.
void GameController::ReturnPlayedEffects() {
    size_t kept = 0;
    for (EffectReturn& pending : effectReturns) {
        if (engine::Time::timeAsDouble < pending.due) {
            // The write position never passes the read position, so no entry is overwritten before
            // it has been looked at.
            effectReturns[kept++] = pending;
            continue;
        }
        // An effect destroyed in the meantime is dropped from the list without being released.
        if (engine::GameObject* effect = pending.effect.get(); effect && pending.pool) pending.pool->Release(effect);
    }
    effectReturns.resize(kept);
}

// A group shows while a linked note (one of a chord's pair) is near the line on its side: world y
// strictly between -3 and 1.
void GameController::CheckAndUpdateTapAreaButtonGroup() {
    TapAreaGroupButton* groups = TapAreaGroupButton::ins.get();
    if (!groups) return;
    bool left = false;
    bool right = false;
    // Looks only at notes in use and active in the scene. A linked note in lane 1 at y -1 turns
    // the left group on; at exactly y 1 it no longer counts.
    auto scan = [&](ObjectPool& pool) {
        for (const auto& ref : pool.usedObjects) {
            engine::GameObject* go = ref.get();
            BoxBase* box = go && go->activeInHierarchy() ? go->GetComponent<BoxBase>() : nullptr;
            if (!box || !box->relationshipBox.get()) continue;
            const float y = box->transform()->position().y;
            if (y <= kGroupLowY || y >= kGroupHighY) continue;
            if (box->lane == 0 || box->lane == 1) left = true;
            else if (box->lane == 2 || box->lane == 3) right = true;
        }
    };
    scan(boxSquarePool);
    scan(boxSquareLongPool);
    // Both sides are set on every call, so a group goes off again as soon as no linked note is
    // left in its band.
    groups->SetGroupLeftActive(left);
    groups->SetGroupRightActive(right);
}

}  // namespace game
