/*
 * Fills a song row from the mode's own unlock and advert records, then starts the chosen song in
 * this mode. The lock state is worked out first and handed to the base row, which does the
 * drawing. The records are looked up with a key made for this mode, so progress here is kept apart
 * from the song's plain id.
 */
#include "modes/hop/PebblonSongUI.h"

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/widgets/HighScore.h"

namespace game {

std::string PebblonSongUI::SongKey() const { return GameStatic::MakeKeyForPebblonMode(songID); }

void PebblonSongUI::SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int /*adsRemaining*/,
                            bool isFavourite, bool /*isUnlocked*/, int /*adsToUnlock*/) {
    // These defaults stand for a null song, one that is unlocked by itself, and an online one that
    // costs no adverts.
    bool unlocked = true;
    int cost = 0;
    // A song the catalogue gives away is open here too: the row would otherwise say "x0" and
    // still ask for adverts, as the two-player list does not.
    if (newSong && !newSong->unlock() && !(newSong->IsOnline() && newSong->costAds() == 0)) {
        const std::string key = GameStatic::MakeKeyForPebblonMode(newSong->id);
        unlocked = GameStatic::isSongUnlock(key);
        cost = newSong->IsOnline() ? newSong->costAds() : GameConfig::adsToUnlockSong;
    }
    // Adverts still to watch: a cost of 3 with 1 already counted leaves 2.
    const int needed = !newSong || newSong->unlock()
                           ? 0
                           : cost - GameStatic::getNumberAdsOfSong(GameStatic::MakeKeyForPebblonMode(newSong->id));
    SongUI::SetInfo(indexText, newSong, stars, needed, isFavourite, unlocked, cost);
    if (engine::Transform* line = transform()->Find(kHighScorePath))
        if (HighScore* best = line->gameObject()->GetComponent<HighScore>())
            best->RefreshInfo(GameStatic::PREFIX_PEBBLON + songID);
}

void PebblonSongUI::LoadGameScene() {
    // The mode is set before the scene load is started, so it is already in place when the game
    // scene comes up.
    if (LevelController* level = LevelController::ins.get()) {
        level->eventId = GameStatic::PREFIX_PEBBLON;
        level->SetGameMode(GameMode::PebblonFreePlay);
    }
    StartCoroutine(LoadSceneAsyncCor(SceneNames::SCENE_GAME_PEBBLON));
}

}  // namespace game
