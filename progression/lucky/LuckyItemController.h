#pragma once
// The lucky items of one kind in a game scene: it decides whether a request makes an item (the
// scene's cap, then a percent chance), makes or reuses it under itself, and lists its items.
// LuckyStarItemController works the lucky star's chance out from the player's health: the lower
// the health, the likelier a star.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/lucky/LuckyItem.h"
#include "progression/lucky/LuckyItemInfo.h"

namespace game {

class LuckyItemController : public engine::ComponentOf<LuckyItemController> {
public:
    LuckyItemInfo itemInfo;
    std::vector<engine::Ref<LuckyItem>> items;  // every item it made, in order
    int generatedCount = 0;  // items generated in this scene; it only grows

    LuckyItemType ItemType() const { return itemInfo.type; }
    const std::vector<engine::Ref<LuckyItem>>& AllLuckyItems() const { return items; }

    // Percent chance of a request.
    virtual int GetActivationChance() const { return itemInfo.probabilityActive; }
    // False once the scene's cap is reached; otherwise a draw in [0, 100) below the chance.
    bool CanGenerateItem();
    // Out comes the first free item, or a new one from the template (none without one).
    LuckyItem* GenerateItem();
    // The first item neither out nor active, or none.
    LuckyItem* GetItemAvaiable() const;
    // Appends the active items to `into` (kept by the caller, so asking allocates nothing).
    void GetLuckyItemActivating(std::vector<LuckyItem*>& into) const;
};

class LuckyStarItemController : public engine::ComponentOf<LuckyStarItemController, LuckyItemController> {
public:
    int percentHp1 = 60;  // health percent above which a star is least likely
    int percentHp2 = 30;  // above this (and up to percentHp1) it is middling
    int probability_hp1 = 2;
    int probability_hp2 = 5;
    int probability_hp3 = 10;

    // 0 without a match or health bar.
    int GetActivationChance() const override;
};

}  // namespace game
