/*
 * Draws one road-map node from a BaseChallenge. Show stores the node and the detail panel, sets
 * the connectors from the layout, then the lock and the lower link from the node's state, and last
 * builds an item for each goal. A click on a goal comes back through the item's event to
 * OnGoalClicked, which announces the click before it opens the detail panel.
 */
#include "progression/challenge/ChallengeItemController.h"

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "progression/CommonUtils.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievementDetail.h"
#include "progression/challenge/ChallengeAchievementItemController.h"

namespace game {

namespace {

void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color;
    c.a = alpha;
    image->color = c;
}

}  // namespace

// A level of 3 gives left, center, right for 0, 1, 2; a level of 2 has no center, and a count of 0
// or 1 gives alone whatever the index.
const char* ChallengeItemLayout::Of(size_t index, size_t count) {
    if (count <= 1) return alone;
    if (index == 0) return left;
    if (index + 1 == count) return right;
    return center;
}

const engine::OperationTable* ChallengeItemController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("OnChallengeItemClickedCallback", &ChallengeItemController::OnChallengeItemClickedCallback)});
    return &table;
}

const std::string& ChallengeItemController::Id() const {
    // Id returns a reference, so the empty id of an item without a challenge needs storage that
    // outlives the call.
    static const std::string none;
    return challenge ? challenge->id : none;
}

void ChallengeItemController::Show(std::shared_ptr<BaseChallenge> node, const std::string& layout,
                                   engine::Ref<ChallengeAchievementDetail> panel) {
    challenge = std::move(node);
    detail = std::move(panel);
    // A connector runs towards each neighbour the member has on its level.
    const bool toLeft = layout == ChallengeItemLayout::center || layout == ChallengeItemLayout::right;
    const bool toRight = layout == ChallengeItemLayout::center || layout == ChallengeItemLayout::left;
    SetAlpha(left.get(), toLeft ? 1.0f : kHiddenAlpha);
    SetAlpha(right.get(), toRight ? 1.0f : kHiddenAlpha);
    // Without a node the connectors are already set, while lock, lower link and goals stay as they
    // were.
    if (!challenge) return;
    if (engine::GameObject* lock = lockObject.get()) lock->SetActive(challenge->Locked());
    if (engine::GameObject* below = bottom.get()) below->SetActive(challenge->HasNextChallenge());
    ShowGoals();
}

void ChallengeItemController::ShowGoals() {
    engine::Transform* container = challengeAchievementContainer.get();
    engine::GameObject* goalTemplate = challengeAchievementTemplate.get();
    if (!container || !goalTemplate) return;
    CommonUtils::DestroyChildren<ChallengeAchievementItemController>(container->gameObject());
    int index = 0;
    for (const std::shared_ptr<ChallengeAchievement>& goal : challenge->ChallengeAchievements()) {
        if (!goal) continue;
        engine::GameObject* copy = engine::Instantiate(goalTemplate);
        auto* item = copy->GetComponent<ChallengeAchievementItemController>();
        CommonUtils::AttachTo(copy->transform(), container);
        // The increment comes first, so the first goal takes sibling index 1; null goals use up no
        // index.
        copy->transform()->SetSiblingIndex(++index);
        if (!item) continue;
        item->Show(goal, challenge->id);
        // The listener holds a Ref and asks it again at click time, so a click does nothing when
        // it yields no controller.
        engine::Ref<ChallengeItemController> self(this);
        item->OnPlayingChallengeEvent.AddListener([self](std::shared_ptr<ChallengeAchievement> picked) {
            if (ChallengeItemController* node = self.get()) node->OnGoalClicked(picked);
        });
    }
}

void ChallengeItemController::OnGoalClicked(const std::shared_ptr<ChallengeAchievement>& goal) {
    OnChallengeItemClickedEvent.Invoke();
    if (ChallengeAchievementDetail* panel = detail.get()) panel->Show(challenge, goal);
}

void ChallengeItemController::OnChallengeItemClickedCallback() { OnChallengeItemClickedEvent.Invoke(); }

}  // namespace game
