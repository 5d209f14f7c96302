#pragma once

namespace content {
// "ShottingGame": the game scene with the shooting match. The gun is placed under the scene's
// gun container once the level has loaded, its sight on the tap line.
void RegisterShootingGameScene();
}  // namespace content
