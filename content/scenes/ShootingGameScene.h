#pragma once

namespace content {
// "ShottingGame": the game scene with the shooting match. The gun is placed under the scene's
// gun container once the level has loaded, its sight on the tap line.
// "GameChallengeShooting": the same scene with the shooting challenge match and the judge of the
// playing goal.
void RegisterShootingGameScene();
}  // namespace content
