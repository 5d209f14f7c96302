#pragma once
// A row of the ball-hop song list: the base row with the mode's own unlock flag and advert count
// per song (under "-2jondal" + id), the ball-hop high score, and a start in the ball-hop mode that
// loads the ball-hop game scene.

#include "menus/SongUI.h"

namespace game {

class PebblonSongUI : public engine::ComponentOf<PebblonSongUI, SongUI> {
public:
    // The lock the list passes in is replaced by the mode's own.
    void SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int adsRemaining,
                 bool isFavourite, bool isUnlocked, int adsToUnlock) override;
    void LoadGameScene() override;
    std::string SongKey() const override;
    GameMode StartMode() const override { return GameMode::PebblonFreePlay; }
    std::string PlayEventName() const override { return "PebblonFreePlay:PlaySong:" + songID; }
    std::string WatchAdsEventName() const override { return "PebblonFreePlay:WatchAds:" + songID; }
};

}  // namespace game
