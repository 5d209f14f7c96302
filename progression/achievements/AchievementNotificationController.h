#pragma once
// The panel that pops up the achievements collected by the activity just handled. Each item
// shrinks away after a few seconds; the shrunk items stay until the next non-empty Show.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/achievements/IAchievement.h"

namespace game {

class AchievementNotificationItemController : public engine::ComponentOf<AchievementNotificationItemController> {
public:
    static constexpr float kShrinkDelay = 6.0f;
    static constexpr float kShrinkSeconds = 0.5f;

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> secondaryIcon;
    std::shared_ptr<IAchievement> achievement;

    void Show(std::shared_ptr<IAchievement> shown);
};

class AchievementNotificationController : public engine::ComponentOf<AchievementNotificationController> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::Transform> collectedAchievementContainer;
    engine::Ref<AchievementNotificationItemController> collectedAchievementTemplate;

    // With none, the panel stays as it is.
    void Show(const std::vector<std::shared_ptr<IAchievement>>& achievements);
    void BindToUI(std::shared_ptr<IAchievement> achievement);
    void Hide();
};

}  // namespace game
