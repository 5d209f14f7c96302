#pragma once
// Opens the achievement list panel (the component sits on the panel).

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/achievements/AchievementListController.h"

namespace game {

class AchievementCenterController : public engine::ComponentOf<AchievementCenterController> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<AchievementListController> achievementListController;

    void ShowAchievementList();
    void HideAchievementList();
};

}  // namespace game
