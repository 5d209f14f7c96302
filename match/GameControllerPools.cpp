// The match's pools filled before the first note: every note, rating pop-up and hit effect that a
// song keeps on screen at once is made at set-up, so play takes them from the pools and makes
// none (making one costs dozens of heap blocks in the middle of a song).

#include <string>
#include <vector>

#include "chart/MapData.h"
#include "chart/NoteSkins.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "match/GameController.h"
#include "presentation/ratings/TextScoreBonusEffect.h"
#include "presentation/widgets/TouchEffect.h"

namespace game {

namespace {

// Room over what the densest demo charts keep on screen at once (7 short notes, 1 long, 5 rating
// pop-ups, 2 hit effects); a busier chart only makes its extra objects when it first needs them.
constexpr size_t kShortNotes = 16;
constexpr size_t kLongNotes = 6;
constexpr size_t kRatingTexts = 8;
constexpr size_t kHitEffects = 6;
constexpr size_t kEffectReturns = 32;
constexpr size_t kFingers = 16;
// A rating pop-up runs one sequence of a dozen tweens; the lane dips and the HUD add a few more.
constexpr int kTweens = 256;
constexpr int kSequences = 24;
constexpr int kSequenceItems = 24;

size_t Size(const ObjectPool& pool) { return pool.usedObjects.size() + pool.freeObjects.size(); }

// Takes objects from `take` (free ones first, then new ones) until the pool holds `count`, then
// gives them all back inactive.
template <class Take>
void TopUp(ObjectPool& pool, size_t count, Take take) {
    std::vector<engine::GameObject*> taken;
    while (Size(pool) < count) {
        engine::GameObject* made = take();
        if (!made) break;
        taken.push_back(made);
    }
    for (engine::GameObject* go : taken) pool.Release(go, false);
}

}  // namespace

void GameController::FillPools() {
    TopUp(boxSquarePool, kShortNotes, [&] { return TakeBoxObject(1, 0.0f, 0, std::string(), true); });
    TopUp(boxSquareLongPool, kLongNotes,
          [&] { return TakeBoxObject(1, BoxBase::LONG_NOTE_SIZE, 0, std::string(), true); });
    TopUp(textTouchEffPool, kRatingTexts, [&]() -> engine::GameObject* {
        TextScoreBonusEffect* text = TakeRatingText();
        return text ? text->gameObject() : nullptr;
    });
    MapData* stage = mapData.get();
    engine::GameObject* effect = stage && stage->tapEffect ? stage->tapEffect.get() : touchEffectTemplate.get();
    if (effect) {
        ObjectPool& pool = TouchEffectPool(*effect);
        TopUp(pool, kHitEffects, [&]() -> engine::GameObject* {
            if (engine::GameObject* free = pool.Get()) return free;
            engine::GameObject* made = engine::Instantiate(effect);
            pool.Track(made);
            return made;
        });
    }
    // Spawning asks each note for its animated frames; asking the template once here makes that
    // question's cast table before play rather than at the first note.
    if (engine::GameObject* note = boxSquareTemplate.get()) note->GetComponent<NoteSpriteList>();
    // Notes move between the streams' containers as they are spawned: each container has room for
    // every pooled note.
    if (isTwoJondalMode)
        for (bool upper : {false, true})
            if (engine::GameObject* container = GetBoxsContainer(upper))
                container->transform()->ReserveChildren(Size(boxSquarePool) + Size(boxSquareLongPool) + kShortNotes);
    // Rising hold lines hang from the other end of their pictures: turned once, before play.
    if (engine::GameObject* note = boxSquareLongTemplate.get(); note && (isNoteDownToUp || isTwoJondalMode))
        if (const BoxBase* box = note->GetComponent<BoxBase>()) box->PrepareRisingLines();
    effectReturns.reserve(kEffectReturns);
    frameList_.reserve(kFingers);
    engine::tween::Reserve(kTweens, kSequences, kSequenceItems);
}

}  // namespace game
