/*
 * Fills a pop-up panel with one self-shrinking item per achievement handed to it. The panel's Show
 * clears the previous batch, has BindToUI clone the template for each entry and then switches the
 * panel on; each clone starts its own shrink when it is shown. Hide only switches the panel off
 * and leaves the items in the container.
 */
#include "progression/achievements/AchievementNotificationController.h"

#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/World.h"
#include "engine/tween/TransformTweens.h"
#include "progression/CommonUtils.h"
#include "progression/achievements/AchievementItemController.h"
#include "progression/achievements/AchievementListController.h"

namespace game {

void AchievementNotificationItemController::Show(std::shared_ptr<IAchievement> shown) {
    achievement = std::move(shown);
    if (!achievement) return;
    ShowAchievementTexts(*achievement, txtTitle.get(), txtContent.get(), icon.get(), secondaryIcon.get());
    // Starts after 6.0 seconds and ends at 6.5; the scale reaches zero, but the object is neither
    // deactivated nor destroyed here.
    engine::tween::Scale(transform(), 0.0f, kShrinkSeconds).SetDelay(kShrinkDelay);
}

const engine::OperationTable* AchievementNotificationController::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("Hide", &AchievementNotificationController::Hide)});
    return &table;
}

void AchievementNotificationController::Show(const std::vector<std::shared_ptr<IAchievement>>& achievements) {
    engine::Debug::Log("Show achievements: " + std::to_string(achievements.size()));
    if (achievements.empty()) return;
    ClearItems<AchievementNotificationItemController>(collectedAchievementContainer.get());
    for (const auto& achievement : achievements) BindToUI(achievement);
    gameObject()->SetActive(true);
}

void AchievementNotificationController::BindToUI(std::shared_ptr<IAchievement> achievement) {
    AchievementNotificationItemController* item = collectedAchievementTemplate.get();
    engine::Transform* container = collectedAchievementContainer.get();
    if (!item || !container) return;
    auto* copy = engine::Instantiate(item->gameObject())->GetComponent<AchievementNotificationItemController>();
    // The clone of an inactive template would otherwise stay invisible.
    copy->gameObject()->SetActive(true);
    CommonUtils::AttachTo(copy->transform(), container);
    copy->Show(std::move(achievement));
}

void AchievementNotificationController::Hide() { gameObject()->SetActive(false); }

}  // namespace game
