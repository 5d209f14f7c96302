#include "menus/chartest/CharacterDetailUI.h"

#include <string>

#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "modes/chartest/CharacterTestSongUI.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

const engine::OperationTable* CharacterDetailUI::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("Hide", &CharacterDetailUI::Hide)});
    return &table;
}

void CharacterDetailUI::Awake() { ins = this; }

void CharacterDetailUI::Show(int index, const CharacterData& data) {
    if (index != charId) {
        charId = index;
        if (engine::Image* picture = icon.get()) {
            picture->sprite = data.characterIcon;
            ImageFitHelpers::FitImageToSprite(picture);
        }
        FillSongs(data);
    }
    if (engine::GameObject* panel = container.get()) panel->SetActive(true);
}

void CharacterDetailUI::Hide() {
    if (engine::GameObject* panel = container.get()) panel->SetActive(false);
}

void CharacterDetailUI::FillSongs(const CharacterData& data) {
    engine::Transform* parent = listSongContainer.get();
    if (!parent) return;
    // The old cells leave the layout at once; the objects go at the end of the frame.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = parent->GetChild(i)->gameObject();
        old->SetActive(false);
        engine::Destroy(old);
    }
    const CharacterTestSongUI* cellTemplate = songCellTemplate.get();
    const LevelController* level = LevelController::ins.get();
    if (!cellTemplate || !level) return;
    for (size_t i = 0; i < data.songIds.size(); ++i) {
        std::shared_ptr<Song> song = level->GetSong(data.songIds[i]);
        if (!song) {
            engine::Debug::LogWarning("Character " + data.characterID + " names the song " + data.songIds[i] +
                                      ", which the character-test list lacks; no cell for it");
            continue;
        }
        CharacterTestSongUI* cell = engine::Instantiate(cellTemplate, parent);
        if (!cell) continue;
        const std::string key = GameStatic::MakeKeyForCharacterTestMode(song->id, data.characterID);
        cell->SetCurrentCharacter(data);
        // The cell works out its lock, the adverts still needed and its price under that key
        // itself (an online song of no price is always open, an offline one costs
        // GameConfig::adsToUnlockSong), so those arguments are left at nothing here.
        cell->SetInfo(std::to_string(i + 1), song, GameStatic::getHighScoreStar(song->id), 0,
                      GameStatic::isFavoriteSong(key), false, 0);
    }
}

}  // namespace game
