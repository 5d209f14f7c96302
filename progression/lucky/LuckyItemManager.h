#pragma once
// The lucky items of a game scene, one controller per kind. The match asks it for the score
// factor and the two shields, hands it the taps that hit no note, and tells it when a health loss
// or the lucky-star boost should bring an item out. None of its answers allocate, so a live star
// keeps steady play free of heap use.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "progression/lucky/LuckyItemInfo.h"

namespace game {

class LuckyItem;
class LuckyItemController;

class LuckyItemManager : public engine::ComponentOf<LuckyItemManager> {
public:
    static inline engine::Ref<LuckyItemManager> ins;

    std::vector<engine::Ref<LuckyItemController>> luckyItemsController;

    void Awake() override;

    LuckyItemController* GetListLuckyItemsByType(LuckyItemType type) const;
    // Brings an item of that kind out when its controller allows one now.
    void GenerateLuckyItem(LuckyItemType type);
    // 1 plus the rates of every active item.
    float GetScoreBoost() const;
    bool IsNotLoseHpWhenTouchWrong() const;
    bool IsNotLoseHpWhenMissNote() const;
    // Activates the lowest item out under the point (the highest when notes rise); one per tap.
    bool HandleTouch(engine::Vector3 position, bool isNoteDownToUp);

private:
    template <class Fn>
    void ForEachItem(Fn&& fn) const;
};

}  // namespace game
