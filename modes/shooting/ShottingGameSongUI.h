#pragma once
// A row of the shooting mode's song list ("LevelSelectShottingGame"): the free-play row with the
// song's unlock, watched adverts and high score under "shotting-" + song id, started in the
// shooting mode's game scene.

#include "menus/SongUI.h"

namespace game {

class ShottingGameSongUI : public engine::ComponentOf<ShottingGameSongUI, SongUI> {
public:
    static constexpr const char* kEventPrefix = "shotting-";
    // The two names are spelled apart on purpose: analytics boards already count them so.
    static constexpr const char* kPlayEvent = "ShootingGameFreePlay:PlaySong:";
    static constexpr const char* kWatchAdsEvent = "ShottingGameFreePlay:WatchAds:";

    void SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int adsRemaining,
                 bool isFavourite, bool isUnlocked, int adsToUnlock) override;
    void LoadGameScene() override;
    std::string SongKey() const override;
    GameMode StartMode() const override { return GameMode::FreePlayShottingGame; }
    std::string PlayEventName() const override { return kPlayEvent + songID; }
    std::string WatchAdsEventName() const override { return kWatchAdsEvent + songID; }
};

}  // namespace game
