#pragma once

namespace content {
// "Prefabs/Guns/gun-1", "gun-2", "gun-3": the shooting mode's guns. Each is a gun (GunController)
// with its model (picture "UI/guns/<id>", a muzzle flash at the barrel's end and the shot sound
// "Audio/gunShot") and its sight (picture "UI/guns/sight"), the gun's id its file name.
// "Configs/GunsConfig": the list of the three, in the chooser's order.
void RegisterGunPrefabs();

class GunPrefabs {
public:
    static constexpr const char* kFolder = "Prefabs/Guns/";
    static constexpr const char* kGunIds[] = {"gun-1", "gun-2", "gun-3"};
};
}  // namespace content
