/*
 * Keeps a pool of items for one kind. A request passes CanGenerateItem first, then GenerateItem
 * takes a free item from the pool or makes one, initialises it and counts it. GenerateItem does
 * not check the cap or the chance itself, so the caller has to ask before calling it.
 */
#include "progression/lucky/LuckyItemController.h"

#include "chart/HealthBar.h"
#include "core/NumberText.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/GameController.h"

namespace game {

bool LuckyItemController::CanGenerateItem() {
    if (itemInfo.numberItemMax != -1 && generatedCount >= itemInfo.numberItemMax) return false;
    // The draw runs from 0 to 99, so a chance of 2 succeeds on 0 and 1, a chance of 0 never does
    // and 100 always does.
    return engine::Random::Range(0, 100) < GetActivationChance();
}

LuckyItem* LuckyItemController::GetItemAvaiable() const {
    // Both tests are needed: an item may have left the field while its effect still runs, and Init
    // would cut that effect short. References whose object is gone are skipped.
    for (const engine::Ref<LuckyItem>& ref : items)
        if (LuckyItem* item = ref.get(); item && !item->started && !item->IsActivating()) return item;
    return nullptr;
}

LuckyItem* LuckyItemController::GenerateItem() {
    LuckyItem* item = GetItemAvaiable();
    if (!item) {
        const engine::GameObject* original = itemInfo.itemTemplate.get();
        // A set template wins; the prefab path is tried only without one.
        if (!original && !itemInfo.itemPrefab.empty()) original = engine::Resources::LoadPrefab(itemInfo.itemPrefab);
        engine::GameObject* made = original ? engine::Instantiate(original, transform()) : nullptr;
        item = made ? made->GetComponent<LuckyItem>() : nullptr;
        if (!item) {
            engine::Debug::LogError("Lucky item template \"" + itemInfo.itemPrefab + "\" has no LuckyItem");
            return nullptr;
        }
        // Stored only once the LuckyItem component is found, so a failed attempt adds nothing to
        // the pool and leaves the count alone.
        items.emplace_back(item);
    }
    item->Init(itemInfo);
    // Counts outings, not objects: a reused item raises it too, and so uses up part of the cap.
    ++generatedCount;
    const engine::Vector3 at = item->transform()->position();
    engine::Debug::Log(std::string(itemInfo.type == LuckyItemType::LuckyStar ? "Lucky star" : "Lucky-star boost item") +
                       " out at (" + NumberText::Float(at.x) + ", " + NumberText::Float(at.y) + ") on frame " +
                       std::to_string(engine::Time::frameCount) + ", " + std::to_string(generatedCount) +
                       " this scene");
    return item;
}

void LuckyItemController::GetLuckyItemActivating(std::vector<LuckyItem*>& into) const {
    for (const engine::Ref<LuckyItem>& ref : items)
        if (LuckyItem* item = ref.get(); item && item->IsActivating()) into.push_back(item);
}

int LuckyStarItemController::GetActivationChance() const {
    GameController* match = GameController::THIS.get();
    HealthBar* bar = match ? match->healthBar.get() : nullptr;
    // Also keeps the division below from dividing by zero.
    if (!bar || bar->MAX_HEALTH <= 0.0f) return 0;
    const float percent = bar->currentHealth * 100.0f / bar->MAX_HEALTH;
    // The limits are strict. With the defaults, 30 of 50 health is 60 percent, which is not above
    // percentHp1, so the chance is 5; 15 of 50 is 30 percent and gives 10.
    if (percent > static_cast<float>(percentHp1)) return probability_hp1;
    if (percent > static_cast<float>(percentHp2)) return probability_hp2;
    return probability_hp3;
}

}  // namespace game
