/*
 * Shows one gun model at a time and gives the player the shown gun for a watched advert. The first
 * Show builds the models, Step moves between them, and ShowOffer keeps the button and guide text
 * in line with the choice. The model list runs parallel to the config's list, and each model's
 * name holds its gun id, which is what gets compared and saved.
 */
#include "modes/shooting/SelectGunController.h"

#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/GunsConfig.h"
#include "services/AdsManager.h"

namespace game {

const engine::OperationTable* SelectGunController::Operations() const {
    using T = SelectGunController;
    // Built on the first call and static, so the returned pointer stays valid; it extends the base
    // class's operations.
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("Show", &T::Show), engine::Op("Hide", &T::Hide),
                              engine::Op("NextGun", &T::NextGun), engine::Op("PrevGun", &T::PrevGun),
                              engine::Op("SelectGun", &T::SelectGun)});
    return &table;
}

// The models are scene sprites under a container that may stand outside the panel (a panel on
// an overlay canvas): it comes and goes with the panel.
void SelectGunController::Show() {
    gameObject()->SetActive(true);
    if (engine::Transform* models = container.get()) models->gameObject()->SetActive(true);
    // Later calls keep the models and the position the player had browsed to.
    if (!gunsLoaded) LoadGuns();
}

void SelectGunController::Hide() {
    gameObject()->SetActive(false);
    if (engine::Transform* models = container.get()) models->gameObject()->SetActive(false);
}

void SelectGunController::LoadGuns() {
    // Set before the list is checked, so a missing list is warned about once and not looked for
    // again on the next Show.
    gunsLoaded = true;
    const GunsConfig* config = gunsConfig.get();
    if (!config) {
        engine::Debug::LogWarning("The gun chooser has no gun list; it shows nothing");
        return;
    }
    const std::string selected = config->UsableGunId();
    gunCount = static_cast<int>(config->listGuns.size());
    for (int i = 0; i < gunCount; ++i) {
        const GunController* gun = config->listGuns[static_cast<size_t>(i)].get();
        engine::Transform* model = gun ? gun->gunTrans.get() : nullptr;
        engine::GameObject* shown = nullptr;
        if (model) {
            shown = engine::Instantiate(model->gameObject(), container.get(), false);
            // Step and OnGunAdWatched read the gun id back from this name, so it must stay exactly
            // the id.
            shown->name = gun->gunID;
            shown->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            shown->transform()->SetLocalScale(engine::Vector3::one());
            const bool isSelected = gun->gunID == selected;
            shown->SetActive(isSelected);
            if (isSelected) {
                // Browsing starts from the player's usable gun, not from the first in the list.
                shownIndex = i;
                ShowOffer(true);
            }
        }
        // A gun without a model still adds an empty entry; skipping it would shift the later
        // indexes away from the config's.
        listGuns.emplace_back(shown);
    }
}

void SelectGunController::NextGun() { Step(1); }

void SelectGunController::PrevGun() { Step(-1); }

void SelectGunController::Step(int by) {
    if (gunCount < 1) return;
    if (engine::GameObject* shown = Shown()) shown->SetActive(false);
    // Wraps both ways. With 3 guns, a step back from 0 gives -1 % 3 = -1, then -1 + 3 = 2; a step
    // on from 2 gives 3 % 3 = 0. The added gunCount is needed because % keeps the sign in C++.
    shownIndex = ((shownIndex + by) % gunCount + gunCount) % gunCount;
    engine::GameObject* shown = Shown();
    if (shown) shown->SetActive(true);
    ShowOffer(shown && shown->name == PlayerStatsStore::selectedGunId());
}

engine::GameObject* SelectGunController::Shown() const {
    // An index outside the list and an empty entry both give null, so callers need just one test.
    if (shownIndex < 0 || shownIndex >= static_cast<int>(listGuns.size())) return nullptr;
    return listGuns[static_cast<size_t>(shownIndex)].get();
}

void SelectGunController::ShowOffer(bool selected) {
    if (engine::GameObject* button = btnSelectGun.get()) button->SetActive(!selected);
    if (engine::Text* guide = guideText.get()) guide->text = selected ? kSelectedText : kOfferText;
}

void SelectGunController::SelectGun() {
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) return;
    // The advert reports back later, when the chooser may already be destroyed; the Ref lets the
    // callback notice that.
    engine::Ref<SelectGunController> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (SelectGunController* c = self.get()) c->OnGunAdWatched();
        },
        nullptr, nullptr, /*hideLoading=*/true);
}

void SelectGunController::OnGunAdWatched() {
    const engine::GameObject* shown = Shown();
    if (!shown) return;
    // Step compares against this value, so the gun counts as selected when the player browses back
    // to it.
    PlayerStatsStore::selectedGunId() = shown->name;
    PlayerStatsStore::SetCurrentGunId(shown->name);
    // Paid for with an advert: kept even if the game is killed the next moment.
    engine::PlayerPrefs::Save();
    // Takes the button away at once, without waiting for the next step through the guns.
    ShowOffer(true);
}

}  // namespace game
