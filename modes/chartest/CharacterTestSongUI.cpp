/*
 * Ties a song row to one character: its keys and event names join the character's id with the
 * song's, so the same song has separate records per character.
 */
#include "modes/chartest/CharacterTestSongUI.h"

#include "core/GameStatic.h"
#include "core/LevelController.h"

namespace game {

// The advert counts and the unlocked flag passed in are ignored; SetInfoUnderSongKey gets the
// rest.
void CharacterTestSongUI::SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int,
                                  bool isFavourite, bool, int) {
    SetInfoUnderSongKey(indexText, std::move(newSong), stars, isFavourite);
    if (TabHeader* favourite = favoriteStar.get()) favourite->gameObject()->SetActive(false);
}

std::string CharacterTestSongUI::SongKey() const {
    return GameStatic::MakeKeyForCharacterTestMode(songID, currentCharacter_.characterID);
}

// Character "c1" and song "s2" end the name with "c1:s2".
std::string CharacterTestSongUI::WatchAdsEventName() const {
    return kWatchAdsEvent + currentCharacter_.characterID + ":" + songID;
}

void CharacterTestSongUI::LoadGameScene() {
    if (LevelController* level = LevelController::ins.get()) {
        // Event id and mode are set before the scene starts loading.
        level->eventId = kEventPrefix;
        level->SetGameMode(GameMode::CharacterTest);
    }
    StartCoroutine(LoadSceneAsyncCor(kSceneName));
}

}  // namespace game
