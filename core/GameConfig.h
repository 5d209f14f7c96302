#pragma once
// The game's tuning values, feature switches, unlock prices, advert frequencies, defaults of stored
// data and outbound links. Every value is a plain class-wide field that anything may read at any
// time; the remote configuration overwrites most of them at start-up, so readers read a field when
// they need it instead of copying it early.
//
// The compiled defaults are set once before the game starts (ApplyDefaults, in GameConfig.cpp), and
// again between tests, so each test starts from them.

#include <array>
#include <string>

#include "engine/Application.h"
#include "engine/Math.h"

namespace game {

class GameConfig {
public:
    GameConfig() = default;

    // Notes on the stage, judgement and timing (world units unless said otherwise).
    static inline float baseBoxSpeed;
    static inline float boxSize;
    static inline float hitTolerance;
    static inline float maxJudgeScale;
    static inline float tapLineY;
    static inline float upperTapLineY;
    static inline float shootingTapLineY;
    static inline float maxCameraAspect;
    static inline float musicStartOffset;
    static inline float noteTimingOffset;
    static inline float sameLaneMinGap;
    static inline float opponentNoteMinGap;
    static inline int beatsPerOnsetSection;
    static inline int maxLongNoteUnits;
    static inline int showCharacters;
    static inline int isTutorialEnabled;
    static inline bool isTestMode;

    // Camera focus between the singers.
    static inline float minFocusChangeTime;
    static inline float minFocusChangeDistance;
    static inline int beatsPerFocusChange;

    // Health, misses and revive.
    static inline int defaultMaxHealth;
    static inline int healthPerNote;
    static inline int missDamage;
    static inline int maxRevivals;
    static inline float reviveRewindTime;
    static inline float reviveInvincibleTime;
    static inline int freeReviveMaxSessions;
    static inline int freeReviveMaxSongTime;
    static inline int replayDialogType;

    // Boost factors.
    static inline float speedDownFactor;
    static inline float speedUpFactor;
    static inline float healthBoostFactor;

    // Extra modes.
    static inline float twoPlayerBaseBoxSpeed;
    static inline float twoPlayerTapLineY;
    static inline float twoPlayerMinFocusChangeTime;
    static inline float twoPlayerMinFocusChangeDistance;
    static inline int twoPlayerScorePool;
    static inline int twoPlayerBaseHealth;
    static inline int charTestMidiStep;

    // Songs, weeks, stars and unlocks.
    static inline int adsToUnlockSong;
    static inline int starsToUnlockSong;
    // Stars needed by song index: the first row whose first column is above the index gives its second.
    static inline std::array<std::array<int, 2>, 2> starsToUnlockTable;
    static inline int storyUnlocksSongs;
    static inline int maxLastUnlockedSongs;
    static inline int maxWeek;
    // Story week order as the digits of its decimal text; digit d stands for week d - 1.
    static inline int weekOrder;
    static inline int defaultDifficulty;
    static inline int defaultNoteDirection;
    static inline int defaultStarScore1;
    static inline int defaultStarScore2;
    static inline int defaultStarScore3;
    static inline float starNoteFraction1;
    static inline float starNoteFraction2;
    static inline float starNoteFraction3;
    static inline std::string defaultUnlockedCharacters;
    static inline std::string defaultGunId;
    static inline int twoPlayerUnlockWeek;
    static inline int noteUpUnlockWeek;
    static inline int challengeUnlockWeek;
    static inline int ballHopUnlockWeek;
    static inline int shootingUnlockWeek;
    static inline int charTestUnlockWeek;
    static inline int requireNetworkToPlay;

    // Menus, start-up and colours.
    static inline int firstSessionStartsGame;
    static inline int appOpenAdWaitTime;
    static inline int showCharacterButton;
    static inline engine::Color mainColor;
    static inline engine::Color disabledColor;
    static inline engine::Color buColor;
    static inline engine::Color brightColor;
    static inline engine::Color darkColor;
    static inline engine::Vector3 colorOffset;

    // Adverts.
    static inline int minSongsForInterstitial;
    static inline int minSessionsForInterstitial;
    static inline int interstitialInterval;
    static inline int menuInterstitialInterval;
    static inline int minSongsForInGameBanner;
    static inline int allowBannerInGame;
    static inline int appOpenAdMinGap;
    static inline int maxAppOpenAdsPerSession;

    // Online services, banners and links.
    static inline int isApiEnabled;
    static inline int showCrossPromoBanners;
    static inline int bannerSystem;
    static inline int useBackupServer;
    static inline int bannerListFromRemoteConfig;
    static inline int cloudBannerCacheHours;
    static inline std::string contactNoticeCountries;
    static inline std::string storeUrl;
    static inline std::string chatInviteUrl;
    static inline std::string socialPageUrl;
    static inline std::string shortVideoUrl;
    static inline std::string videoChannelUrl;

    // Defaults of stored data and the version text.
    static inline std::string versionName;
    static inline std::string defaultLastSongId;
    static inline int defaultSongDataVersion;
    static inline int defaultClientSongCount;

    // Read and cached by the remote configuration only.
    static inline int minSessionsForRatePrompt;
    static inline int mnbgen;
    static inline float mtsmn;
    static inline float mtmncl;

    // The store page that storeUrl starts with; the application identifier is appended to it.
    static constexpr const char* kStorePageAddress = "https://play.google.com/store/apps/details?id=";

    // Every field back to its compiled default, in declaration order; then storeUrl and the two
    // colours derived from mainColor and colorOffset.
    static void ApplyDefaults();

    // Runs ApplyDefaults once per process and arranges for it to run again between tests.
    static bool Initialise();
};

namespace detail {
// Every file that reads the configuration pulls this in, so the defaults are in place before main
// (and engine::Application's identifier, included above, is initialised before it).
inline const bool gameConfigInitialised = GameConfig::Initialise();
}  // namespace detail

}  // namespace game
