/*
 * Shows one item per listed achievement by cloning a template under a container. Show clears the
 * items of the last call, then has BindToUI clone, fill and attach each new one.
 */
#include "progression/achievements/AchievementListController.h"

#include "engine/Operations.h"
#include "engine/World.h"
#include "progression/CommonUtils.h"

namespace game {

const engine::OperationTable* AchievementListController::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("Show", &AchievementListController::Show)});
    return &table;
}

void AchievementListController::Show() {
    engine::Transform* container = achievementContainer.get();
    ClearItems<AchievementItemController>(container);
    if (!achievementCollection || !container) return;
    int collectedPlace = 0;
    for (auto& achievement : achievementCollection->AllAchievements()) {
        if (!achievement->Show()) continue;
        const bool collected = achievement->Collected();
        AchievementItemController* item = BindToUI(achievement);
        // Only collected items are moved, each to the next place at the front: with A open and B
        // and C collected, B goes to 0 and C to 1, giving B, C, A. A missing template yields no
        // item and uses up no place.
        if (item && collected) item->transform()->SetSiblingIndex(collectedPlace++);
    }
}

AchievementItemController* AchievementListController::BindToUI(std::shared_ptr<IAchievement> achievement) {
    AchievementItemController* item = achievementItemTemplate.get();
    if (!item) return nullptr;
    auto* copy = engine::Instantiate(item->gameObject())->GetComponent<AchievementItemController>();
    copy->Show(std::move(achievement));
    CommonUtils::AttachTo(copy->transform(), achievementContainer.get());
    return copy;
}

}  // namespace game
