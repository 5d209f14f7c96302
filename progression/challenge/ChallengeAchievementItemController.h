#pragma once
// One goal on a node of the road map: the opponent of the goal's song, the goal's title, and
// whether it is passed by playing (collected) or by a rewarded advert (by-passed). A tap opens the
// goal's detail through the node item.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ChallengeAchievement;

class ChallengeAchievementItemController : public engine::ComponentOf<ChallengeAchievementItemController> {
public:
    ENGINE_OPERATIONS;

    // The icon of a goal not yet passed: white at this alpha.
    static constexpr float kUnpassedIconAlpha = 0.3f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::GameObject> byPassIcon;
    engine::Ref<engine::GameObject> collectedIcon;
    std::shared_ptr<ChallengeAchievement> goal;
    std::string challengeId;
    engine::Event<std::shared_ptr<ChallengeAchievement>> OnPlayingChallengeEvent;

    void Show(std::shared_ptr<ChallengeAchievement> shown, const std::string& nodeId);
    void OnClick();
};

}  // namespace game
