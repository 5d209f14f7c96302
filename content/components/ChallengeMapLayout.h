#pragma once
// Lays out the challenge road map's tree of items under the scroll view's content, once per frame:
// each node item's card at its top, what follows it below its bottom connector, and a fork's
// branches side by side. A branch's column is as wide as its share of the columns below it (a
// branch that forks into four takes four times the room of one that does not), so forks below
// forks stay readable. The content takes the height of the whole tree.

#include "engine/Component.h"

namespace engine {
class RectTransform;
}

namespace content {

// Marks a fork holder of the road map.
class ChallengeForkRow : public engine::ComponentOf<ChallengeForkRow> {};

class ChallengeMapLayout : public engine::ComponentOf<ChallengeMapLayout> {
public:
    // The item's height above its card (where a fork's connectors run), the card's widest, its
    // header and goal rows, and the room between a card and what follows it.
    static constexpr float kConnectorBand = 18.0f;
    static constexpr float kMaxCardWidth = 340.0f;
    static constexpr float kCardHeader = 40.0f;
    static constexpr float kGoalRowHeight = 64.0f;
    static constexpr float kGoalSpacing = 8.0f;
    static constexpr float kCardPadding = 14.0f;
    static constexpr float kLevelGap = 56.0f;
    static constexpr float kMargin = 24.0f;

    void LateUpdate() override;
    void Arrange();

private:
    // Width shares: a node takes those of what follows it, a fork the sum of its branches'.
    static int Columns(engine::RectTransform* rect);
    // Places the subtree within `width` and answers its height.
    static float Place(engine::RectTransform* rect, float width);
    static float PlaceItem(engine::RectTransform* item, float width);
    static float PlaceFork(engine::RectTransform* fork, float width);
    static engine::RectTransform* Follower(engine::RectTransform* item);
};

}  // namespace content
