#pragma once
// One weapon of the weapon shop: its model (whose object name is the weapon's id), its price in
// coins (0: unlocked by an advert only) and the three badges it shows (lock, selection, in use).

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class WeaponSelect;

class WeaponSelectCell : public engine::ComponentOf<WeaponSelectCell> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<WeaponSelect> BGSelect;
    engine::Ref<engine::GameObject> gLock;
    engine::Ref<engine::GameObject> gSelect;
    engine::Ref<engine::GameObject> gInUse;
    engine::Ref<engine::GameObject> weaponModel;
    int coin = 0;
    bool isLock = false;
    bool isSelect = false;
    bool isInUse = false;

    void Init(WeaponSelect* shop, engine::GameObject* model);
    std::string GetId() const;
    std::string GetDisplayName() const;
    void UpdateStatus(bool locked, bool selected, bool inUse);
    // A tap: the shop hears of it, and nothing changes.
    void OnClick();
};

}  // namespace game
