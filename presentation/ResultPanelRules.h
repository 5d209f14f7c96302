#pragma once
// What the game-over panel and the song result panel share: the adverts a locked song still
// needs, the count of an advert watched towards unlocking it, the toast when none can be shown,
// and the story score sent to the leaderboard. And what the game scene and the result scene share
// when they move on: the mode and difficulty the next song is played at, and the boost a replay
// from the game-over panel hands out for free.

#include <memory>
#include <optional>
#include <string>

#include "core/GameMode.h"
#include "progression/BoostType.h"

namespace game {

class LevelController;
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
    // The song may be played: free in the catalogue, or unlocked by the player.
    static bool IsSongOpen(const Song& song);
    // Counts one watched advert towards the song; the last one unlocks it (with its toast). The
    // analytics event follows in every case.
    static void RecordWatchedAdvert(const Song& song);
    // A rewarded advert that could not be shown.
    static void ReportNoAdvert();
    // In story mode from week 1 on, when the player is in the top 5 % or the board has players:
    // posts the run's high score.
    static void PostStoryScoreWhenDue();

    // Before the next song starts: a locked note-up version is played in plain free play, a
    // locked HARD falls back to normal, and a story clear unlocks the song for free play.
    static void SettleNextSong(LevelController& level, const Song& next);
    // One of the boosts not on yet that a replay may give for free (health, and ghost tapping and
    // the lucky star where the player has them), picked at random; none when all are on.
    static std::optional<BoostType> PickFreeReplayBoost();
};

}  // namespace game
