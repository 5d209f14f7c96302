/*
 * Fills one character's cell in the picker and handles its two buttons. SetInfo stores the index
 * and data that the later operations use, so it has to run before them. A locked cell shows the
 * lock, an unlocked one the details button, and a watched advert moves it from the first state to
 * the second.
 */
#include "menus/chartest/CharacterItemUI.h"

#include <utility>

#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "engine/Operations.h"
#include "menus/RewardedUnlock.h"
#include "menus/chartest/CharacterDetailUI.h"
#include "menus/chartest/ListCharacterController.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

const engine::OperationTable* CharacterItemUI::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("UnlockCharacter", &CharacterItemUI::UnlockCharacter),
                              engine::Op("ShowCharacterDetail", &CharacterItemUI::ShowCharacterDetail)});
    return &table;
}

void CharacterItemUI::SetInfo(int index, CharacterData character) {
    id = index;
    data = std::move(character);
    if (engine::Image* picture = icon.get()) {
        picture->sprite = data.characterIcon;
        ImageFitHelpers::FitImageToSprite(picture);
    }
    ShowLockState(PlayerStatsStore::IsCharacterUnlocked(data.characterID));
}

void CharacterItemUI::ShowLockState(bool unlocked) {
    if (engine::GameObject* lock = iconLock.get()) lock->SetActive(!unlocked);
    if (engine::GameObject* detail = btnDetail.get()) detail->SetActive(unlocked);
}

void CharacterItemUI::UnlockCharacter() {
    // Both ways of missing the reward show the same message.
    ShowRewardedUnlock(this, &CharacterItemUI::OnUnlockAdWatched, kAdvertFailedToast, kAdvertFailedToast);
}

void CharacterItemUI::OnUnlockAdWatched() {
    ListCharacterController::UnlockWithFirstSong(data);
    // The cell is switched directly, without reading the stored state again.
    ShowLockState(true);
}

void CharacterItemUI::ShowCharacterDetail() {
    // The index is stored even when no details panel exists; the panel gets the same index and
    // uses it to tell whether its song cells must be rebuilt.
    if (LevelController* level = LevelController::ins.get()) level->currentCharacterIndex = id;
    if (CharacterDetailUI* detail = CharacterDetailUI::ins.get()) detail->Show(id, data);
}

}  // namespace game
