#pragma once

namespace content {
// "PebblonGame": the ball-hop match. The game scene (stage, characters, HUD with health bar,
// pause, revive and game over) around a PebblonGameController with a PebblonMusicController as
// its song clock, and the road in front of the stage, seen by a perspective camera of its own:
//
//   "Ball" (Player; child "JumpingPart"; "Ground", the steering ray's plane, rolls along)
//   "LevelGenerator" (the road) with its pools "PlatformPool", "MovingPlatformPool" and
//   "RoadStripPool" (platforms lie at HopModeConfig::laneX across, strips under them)
//   "PebblonGameManager" with "LandingRingPool", and "GameTheme"
//   "RoadCamera" (perspective, CameraFollow on the ball), drawn over the stage's "Main Camera"
//   "StageWindow" (the sprite mask the match's stage sprites show inside) and "CharacterFoot"
//   under the stage root (the height the rating texts are placed from)
//
// Opened on its own it starts "demo-sunrise" on normal in the ball-hop free play.
// "GameChallengePebblon": the same scene with PebblonChallengeGameController, the run's judge and
// the goal's live line, as the other challenge matches.
void RegisterPebblonGameScene();

// Names of the scene's road objects, for tests and scripts that look them up.
struct PebblonScene {
    static constexpr const char* kBall = "Ball";
    static constexpr const char* kGenerator = "LevelGenerator";
    static constexpr const char* kRoadCamera = "RoadCamera";
    static constexpr const char* kManager = "PebblonGameManager";
};
}  // namespace content
