/*
 * Keeps a song row's choice between its two characters, along with the portraits, marks and lock
 * that show it. Init comes first, since the lock test, the unlock and the event name all work on
 * the song it stores. Picking character 2 either takes effect at once or goes through a rewarded
 * advert, whose success arrives in OnUnlocked and ends in the same pick again.
 */
#include "menus/SwapCharacterSelect.h"

#include "engine/Operations.h"
#include "menus/AlphaLoading.h"
#include "menus/RewardedUnlock.h"
#include "platform/Analytics.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

namespace {

// A row reused for a song without that portrait hides the image rather than keep the last one.
void ShowPortrait(engine::Image* image, const std::shared_ptr<engine::Sprite>& portrait) {
    if (!image) return;
    image->gameObject()->SetActive(portrait != nullptr);
    if (!portrait) return;
    image->sprite = portrait;
    ImageFitHelpers::FitImageToSprite(image);
}

}  // namespace

const engine::OperationTable* SwapCharacterSelect::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("SelectChar1", &SwapCharacterSelect::SelectChar1),
                                               engine::Op("SelectChar2", &SwapCharacterSelect::SelectChar2),
                                               engine::Op("SwapCharacter", &SwapCharacterSelect::SwapCharacter)});
    return &table;
}

void SwapCharacterSelect::Init(std::shared_ptr<Song> newSong) {
    isSwapCharacter = false;
    song = std::move(newSong);
    // With no song the portraits stay as they were, but the selection is still reset and the lock
    // shown.
    if (song) {
        ShowPortrait(char1Image.get(), song->myCharacterIcon);
        ShowPortrait(char2Image.get(), song->opCharacterIcon);
    }
    SelectChar1();
    UpdateLock();
}

void SwapCharacterSelect::UpdateLock() {
    // No song counts as locked.
    if (gLockChar2) gLockChar2->SetActive(!(song && song->IsChar2Unlocked()));
}

void SwapCharacterSelect::SelectChar1() {
    if (gSelect1) gSelect1->SetActive(true);
    if (gSelect2) gSelect2->SetActive(false);
    isSwapCharacter = false;
}

void SwapCharacterSelect::SelectChar2() {
    // While character 2 is locked the marks and the flag stay untouched, so character 1 remains
    // chosen unless the advert is completed.
    if (!song || !song->IsChar2Unlocked()) {
        ShowRewardedUnlock(this, &SwapCharacterSelect::OnUnlocked, kNoAdsToast, kSkipToast);
        return;
    }
    isSwapCharacter = true;
    if (gSelect1) gSelect1->SetActive(false);
    if (gSelect2) gSelect2->SetActive(true);
}

void SwapCharacterSelect::OnUnlocked() {
    if (AlphaLoading* loading = AlphaLoading::instance.get()) loading->EndLoading(0.5f);
    if (!song) return;
    // The unlock has to be recorded before SelectChar2, which tests the lock again and would
    // otherwise offer the advert a second time.
    song->UnlockChar2();
    UpdateLock();
    SelectChar2();
    platform::Analytics::NewDesignEvent(kUnlockEvent + song->id);
}

void SwapCharacterSelect::SwapCharacter() {
    if (isSwapCharacter) SelectChar1();
    else SelectChar2();
}

}  // namespace game
