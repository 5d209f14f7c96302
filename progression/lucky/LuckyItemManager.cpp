/*
 * Answers the match's questions by walking the items of all controllers afresh on each call. No
 * total or shield is cached here, so an item whose time runs out stops counting at the next
 * question. Requests to bring an item out go to the first controller of the wanted kind.
 */
#include "progression/lucky/LuckyItemManager.h"

#include "progression/lucky/LuckyItem.h"
#include "progression/lucky/LuckyItemController.h"

namespace game {

void LuckyItemManager::Awake() { ins = this; }

// Skips controllers and items whose reference is empty. The callback must not bring items out:
// GenerateItem may grow the list being walked and invalidate the loop.
template <class Fn>
void LuckyItemManager::ForEachItem(Fn&& fn) const {
    for (const engine::Ref<LuckyItemController>& controller : luckyItemsController)
        if (LuckyItemController* c = controller.get())
            for (const engine::Ref<LuckyItem>& ref : c->items)
                if (LuckyItem* item = ref.get()) fn(*item);
}

LuckyItemController* LuckyItemManager::GetListLuckyItemsByType(LuckyItemType type) const {
    for (const engine::Ref<LuckyItemController>& controller : luckyItemsController)
        if (LuckyItemController* c = controller.get(); c && c->ItemType() == type) return c;
    return nullptr;
}

void LuckyItemManager::GenerateLuckyItem(LuckyItemType type) {
    LuckyItemController* controller = GetListLuckyItemsByType(type);
    // The check makes a random draw, so it is asked once per request; asking again could give
    // another answer.
    if (controller && controller->CanGenerateItem()) controller->GenerateItem();
}

float LuckyItemManager::GetScoreBoost() const {
    float boost = 1.0f;
    ForEachItem([&](const LuckyItem& item) {
        // Rates add up rather than multiply: two active items with 0.5 and 0.25 give 1.75.
        if (item.IsActivating()) boost += item.ScoreBoostRate();
    });
    return boost;
}

bool LuckyItemManager::IsNotLoseHpWhenTouchWrong() const {
    bool shielded = false;
    // One active item with the flag is enough, whatever its kind.
    ForEachItem([&](const LuckyItem& item) { shielded = shielded || (item.IsActivating() && item.IsNotLoseHpWhenTouchWrong()); });
    return shielded;
}

bool LuckyItemManager::IsNotLoseHpWhenMissNote() const {
    bool shielded = false;
    ForEachItem([&](const LuckyItem& item) { shielded = shielded || (item.IsActivating() && item.IsNoteLoseHpWhenMissNote()); });
    return shielded;
}

bool LuckyItemManager::HandleTouch(engine::Vector3 position, bool isNoteDownToUp) {
    // The first in the order wins; no list is built, so a tap allocates nothing.
    LuckyItem* best = nullptr;
    float bestY = 0.0f;
    ForEachItem([&](LuckyItem& item) {
        if (!item.started || item.IsActivating() || !item.IsTouched(position.x, position.y)) return;
        const float y = item.transform()->position().y;
        // Suppose a tap hits items at heights -3 and 1: the one at -3 wins normally, the one at 1
        // when notes rise. Equal heights keep the item found first.
        if (!best || (isNoteDownToUp ? y > bestY : y < bestY)) {
            best = &item;
            bestY = y;
        }
    });
    if (!best) return false;
    // Activated after the walk, when the choice is final, so overlapping items are not all used up
    // by one tap.
    best->OnActivate();
    return true;
}

}  // namespace game
