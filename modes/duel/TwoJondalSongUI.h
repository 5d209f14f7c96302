#pragma once
// A row of the two-player song list ("LevelSelectTwoJondal"): the free-play row, whose lock and
// unlock adverts are kept under the song's two-player key (song id + "-2jondal"), apart from free
// play's, and whose Play opens the side picker (TwoJondalSongUIDetail) instead of starting.

#include <string>

#include "menus/SongUI.h"

namespace game {

class TwoJondalSongUI : public engine::ComponentOf<TwoJondalSongUI, SongUI> {
  public:
    static constexpr const char* kPlayEvent = "TwoJondalFreePlay:PlaySong:";
    static constexpr const char* kWatchAdsEvent = "TwoJondalFreePlay:WatchAds:";

    // The row's rule, which the result scene shares: a song free in the catalogue, or an online
    // song that costs nothing, is open; any other needs its two-player unlock.
    static bool IsOpen(const Song& song);
    // The song's price in adverts in this list: an online song's own, else the configured one.
    static int AdsCost(const Song& song);
    static std::string KeyOf(const Song& song);

    bool HideLoadingAfterPackLoad() override { return true; }
    // The lock, price and adverts still needed come from the two-player key; the list's are unused.
    void SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int adsRemaining,
                 bool isFavourite, bool isUnlocked, int adsToUnlock) override;
    void StartSelectedSong() override;
    std::string SongKey() const override;
    std::string WatchAdsEventName() const override { return kWatchAdsEvent + songID; }

    // The picker's Play: the song in the two-player mode, at the row's difficulty and character swap.
    void StartPlaySong();
};

}  // namespace game
