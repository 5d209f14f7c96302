/*
 * Rebuilds the positions and sizes of the whole tree from its current children, so goals or nodes
 * that are shown or hidden are picked up on the next pass. Arrange stacks the top-level parts;
 * Place then walks down through PlaceItem and PlaceFork, which call it again for what hangs below
 * them. Widths are handed down, shared out by Columns, and heights come back up as return values,
 * from which the content's scroll height is set.
 */
#include "content/components/ChallengeMapLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/challenge/ChallengeAchievementItemController.h"
#include "progression/challenge/ChallengeItemController.h"

namespace content {

using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr float kCardInset = 8.0f;  // the goal rows' margin inside the card
constexpr float kNarrowCard = 200.0f;  // below this width a goal's title is set smaller

// Null gives false, so the result of a failed AsRect cast can be passed straight in.
bool IsItem(const RectTransform* rect) {
    return rect && rect->gameObject()->GetComponent<game::ChallengeItemController>() != nullptr;
}

bool IsFork(const RectTransform* rect) {
    return rect && rect->gameObject()->GetComponent<ChallengeForkRow>() != nullptr;
}

bool IsTreePart(const RectTransform* rect) { return IsItem(rect) || IsFork(rect); }

RectTransform* AsRect(engine::Transform* t) { return dynamic_cast<RectTransform*>(t); }

// Anchor and pivot are both the top centre, so x is the offset of the rectangle's middle from its
// parent's middle, and a negative y moves it down.
void PlaceAtTop(RectTransform* rect, Vector2 at) {
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition(at);
}

// The card sits under the connector band; its goal rows take its width.
void SizeCard(game::ChallengeItemController& item, float width, float height) {
    engine::Transform* goals = item.challengeAchievementContainer.get();
    auto* card = goals && goals->parent() ? dynamic_cast<RectTransform*>(goals->parent()) : nullptr;
    if (!card) return;
    PlaceAtTop(card, {0.0f, -ChallengeMapLayout::kConnectorBand});
    card->SetSizeDelta({width, height});
    for (engine::Transform* child : goals->children()) {
        auto* row = dynamic_cast<RectTransform*>(child);
        auto* goal = child->gameObject()->GetComponent<game::ChallengeAchievementItemController>();
        if (!row || !goal) continue;
        row->SetSizeDelta({width - 2 * kCardInset, row->sizeDelta().y});
        // A narrow column's titles take a smaller letter, so more of them shows.
        if (engine::Text* title = goal->txtTitle.get()) title->fontSize = width < kNarrowCard ? 15 : 20;
    }
}

// Hidden goal rows are left out, so they take no room in the card.
int GoalRows(game::ChallengeItemController& item) {
    engine::Transform* container = item.challengeAchievementContainer.get();
    if (!container) return 0;
    int rows = 0;
    for (engine::Transform* child : container->children())
        if (child->gameObject()->activeSelf() &&
            child->gameObject()->GetComponent<game::ChallengeAchievementItemController>())
            ++rows;
    return rows;
}

}  // namespace

void ChallengeMapLayout::LateUpdate() { Arrange(); }

void ChallengeMapLayout::Arrange() {
    auto* content = gameObject()->transformAs<RectTransform>();
    if (!content) return;
    const float width = content->size().x - 2 * kMargin;
    float height = 0.0f;
    for (engine::Transform* child : content->children()) {
        RectTransform* rect = AsRect(child);
        if (!IsTreePart(rect) || !child->gameObject()->activeSelf()) continue;
        // Top-level parts go one under the other: height is the sum of the subtrees placed so far.
        PlaceAtTop(rect, {0.0f, -kMargin - height});
        height += Place(rect, width);
    }
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height + 2 * kMargin);
}

// The first active item or fork among the children is the one that follows; the item's card and
// other children are passed over.
RectTransform* ChallengeMapLayout::Follower(RectTransform* item) {
    for (engine::Transform* child : item->children()) {
        RectTransform* rect = AsRect(child);
        if (IsTreePart(rect) && child->gameObject()->activeSelf()) return rect;
    }
    return nullptr;
}

int ChallengeMapLayout::Columns(RectTransform* rect) {
    if (IsItem(rect)) {
        RectTransform* next = Follower(rect);
        return next ? Columns(next) : 1;
    }
    int columns = 0;
    for (engine::Transform* child : rect->children())
        if (RectTransform* branch = AsRect(child); IsItem(branch)) columns += Columns(branch);
    // At least 1, so an empty fork still has a width share and PlaceFork does not divide by zero.
    return std::max(1, columns);
}

float ChallengeMapLayout::Place(RectTransform* rect, float width) {
    return IsItem(rect) ? PlaceItem(rect, width) : PlaceFork(rect, width);
}

float ChallengeMapLayout::PlaceItem(RectTransform* item, float width) {
    auto* node = item->gameObject()->GetComponent<game::ChallengeItemController>();
    const int rows = GoalRows(*node);
    // Three goals give 40 + 3 * 64 + 2 * 8 + 14 = 262, and 280 with the connector band; no goals
    // give 54 and 72. The max keeps the spacing from going negative without rows.
    const float card = kCardHeader + rows * kGoalRowHeight + std::max(0, rows - 1) * kGoalSpacing + kCardPadding;
    const float own = kConnectorBand + card;
    // The item's own size covers band and card; what follows is its child but hangs below that
    // rectangle, and counts in the returned height instead.
    item->SetSizeDelta({width, own});
    SizeCard(*node, std::min(width - 12.0f, kMaxCardWidth), card);
    RectTransform* next = Follower(item);
    if (!next) return own;
    PlaceAtTop(next, {0.0f, -(own + kLevelGap)});
    return own + kLevelGap + Place(next, width);
}

float ChallengeMapLayout::PlaceFork(RectTransform* fork, float width) {
    const float total = static_cast<float>(Columns(fork));
    // Starts at the fork's left edge, measured from its middle. At width 500, branches of 4 and 1
    // columns get 400 and 100, with their middles at -50 and 200.
    float x = -width / 2.0f;
    float height = 0.0f;
    for (engine::Transform* child : fork->children()) {
        RectTransform* branch = AsRect(child);
        if (!IsItem(branch) || !child->gameObject()->activeSelf()) continue;
        const float share = width * static_cast<float>(Columns(branch)) / total;
        PlaceAtTop(branch, {x + share / 2.0f, 0.0f});
        // Branches stand side by side, so the tallest one sets the fork's height.
        height = std::max(height, Place(branch, share));
        x += share;
    }
    fork->SetSizeDelta({width, height});
    return height;
}

}  // namespace content
