#pragma once
// The weapon shop: a horizontal list of weapon cells with a preview. Weapons are unlocked by a
// rewarded advert (coins have no balance in this game) and one is in use; both are its own
// preferences ("UnlockWeapon" + id, 1 = unlocked; "InUseWeapon", missing = the first cell's).
// No other part of the game reads its choice.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class WeaponSelectCell;

class WeaponSelect : public engine::ComponentOf<WeaponSelect> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kUnlockKey = "UnlockWeapon";
    static constexpr const char* kInUseKey = "InUseWeapon";
    static constexpr const char* kNoAdsToast = "No ads or internet avaiable now! Please try later!";

    std::vector<std::string> listDefault;  // unlocked from the start
    engine::Ref<engine::Transform> tParentIcon;  // the cells, in display order
    engine::Ref<engine::Transform> tWeaponShow;
    engine::Ref<engine::GameObject> gButtonUse;
    engine::Ref<engine::GameObject> gButtonUnlockAds;
    engine::Ref<engine::GameObject> gButtonUnlockCoin;
    engine::Ref<engine::Text> tCoinNumber;
    engine::Ref<engine::Text> tName;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<WeaponSelectCell> currentCell;
    bool initialised = false;

    void Open();
    void Close();
    void OnPreviewUse();
    void OnPreviewUnlockWithAds();
    void OnUnlockWithCoin() {}
    engine::GameObject* GetWeapon() const;
    void OnCellUnlock(WeaponSelectCell* cell, bool use);
    void OnWeaponUse(WeaponSelectCell* cell);
    void UpdateState();
    void OnCellClick(WeaponSelectCell*) {}

private:
    void Init();
    void OnWeaponAdWatched() { OnCellUnlock(nullptr, true); }
    std::vector<WeaponSelectCell*> ActiveCells() const;
};

}  // namespace game
