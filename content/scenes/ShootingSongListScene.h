#pragma once

namespace content {
// "LevelSelectShottingGame": the shooting mode's song list, the free-play list with the shooting
// rows (unlocks and best scores under "shotting-" + song id), and a GUNS button that opens the gun
// chooser: the gun models one at a time in the middle of the screen, with previous, next, a
// rewarded-advert choice of the shown gun and a close button.
void RegisterShootingSongListScene();
}  // namespace content
