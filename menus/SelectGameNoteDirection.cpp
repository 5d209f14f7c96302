/*
 * Keeps the chosen note direction of a song row and draws it on two tabs. Falling notes can be
 * chosen at once; rising notes need the song's unlock, and without it the choice goes through
 * ShowRewardedUnlock, which calls OnUnlocked on reward. The direction changes only when a choice
 * has gone through, so it is falling while an advert is pending or after it failed.
 */
#include "menus/SelectGameNoteDirection.h"

#include "engine/Operations.h"
#include "menus/RewardedUnlock.h"
#include "platform/Analytics.h"

namespace game {

const engine::OperationTable* SelectGameNoteDirection::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("SelectGameNoteUp", &SelectGameNoteDirection::SelectGameNoteUp),
                              engine::Op("SelectGameNoteDown", &SelectGameNoteDirection::SelectGameNoteDown),
                              engine::Op("SwapGameNote", &SelectGameNoteDirection::SwapGameNote)});
    return &table;
}

void SelectGameNoteDirection::Init(std::shared_ptr<Song> newSong) {
    song = std::move(newSong);
    if (!song || !song->hasNoteUpMode) {
        gameObject()->SetActive(false);
        return;
    }
    // Needed because an earlier song without the mode may have switched this row off.
    gameObject()->SetActive(true);
    noteDirection = NoteDirection::UP_TO_DOWN;
    ShowDirection(noteDirection);
    if (iconNoteUpLock) iconNoteUpLock->SetActive(!song->IsNoteUpUnlocked());
}

// Only draws the tabs; each caller sets noteDirection itself, and the two must be kept in step.
void SelectGameNoteDirection::ShowDirection(NoteDirection direction) {
    const bool rising = direction == NoteDirection::DOWN_TO_UP;
    if (tabNoteDown) tabNoteDown->setActive(!rising);
    if (tabNoteUp) tabNoteUp->setActive(rising);
}

void SelectGameNoteDirection::SelectGameNoteUp() {
    if (song && song->IsNoteUpUnlocked()) {
        ShowDirection(NoteDirection::DOWN_TO_UP);
        noteDirection = NoteDirection::DOWN_TO_UP;
        return;
    }
    ShowRewardedUnlock(this, &SelectGameNoteDirection::OnUnlocked, kNoAdsToast, kSkipToast);
}

void SelectGameNoteDirection::OnUnlocked() {
    ShowDirection(NoteDirection::DOWN_TO_UP);
    if (iconNoteUpLock) iconNoteUpLock->SetActive(false);
    // Recorded on the song itself, so the next SelectGameNoteUp finds it unlocked and asks for no
    // advert.
    if (song) song->UnlockNoteUp();
    noteDirection = NoteDirection::DOWN_TO_UP;
    if (song) platform::Analytics::NewDesignEvent(kUnlockEvent + song->id);
}

void SelectGameNoteDirection::SelectGameNoteDown() {
    ShowDirection(NoteDirection::UP_TO_DOWN);
    noteDirection = NoteDirection::UP_TO_DOWN;
}

void SelectGameNoteDirection::SwapGameNote() {
    // Going up takes the same path as a tap on the rising tab, so on a locked song a swap offers
    // the advert and leaves the direction as it is.
    if (noteDirection == NoteDirection::DOWN_TO_UP) SelectGameNoteDown();
    else SelectGameNoteUp();
}

}  // namespace game
