#pragma once

#include "content/prefabs/HudPrefabs.h"
#include "core/GameMode.h"
#include "content/prefabs/StagePrefabs.h"

namespace engine {
class GameObject;
}
namespace game {
class GameController;
class MusicController;
enum class GameMode;
}

namespace content {

// "Game": the scene of a song. The match controller with its scene references: the stage root,
// the scrolling note container, the four lane anchors above the screen, the trigger lines, the
// camera, the song clock and its audio player, the plain note templates and the default tap area
// and hit effect, the rating-text template, the HUD layer (health bar, time bar, score line,
// countdown, pause, revive, game-over and end panels) and the pre-game-over lead-in.
//
// "GameDownToUp": the same with the note-up match; notes rise from anchors below the screen to
// the upper line and leave above the screen. "GameTwoJondal": the two-player match, with a second
// note container, lane anchors and exit line for the rising stream, a mask over the upper half
// and the HUD with the split health bar.
//
// "PlaySong": starts the demo song "demo-sunrise" on normal in free play and opens "Game"; a
// headless run of it plays the song's notes from spawn to the tap line.
void RegisterGameScene();

// Where the scene puts things, in world units.
constexpr float kLaneRunDistance = 10.0f;                      // from a lane anchor down to the tap line
constexpr float kLaneAnchorY = kTapLineY + kLaneRunDistance;  // above the screen
constexpr float kBottomTriggerY = -6.2f;       // below the screen's bottom edge
constexpr float kTopTriggerY = 6.2f;           // above its top edge
constexpr float kUpperTapLineY = 3.8f;         // the note-up scene's line (the configured default)
// The two-player scene: each line sits this far from the middle (the configured default), and a
// note runs from a little beyond the middle to its line.
constexpr float kTwoPlayerTapLineY = 4.2f;
constexpr float kTwoPlayerRunDistance = 6.0f;

// Puts a mode's own song clock on the scene's "MusicController" object (none: the plain clock).
using ClockFactory = game::MusicController* (*)(engine::GameObject* clockObject);

// Where a match scene puts its note field; the mode scenes move the anchors and exit lines, the
// two-player scene takes its own HUD (none: the plain HUD), and the ball-hop scene its own clock.
struct MatchLayout {
    float laneAnchorY = kLaneAnchorY;
    float bottomY = kBottomTriggerY;
    float topY = kTopTriggerY;
    const char* hud = nullptr;
    ClockFactory addClock = nullptr;
};

// Builds the game scene around the match controller that `addMatch` puts on the scene's
// "GameController" object (a mode's own controller), and answers it.
using MatchFactory = game::GameController* (*)(engine::GameObject* root);
game::GameController* BuildMatchScene(MatchFactory addMatch, const MatchLayout& layout = {});
// The note-up scene's layout: notes rise from anchors below the screen and leave above it.
MatchLayout NoteUpLayout();
// A mode's match scene opened on its own (a development run with --scene) has no play state: this
// makes one over the catalogue that starts the demo song "demo-sunrise" on normal in `mode` before
// the match starts. Nothing when a play state exists.
void EnsurePlayState(game::GameMode mode);

}  // namespace content
