#pragma once
// One row of the achievement list: title, content, icon, the avatar icon when the achievement has
// one, and either a lock with a progress bar or the collected look. Tapping an uncollected row
// takes the player to where it can be earned.

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/achievements/IAchievement.h"

namespace game {

class AchievementItemController : public engine::ComponentOf<AchievementItemController> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::Text> txtProgressDetail;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> secondaryIcon;
    engine::Ref<engine::Image> progress;  // filled
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> blur;
    engine::Ref<engine::GameObject> progressContainer;
    std::shared_ptr<IAchievement> achievement;

    void Show(std::shared_ptr<IAchievement> shown);
    // For an uncollected achievement: free play searching its song, or the story week it names.
    void OnClick();
};

// The title, content and icons of an achievement on a row or a notification.
void ShowAchievementTexts(IAchievement& achievement, engine::Text* title, engine::Text* content, engine::Image* icon,
                          engine::Image* secondaryIcon);

}  // namespace game
