/*
 * Builds the road map as a tree of items under rootContainer and carries the scroll position
 * between visits. Show activates the view and rebuilds: old items are destroyed, playable nodes
 * are marked, and then the walk places the items. A click on an item stores the scroll position in
 * a static of BaseChallenge, which outlives this controller, and the first Update of a later one
 * scrolls back to it.
 */
#include "progression/challenge/ChallengeController.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "core/NumberText.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "menus/SceneLoading.h"
#include "progression/CommonUtils.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievementDetail.h"
#include "progression/challenge/ChallengeItemController.h"
#include "progression/challenge/ChallengeRoadMap.h"

namespace game {

const engine::OperationTable* ChallengeController::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("Show", &ChallengeController::Show),
                                               engine::Op("Hide", &ChallengeController::Hide)});
    return &table;
}

void ChallengeController::Start() {
    Super::Start();
    if (showOnStart) Show();
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
}

// Restores on the first update only. Later updates return at once, so the player's own scrolling
// is not overridden.
void ChallengeController::Update() {
    if (scrollRestored) return;
    scrollRestored = true;
    RestoreMapScroll();
}

void ChallengeController::Show() {
    if (engine::GameObject* shown = view.get()) shown->SetActive(true);
    BuildRoadMap();
}

void ChallengeController::Hide() { LoadScene(SCENE_MODE_SELECT); }

void ChallengeController::BuildRoadMap() {
    engine::Transform* root = rootContainer.get();
    if (!root) return;
    // Clearing first lets Show be called again without a second map being added below the first.
    CommonUtils::DestroyChildren(root->gameObject());
    const std::shared_ptr<BaseChallenge> start = challengeRoadMap ? challengeRoadMap->StartChallenge() : nullptr;
    if (!start) {
        engine::Debug::LogError("Challenge road map: there is no start node; the map stays empty");
        return;
    }
    MarkPlayable(start);
    std::vector<const BaseChallenge*> path;
    BuildChallengeMap(root, {start}, path);
}

// Collects every node reachable from the start, then sets CanPlay afresh on all of them. Example:
// A is got over and leads to B and C, and B, not got over, leads to D. A, B and C become playable
// and D does not.
void ChallengeController::MarkPlayable(const std::shared_ptr<BaseChallenge>& start) {
    std::vector<std::shared_ptr<BaseChallenge>> reached{start};
    std::unordered_set<const BaseChallenge*> visited{start.get()};
    // Walks by index because push_back grows the vector during the loop, which could invalidate
    // iterators. The visited set lets each node in once, so the loop ends even when the data has a
    // cycle.
    for (size_t i = 0; i < reached.size(); ++i)
        for (std::shared_ptr<BaseChallenge>& next : reached[i]->NextChallenges())
            if (visited.insert(next.get()).second) reached.push_back(std::move(next));
    // All marks are cleared before any is set. Clearing and setting in one pass could wipe a mark
    // that an earlier node had just given to its successor.
    for (const std::shared_ptr<BaseChallenge>& node : reached) node->CanPlay = false;
    start->CanPlay = true;
    for (const std::shared_ptr<BaseChallenge>& node : reached) {
        if (!node->IsGotOver()) continue;
        for (const std::shared_ptr<BaseChallenge>& next : node->NextChallenges()) next->CanPlay = true;
    }
}

std::vector<std::shared_ptr<BaseChallenge>> ChallengeController::WithoutCycles(
    std::vector<std::shared_ptr<BaseChallenge>> level, const std::vector<const BaseChallenge*>& path) {
    std::erase_if(level, [&path](const std::shared_ptr<BaseChallenge>& node) {
        // Nodes are compared by address. A match also proves that path is not empty, so
        // path.back() below is valid.
        if (std::find(path.begin(), path.end(), node.get()) == path.end()) return false;
        engine::Debug::LogWarning("Challenge road map: " + path.back()->id + " leads back to " + node->id +
                                  ", which is already on its way; that branch ends there");
        return true;
    });
    return level;
}

// The path holds the nodes from the start down to this level and is back at its entry length on
// return. Example: A forks to B and C, and both lead to D. A is placed alone, B and C share a
// fork, and D is placed under each, because B's branch has left the path before C's is walked.
void ChallengeController::BuildChallengeMap(engine::Transform* parent,
                                            std::vector<std::shared_ptr<BaseChallenge>> level,
                                            std::vector<const BaseChallenge*>& path) {
    const size_t pathAtEntry = path.size();
    // A chain is followed in place; a fork builds each branch in turn below its own node.
    while (true) {
        // Filtered before the size is tested, so a fork with one branch left after the filter is
        // laid out as a plain chain.
        level = WithoutCycles(std::move(level), path);
        if (level.empty()) break;
        engine::Debug::Log("BuildChallengeMap: " + level.front()->id);
        if (level.size() == 1) {
            parent = AddChallengeItem(parent, level.front(), ChallengeItemLayout::alone);
            path.push_back(level.front().get());
            level = level.front()->NextChallenges();
            continue;
        }
        engine::GameObject* forkTemplate = forkChallengeTemplate.get();
        engine::GameObject* fork =
            forkTemplate ? engine::Instantiate(forkTemplate) : engine::GameObject::Create("Fork");
        CommonUtils::AttachTo(fork->transform(), parent);
        for (size_t i = 0; i < level.size(); ++i) {
            engine::Transform* item =
                AddChallengeItem(fork->transform(), level[i], ChallengeItemLayout::Of(i, level.size()));
            path.push_back(level[i].get());
            // The call leaves path as it found it, so the pop_back after it removes exactly this
            // branch's node and the next sibling starts from the same way.
            BuildChallengeMap(item, level[i]->NextChallenges(), path);
            path.pop_back();
        }
        break;
    }
    path.resize(pathAtEntry);
}

engine::Transform* ChallengeController::AddChallengeItem(engine::Transform* parent,
                                                         const std::shared_ptr<BaseChallenge>& node,
                                                         const char* layout) {
    engine::GameObject* itemTemplate = singleChallengeTemplate.get();
    engine::GameObject* copy = itemTemplate ? engine::Instantiate(itemTemplate) : engine::GameObject::Create("Item");
    CommonUtils::AttachTo(copy->transform(), parent);
    ChallengeItemController* item = copy->GetComponent<ChallengeItemController>();
    if (!item) item = copy->AddComponent<ChallengeItemController>();
    item->Show(node, layout, challengeAchievementDetail);
    // The listener holds a Ref and checks it, instead of capturing this, because the item's event
    // may fire when the controller is gone.
    engine::Ref<ChallengeController> self(this);
    item->OnChallengeItemClickedEvent.AddListener([self] {
        if (ChallengeController* map = self.get()) map->RememberMapScroll();
    });
    return copy->transform();
}

void ChallengeController::RememberMapScroll() {
    engine::ScrollRect* scroll = scrollContainer.get();
    if (!scroll) return;
    engine::Scrollbar* bar = scroll->verticalScrollbar.get();
    BaseChallenge::VerticalMapScrollValue = bar ? bar->value() : scroll->verticalNormalizedPosition();
    engine::Debug::Log("BaseChallenge.VerticalMapScrollValue: " +
                       NumberText::Float(BaseChallenge::VerticalMapScrollValue));
}

void ChallengeController::RestoreMapScroll() {
    engine::ScrollRect* scroll = scrollContainer.get();
    // With no PlayingChallenge there is no opened goal to come back to, so the map keeps its
    // initial position.
    if (!scroll || !BaseChallenge::PlayingChallenge) return;
    engine::tween::VerticalNormalizedPos(scroll, BaseChallenge::VerticalMapScrollValue, kScrollRestoreSeconds);
}

}  // namespace game
