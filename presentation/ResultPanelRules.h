#pragma once
// What the game-over panel and the song result panel share: the adverts a locked song still
// needs, the count of an advert watched towards unlocking it, the toast when none can be shown,
// and the story score sent to the leaderboard.

#include <memory>
#include <string>

#include "core/GameMode.h"

namespace game {

class Song;

class ResultPanelRules {
public:
    static constexpr const char* kUnlockedToast = "Unlock song success!";
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kNoAdsLog = "No ads avaiable now";
    static constexpr const char* kWatchAdsEvent = "FreePlay:WatchAds:";
    // A story score goes to the leaderboard from this top percent down, loaded board or not.
    static constexpr int kLeaderboardTopPercent = 5;

    // The free-play modes, whose songs are unlocked one by one.
    static bool IsFreePlayMode(GameMode mode);
    // The song's store key in the current mode.
    static std::string SongKey(const Song& song);
    // The song's advert price: its own for an online song, the configured one otherwise.
    static int AdsCost(const Song& song);
    // 0 for a song unlocked by the catalogue, else the price less the adverts already watched.
    static int AdsStillNeeded(const Song& song);
    // Counts one watched advert towards the song; the last one unlocks it (with its toast). The
    // analytics event follows in every case.
    static void RecordWatchedAdvert(const Song& song);
    // A rewarded advert that could not be shown.
    static void ReportNoAdvert();
    // In story mode from week 1 on, when the player is in the top 5 % or the board has players:
    // posts the run's high score.
    static void PostStoryScoreWhenDue();
};

}  // namespace game
