#pragma once

namespace content {
// "LevelSelectShottingGame": the shooting mode's song list, the free-play list with the shooting
// rows (unlocks and best scores under "shotting-" + song id), and a GUNS button that opens the gun
// chooser: the gun models one at a time in the middle of the screen, with previous, next, a
// rewarded-advert choice of the shown gun and a close button. Under it a WEAPONS button opens the
// weapon shop: a row of weapon cells (lock, selection and in-use badges), the use, advert and
// coin buttons of the weapon in use and a close button. The shop keeps its own choice, which no
// match reads.
void RegisterShootingSongListScene();
inline constexpr const char* kWeaponShop = "WeaponShop";
inline constexpr const char* kWeaponsButton = "Weapons";
}  // namespace content
