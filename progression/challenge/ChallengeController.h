#pragma once
// The road map screen ("Challenge"), and the same view on the challenge result scene: the nodes
// of the road map as a vertical, scrolling tree. A node leading to one other is followed by it
// below; a fork places its branches side by side, each continuing under its own node.
//
// Building first marks which nodes can be played: the start, and every node that some got-over
// node leads to (a node reached from several is playable when any of them is got over). It then
// places an item per node, depth first; a node reached from several branches is placed once per
// branch. The walk remembers the nodes on its way, so data whose nodes lead back to an earlier
// one ends that branch with a warning instead of running forever.
//
// Opening a goal remembers the scroll position; coming back to the screen scrolls there again.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class ScrollRect;
}

namespace game {

class BaseChallenge;
class ChallengeAchievementDetail;
class ChallengeRoadMap;

class ChallengeController : public engine::ComponentOf<ChallengeController, SceneController> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kRoadMapResource = "Challenges/RoadMap";
    static constexpr float kScrollRestoreSeconds = 1.0f;

    std::shared_ptr<ChallengeRoadMap> challengeRoadMap;
    engine::Ref<engine::GameObject> view;  // shown by Show
    engine::Ref<engine::Transform> rootContainer;  // receives the first item
    engine::Ref<engine::GameObject> singleChallengeTemplate;  // a ChallengeItemController
    engine::Ref<engine::GameObject> forkChallengeTemplate;  // lays its children side by side
    engine::Ref<ChallengeAchievementDetail> challengeAchievementDetail;
    engine::Ref<engine::ScrollRect> scrollContainer;
    // The road map screen shows itself when it starts; the result scene's view waits to be shown.
    bool showOnStart = true;
    bool scrollRestored = false;

    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    void BuildRoadMap();
    void RememberMapScroll();
    void RestoreMapScroll();

private:
    // Marks the start and every successor of a got-over node as playable.
    static void MarkPlayable(const std::shared_ptr<BaseChallenge>& start);
    void BuildChallengeMap(engine::Transform* parent, std::vector<std::shared_ptr<BaseChallenge>> level,
                           std::vector<const BaseChallenge*>& path);
    engine::Transform* AddChallengeItem(engine::Transform* parent, const std::shared_ptr<BaseChallenge>& node,
                                        const char* layout);
    // Drops the nodes already on the way to this level, with a warning for each.
    static std::vector<std::shared_ptr<BaseChallenge>> WithoutCycles(std::vector<std::shared_ptr<BaseChallenge>> level,
                                                                     const std::vector<const BaseChallenge*>& path);
};

}  // namespace game
