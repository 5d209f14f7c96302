#pragma once
// One node of the road map: its goals, a lock over it while it cannot be played, the connectors to
// its fork neighbours and the one below it towards its successors. The item nests whatever the
// road map places after it, so a branch hangs under its own node.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace game {

class BaseChallenge;
class ChallengeAchievement;
class ChallengeAchievementDetail;

// The place of a node item on its level of the map.
struct ChallengeItemLayout {
    static constexpr const char* alone = "alone";  // the only node of its level
    static constexpr const char* left = "left";  // members of a fork, left to right
    static constexpr const char* center = "center";
    static constexpr const char* right = "right";
    // The layout of member i of a level of n nodes.
    static const char* Of(size_t index, size_t count);
};

class ChallengeItemController : public engine::ComponentOf<ChallengeItemController> {
public:
    ENGINE_OPERATIONS;

    // Alpha of a connector that is not drawn: kept above 0 so the graphic still takes its place.
    static constexpr float kHiddenAlpha = 0.0001f;

    engine::Ref<engine::Image> left;  // towards the fork neighbour on the left
    engine::Ref<engine::Image> right;
    engine::Ref<engine::GameObject> bottom;  // towards the successors
    engine::Ref<engine::Transform> challengeAchievementContainer;  // receives the goal items
    engine::Ref<engine::GameObject> challengeAchievementTemplate;  // a ChallengeAchievementItemController
    engine::Ref<engine::GameObject> lockObject;
    std::shared_ptr<BaseChallenge> challenge;
    engine::Ref<ChallengeAchievementDetail> detail;
    engine::Event<> OnChallengeItemClickedEvent;

    const std::string& Id() const;

    void Show(std::shared_ptr<BaseChallenge> node, const std::string& layout,
              engine::Ref<ChallengeAchievementDetail> panel);
    void OnGoalClicked(const std::shared_ptr<ChallengeAchievement>& goal);
    void OnChallengeItemClickedCallback();

private:
    void ShowGoals();
};

}  // namespace game
