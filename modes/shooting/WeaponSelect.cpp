/*
 * Runs the weapon shop from the preference store: the unlock and in-use entries hold the state,
 * and UpdateState copies it into the cells. The first opening stores the default unlocks and then
 * settles which cell is current. OnWeaponUse stores the choice, refreshes the cells and sets the
 * buttons from their flags, in that order. A paid advert comes in through OnCellUnlock, which
 * stores the unlock and then puts the weapon in use.
 */
#include "modes/shooting/WeaponSelect.h"

#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "menus/RewardedUnlock.h"
#include "modes/shooting/WeaponSelectCell.h"
#include "platform/Analytics.h"
#include "services/AdsManager.h"

namespace game {
namespace {

constexpr float kScrollSeconds = 1.0f;

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

const engine::OperationTable* WeaponSelect::Operations() const {
    using T = WeaponSelect;
    // Built on the first call and shared by all instances, so the returned address stays valid.
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("Open", &T::Open), engine::Op("Close", &T::Close), engine::Op("OnPreviewUse", &T::OnPreviewUse),
         engine::Op("OnPreviewUnlockWithAds", &T::OnPreviewUnlockWithAds),
         engine::Op("OnUnlockWithCoin", &T::OnUnlockWithCoin)});
    return &table;
}

void WeaponSelect::Open() {
    gameObject()->SetActive(true);
    // The setup runs at the first opening only; later openings keep the current cell.
    if (!initialised) Init();
}

void WeaponSelect::Close() {
    gameObject()->SetActive(false);
    if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false, nullptr, nullptr);
}

void WeaponSelect::Init() {
    initialised = true;
    // The defaults are stored before UpdateState reads the locks; otherwise they would show as
    // locked on a new profile.
    for (const std::string& name : listDefault) engine::PlayerPrefs::SetInt(kUnlockKey + name, 1);
    engine::PlayerPrefs::Save();
    UpdateState();
    // UpdateState has just found the cell in use. Passing it on stores a first-cell fallback as a
    // real choice and sets the buttons.
    if (WeaponSelectCell* cell = currentCell.get()) OnWeaponUse(cell);
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        engine::tween::To([scroll] { return scroll->horizontalNormalizedPosition(); },
                          [r = engine::Ref<engine::ScrollRect>(scroll)](float v) {
                              if (engine::ScrollRect* s = r.get()) s->SetHorizontalNormalizedPosition(v);
                          },
                          0.0f, kScrollSeconds);
    }
}

// Read afresh from the children at each call, in child order. Inactive children are left out, so
// they get no status update and cannot become the fallback choice.
std::vector<WeaponSelectCell*> WeaponSelect::ActiveCells() const {
    std::vector<WeaponSelectCell*> cells;
    const engine::Transform* parent = tParentIcon.get();
    if (!parent) return cells;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* cell = child->GetComponent<WeaponSelectCell>()) cells.push_back(cell);
    }
    return cells;
}

void WeaponSelect::UpdateState() {
    const std::vector<WeaponSelectCell*> cells = ActiveCells();
    const std::string firstId = cells.empty() ? std::string() : cells.front()->GetId();
    const std::string inUseId = engine::PlayerPrefs::GetString(kInUseKey, firstId);
    for (WeaponSelectCell* cell : cells) {
        const std::string id = cell->GetId();
        // A missing entry reads as 0, which means locked.
        const bool locked = engine::PlayerPrefs::GetInt(kUnlockKey + id, 0) == 0;
        const bool inUse = inUseId == id;
        const WeaponSelectCell* current = currentCell.get();
        cell->UpdateStatus(locked, current && current->GetId() == id, inUse);
        // The cell is adopted after its status was set, so in the first run it is still marked
        // unselected; the second UpdateState, called from OnWeaponUse, marks it. Once a current
        // cell exists, this line leaves it alone.
        if (inUse && !currentCell) currentCell = cell;
    }
}

void WeaponSelect::OnWeaponUse(WeaponSelectCell* cell) {
    // A null cell keeps the current one.
    if (cell) currentCell = cell;
    WeaponSelectCell* current = currentCell.get();
    if (!current) return;
    engine::PlayerPrefs::SetString(kInUseKey, current->GetId());
    engine::PlayerPrefs::Save();
    UpdateState();
    // The flags come from the UpdateState call above. A locked cell with coin 0 shows the advert
    // button and one with coin 5 the coin button, so at most one of the three buttons shows.
    SetActive(gButtonUnlockAds.get(), current->isLock && current->coin < 1);
    SetActive(gButtonUnlockCoin.get(), current->isLock && current->coin > 0);
    SetActive(gButtonUse.get(), !current->isLock && !current->isInUse);
}

void WeaponSelect::OnCellUnlock(WeaponSelectCell* cell, bool use) {
    // The advert's reward passes null, meaning the cell that is current when the advert pays.
    if (!cell) cell = currentCell.get();
    if (!cell) return;
    const std::string id = cell->GetId();
    // Paid for with an advert: kept at once.
    engine::PlayerPrefs::SetInt(kUnlockKey + id, 1);
    engine::PlayerPrefs::Save();
    // The unlock is stored by now, so the refresh inside OnWeaponUse reads the cell as unlocked.
    if (use) OnWeaponUse(cell);
    platform::Analytics::NewDesignEvent("Game:WeaponUnlock:" + id, 1.0f);
}

void WeaponSelect::OnPreviewUse() {
    OnWeaponUse(currentCell.get());
    if (const WeaponSelectCell* cell = currentCell.get())
        platform::Analytics::NewDesignEvent("Game:WeaponSelect:" + cell->GetId(), 1.0f);
}

void WeaponSelect::OnPreviewUnlockWithAds() {
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        ShowUnlockToast(kNoAdsToast);
        return;
    }
    // The reward may arrive after the shop has gone; nothing is unlocked then.
    engine::Ref<WeaponSelect> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (WeaponSelect* shop = self.get()) shop->OnWeaponAdWatched();
        },
        [] { ShowUnlockToast(kNoAdsToast); }, nullptr, /*hideLoading=*/true);
}

engine::GameObject* WeaponSelect::GetWeapon() const {
    if (const WeaponSelectCell* cell = currentCell.get()) return cell->weaponModel.get();
    // Before the first opening there may be no current cell, so the stored id is looked up among
    // the active cells; no match gives null.
    const std::string inUse = engine::PlayerPrefs::GetString(kInUseKey, "");
    for (WeaponSelectCell* cell : ActiveCells())
        if (cell->GetId() == inUse) return cell->weaponModel.get();
    return nullptr;
}

}  // namespace game
