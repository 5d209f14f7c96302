#pragma once
// The challenge road map's pieces and its view.
//
// "Challenge/Item": one node (ChallengeItemController): the fork connectors along its top, its
// card with a header and the goal rows, the lock over the card and the connector below it.
// "Challenge/Fork": a fork holder (its branches side by side). "Challenge/Goal": one goal row
// (ChallengeAchievementItemController): the song's opponent, the title, the passed and by-passed
// badges.
//
// BuildRoadMapView places the whole view on a canvas for a ChallengeController: the title bar with
// the way back, the scroll view whose content lays the tree out, and the goal detail panel with
// its mode tabs and Play.

namespace engine {
class Transform;
}
namespace game {
class ChallengeController;
}

namespace content {

class ChallengePrefabs {
public:
    static constexpr const char* kItem = "Challenge/Item";
    static constexpr const char* kFork = "Challenge/Fork";
    static constexpr const char* kGoal = "Challenge/Goal";
    // Object names a test or a touch script aims at.
    static constexpr const char* kGoalButton = "Goal";
    static constexpr const char* kPlayButton = "Play";
    static constexpr const char* kBackButton = "Back";
};

void RegisterChallengePrefabs();
void BuildRoadMapView(engine::Transform* canvas, game::ChallengeController& controller);

}  // namespace content
