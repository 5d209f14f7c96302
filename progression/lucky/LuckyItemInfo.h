#pragma once
// What one kind of lucky item does: how many may come out per scene, how likely a request makes
// one, how long an activated one lasts (real seconds, so pauses and slow motion do not stretch
// it), what it adds to the score factor and which health losses it holds back. The records are
// content ("LuckyItems" in the resources); a run may put its own in the data folder.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

enum class LuckyItemType { LuckyStar = 0, LuckyStarItemBoost = 1 };

struct LuckyItemInfo {
    LuckyItemType type = LuckyItemType::LuckyStar;
    int numberItemMax = -1;        // items per scene; -1: no limit
    int probabilityActive = 100;   // percent per request (the lucky star works its own out)
    float timeActivating = 10.0f;  // real seconds an activated item stays active
    engine::Ref<engine::GameObject> itemTemplate;
    std::string itemPrefab;  // prefab path used when no template is set
    float scoreBoostRate = 0.0f;  // added to the score factor while active
    bool isNotLoseHpWhenTouchWrong = false;
    bool isNotLoseHPWhenMissNote = false;
};

}  // namespace game
