/*
 * Keeps a song row's state under the shooting mode's own key and starts its song in the shooting
 * scene.
 */
#include "modes/shooting/ShottingGameSongUI.h"

#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/SceneNames.h"

namespace game {

void ShottingGameSongUI::SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int,
                                 bool isFavourite, bool, int) {
    // The advert counts and the unlocked flag passed in are dropped.
    SetInfoUnderSongKey(indexText, std::move(newSong), stars, isFavourite);
}

std::string ShottingGameSongUI::SongKey() const { return GameStatic::MakeKeyForShottingGameMode(songID); }

void ShottingGameSongUI::LoadGameScene() {
    if (LevelController* level = LevelController::ins.get()) {
        // Event id and mode are set before the load begins.
        level->eventId = kEventPrefix;
        level->SetGameMode(GameMode::FreePlayShottingGame);
    }
    StartCoroutine(LoadSceneAsyncCor(SceneNames::SCENE_GAME_SHOTTING_GAME));
}

}  // namespace game
