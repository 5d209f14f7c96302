/*
 * Works out a song's lock and advert price for the two-player list and starts the song in two
 * steps. StartSelectedSong only opens the side picker with this row; the picker calls back into
 * StartPlaySong, which writes the row's choices to LevelController and begins loading.
 */
#include "modes/duel/TwoJondalSongUI.h"

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "menus/SceneLoading.h"
#include "modes/duel/TwoJondalSongUIDetail.h"
#include "platform/Analytics.h"
#include "presentation/audio/AudioManager2.h"

namespace game {

std::string TwoJondalSongUI::KeyOf(const Song& song) { return GameStatic::MakeKeyForTwoJondalMode(song.id); }

bool TwoJondalSongUI::IsOpen(const Song& song) {
    if (song.unlock() || (song.IsOnline() && song.costAds() == 0)) return true;
    return GameStatic::isSongUnlock(KeyOf(song));
}

int TwoJondalSongUI::AdsCost(const Song& song) { return song.IsOnline() ? song.costAds() : GameConfig::adsToUnlockSong; }

// Must build the same key as KeyOf does for the row's song, or the lock and the advert count would
// be looked up under different names.
std::string TwoJondalSongUI::SongKey() const { return GameStatic::MakeKeyForTwoJondalMode(songID); }

void TwoJondalSongUI::SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int,
                              bool isFavourite, bool, int) {
    bool unlocked = false;
    int cost = 0;
    int remaining = 0;
    // The song is read through this pointer before newSong is moved into the base call below. A
    // null song shows as locked, at no cost and with nothing remaining.
    if (const Song* s = newSong.get()) {
        unlocked = IsOpen(*s);
        cost = s->IsOnline() && s->costAds() == 0 ? 0 : AdsCost(*s);
        // With a price of 3 and 1 advert counted, 2 remain; a song free in the catalogue needs
        // none, whatever its price.
        remaining = s->unlock() ? 0 : cost - GameStatic::getNumberAdsOfSong(KeyOf(*s));
    }
    SongUI::SetInfo(indexText, std::move(newSong), stars, remaining, isFavourite, unlocked, cost);
}

void TwoJondalSongUI::StartSelectedSong() {
    TwoJondalSongUIDetail* picker = TwoJondalSongUIDetail::ins.get();
    if (!picker) {
        engine::Debug::LogError("The two-player song list has no side picker");
        EndStartWithoutLoad();
        return;
    }
    picker->Show(this);
    // The picker's own Play starts the song; until then the list may be used again.
    EndStartWithoutLoad();
}

void TwoJondalSongUI::StartPlaySong() {
    LevelController* level = LevelController::ins.get();
    // The level is tested first, so BeginStart is not called when there is nothing to start the
    // song with.
    if (!level || !BeginStart()) return;
    // Difficulty and swap are set before StartGame. A row without a difficulty selector leaves the
    // level's difficulty as it was, while one without a swap selector turns the swap off.
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    level->StartGame(GameMode::TwoJondal, songID, false);
    if (AudioManager2* audio = AudioManager2::Instance()) {
        audio->StopBGM();
        audio->PlaySFX("confirmMenu", "", -1.0f);
    }
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    StartCoroutine(EnterGameCor());
    platform::Analytics::NewDesignEvent(kPlayEvent + songID);
}

}  // namespace game
