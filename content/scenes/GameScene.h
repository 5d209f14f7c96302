#pragma once

#include "content/prefabs/StagePrefabs.h"

namespace engine {
class GameObject;
}
namespace game {
class GameController;
}

namespace content {

// "Game": the scene of a song. The match controller with its scene references: the stage root,
// the scrolling note container, the four lane anchors above the screen, the trigger lines, the
// camera, the song clock and its audio player, the plain note templates and the default tap area
// and hit effect, the rating-text template, the HUD layer (health bar, time bar, score line,
// countdown, pause, revive, game-over and end panels) and the pre-game-over lead-in.
//
// "PlaySong": starts the demo song "demo-sunrise" on normal in free play and opens "Game"; a
// headless run of it plays the song's notes from spawn to the tap line.
void RegisterGameScene();

// Builds the game scene around the match controller that `addMatch` puts on the scene's
// "GameController" object (a mode's own controller), and answers it.
using MatchFactory = game::GameController* (*)(engine::GameObject* root);
game::GameController* BuildMatchScene(MatchFactory addMatch);

// Where the scene puts things, in world units.
constexpr float kLaneRunDistance = 10.0f;                      // from a lane anchor down to the tap line
constexpr float kLaneAnchorY = kTapLineY + kLaneRunDistance;  // above the screen
constexpr float kBottomTriggerY = -6.2f;       // below the screen's bottom edge
constexpr float kTopTriggerY = 6.2f;           // above its top edge

}  // namespace content
