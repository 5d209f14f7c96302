/*
 * Holds one weapon's model with the state flags that the shop sets, and shows each flag through
 * its marker object. The model's name serves as the id in the shop's preference entries, so
 * renaming a model separates it from its stored unlock.
 */
#include "modes/shooting/WeaponSelectCell.h"

#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "modes/shooting/WeaponProperty.h"
#include "modes/shooting/WeaponSelect.h"

namespace game {

const engine::OperationTable* WeaponSelectCell::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("OnClick", &WeaponSelectCell::OnClick)});
    return &table;
}

void WeaponSelectCell::Init(WeaponSelect* shop, engine::GameObject* model) {
    BGSelect = shop;
    weaponModel = model;
}

std::string WeaponSelectCell::GetId() const {
    const engine::GameObject* model = weaponModel.get();
    // A cell without a model has an empty id.
    return model ? model->name : std::string();
}

std::string WeaponSelectCell::GetDisplayName() const { return WeaponDisplayName(GetId()); }

void WeaponSelectCell::UpdateStatus(bool locked, bool selected, bool inUse) {
    // The flags are kept even when a marker is missing, because the shop chooses its buttons by
    // isLock and isInUse.
    isLock = locked;
    isSelect = selected;
    isInUse = inUse;
    if (engine::GameObject* g = gLock.get()) g->SetActive(locked);
    if (engine::GameObject* g = gSelect.get()) g->SetActive(selected);
    if (engine::GameObject* g = gInUse.get()) g->SetActive(inUse);
}

void WeaponSelectCell::OnClick() {
    if (WeaponSelect* shop = BGSelect.get()) shop->OnCellClick(this);
}

}  // namespace game
