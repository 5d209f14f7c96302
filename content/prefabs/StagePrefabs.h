#pragma once
// The stages of the demo songs, "maps/<song id>": a backdrop, the player's character on the right,
// the opponent on the left and the companion dancing between them, the note look of the default
// skin and the tuning of each difficulty. A song served from an asset pack has its stage at
// "packs/<pack>/<song id>" instead, carrying the pack's charts and tracks. Laid out for the portrait screen with the match's camera
// (3.2 world units either side of the centre at the reference 9:16 screen).

#include <string>

namespace content {

// Where the stage puts things, in its own space (the tap line's height is the match's).
constexpr float kStageFloorY = -2.3f;  // the singers' feet, on the back of the floor behind the tap line
constexpr float kSingerX = 1.6f;
constexpr float kTapLineY = -2.9f;
// The match's camera shows 3.2 / (9 / 16) world units above and below the centre.
constexpr float kReferenceCameraSize = 3.2f / 0.5625f;
constexpr float kReferenceScreenBottom = -kReferenceCameraSize;

// The backdrop picture and the opponent's character of a song's stage; empty for a song without a
// stage of its own.
std::string StageBackdropArt(const std::string& songId);
std::string StageOpponent(const std::string& songId);

void RegisterStagePrefabs();

}  // namespace content
