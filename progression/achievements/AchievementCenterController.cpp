/*
 * Turns the panel it sits on on and off, calling the list's Show before the panel appears, and
 * offers both moves as named operations.
 */
#include "progression/achievements/AchievementCenterController.h"

#include "core/AnalyticsEventLoggers.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"

namespace game {

const engine::OperationTable* AchievementCenterController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("ShowAchievementList", &AchievementCenterController::ShowAchievementList),
                              engine::Op("HideAchievementList", &AchievementCenterController::HideAchievementList)});
    return &table;
}

// The click is logged on every call, even when no list is set or the panel is already open.
void AchievementCenterController::ShowAchievementList() {
    if (AchievementListController* list = achievementListController.get()) list->Show();
    gameObject()->SetActive(true);
    AnalyticsEventLoggers::instance.NavigationMenuEventLogger().Click("Achievement");
}

void AchievementCenterController::HideAchievementList() { gameObject()->SetActive(false); }

}  // namespace game
