/*
 * Shows the two characters of the row that opened the picker and lets the players choose a side.
 * The choice itself lives in LevelController, not here: Select writes it and ShowChoice reads it
 * back to set the marks and turns. Show must come before PlaySong, since it stores the row that
 * PlaySong starts.
 */
#include "modes/duel/TwoJondalSongUIDetail.h"

#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "modes/duel/TwoJondalSongUI.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void Turn(engine::Image* image, float degrees) {
    if (image) image->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

// Without a level controller the first character counts as chosen.
bool SelectsPlayer1() {
    LevelController* level = LevelController::ins.get();
    return !level || level->isSelectPlayer1;
}

}  // namespace

const engine::OperationTable* TwoJondalSongUIDetail::Operations() const {
    // The local static is built on the first call and lives on, so the returned pointer stays
    // valid.
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("SelectCharacter1", &TwoJondalSongUIDetail::SelectCharacter1),
                              engine::Op("SelectCharacter2", &TwoJondalSongUIDetail::SelectCharacter2),
                              engine::Op("Hide", &TwoJondalSongUIDetail::Hide),
                              engine::Op("PlaySong", &TwoJondalSongUIDetail::PlaySong)});
    return &table;
}

void TwoJondalSongUIDetail::Show(SongUI* row) {
    currentSongUI = row;
    if (const Song* song = row ? row->song.get() : nullptr) {
        if (engine::Image* a = character1.get()) a->sprite = song->myCharacterIcon;
        if (engine::Image* b = character2.get()) b->sprite = song->opCharacterIcon;
    }
    // Fitting comes after the sprites are assigned, because it works from the image's current
    // sprite.
    ImageFitHelpers::FitImageToSprite(character1.get());
    ImageFitHelpers::FitImageToSprite(character2.get());
    ShowChoice();
    SetActive(container.get(), true);
}

void TwoJondalSongUIDetail::Select(bool player1) {
    // Without a level controller the choice is not stored, and ShowChoice goes on showing the
    // first character.
    if (LevelController* level = LevelController::ins.get()) level->isSelectPlayer1 = player1;
    ShowChoice();
}

void TwoJondalSongUIDetail::ShowChoice() {
    const bool first = SelectsPlayer1();
    SetActive(selectCharacter1.get(), first);
    SetActive(selectCharacter2.get(), !first);
    Turn(character1.get(), first ? 0.0f : 180.0f);
    Turn(character2.get(), first ? 180.0f : 0.0f);
}

// The row stays remembered; only the container is switched off.
void TwoJondalSongUIDetail::Hide() { SetActive(container.get(), false); }

void TwoJondalSongUIDetail::PlaySong() {
    // The cast gives null both when no row is set and when the row is not a two-player one, so
    // this one test covers the two cases.
    auto* row = dynamic_cast<TwoJondalSongUI*>(currentSongUI.get());
    if (!row) {
        engine::Debug::LogWarning("The side picker's Play came before any song row opened it");
        return;
    }
    row->StartPlaySong();
}

}  // namespace game
