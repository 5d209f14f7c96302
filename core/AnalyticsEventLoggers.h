#pragma once
// The one registry through which game code reaches the four event loggers. The same registry and
// the same four loggers serve the whole run.

#include "core/EventLoggers.h"

namespace game {

class AnalyticsEventLoggers {
public:
    static const AnalyticsEventLoggers instance;

    const ICustomGameEventLogger& CustomGameEventLogger() const { return custom_; }
    const IBannerAdsEventLogger& BannerAdsEventLogger() const { return bannerAds_; }
    const IChallengeEventLogger& ChallengeEventLogger() const { return challenge_; }
    const INavigationMenuEventLogger& NavigationMenuEventLogger() const { return navigationMenu_; }

    // Progression names shared by the Start, Complete and Fail events of one song, from the song's
    // index in the play state's song list.
    static std::string SongProgression(int songIndex);            // base game
    static std::string TwoPlayerSongProgression(int songIndex);    // "2jondal_song_index_"
    static std::string NoteUpSongProgression(int songIndex);       // "noteup_song_index_"
    static std::string BallHopSongProgression(int songIndex);      // "pebblon_song_index_"
    static std::string ShootingSongProgression(int songIndex);     // "shooting_song_index_"

private:
    constexpr AnalyticsEventLoggers() = default;
    game::CustomGameEventLogger custom_;
    game::BannerAdsEventLogger bannerAds_;
    game::ChallengeEventLogger challenge_;
    game::NavigationMenuEventLogger navigationMenu_;
};

}  // namespace game
