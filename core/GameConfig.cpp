/*
 * Fills the class-wide configuration fields with their compiled values and prepares the same step
 * to be repeated. Initialise is the entry point: its first call applies the defaults and registers
 * ApplyDefaults as a static reset. Because the fields are shared by the whole program, a reset
 * overwrites whatever was stored in them since, remote values included.
 */
#include "core/GameConfig.h"

#include "core/GameStatics.h"

namespace game {
namespace {
// The publisher's pages behind the support screen's buttons. The remote configuration replaces
// them ("CSDISU", "CSFBU", "CSYTU"), so a release points them at the real pages without a build.
constexpr const char* kChatInviteUrl = "https://tapline.example/community/chat";
// ApplyDefaults copies these addresses into string fields, so replacing a field leaves the
// constant intact for the next reset.
constexpr const char* kSocialPageUrl = "https://tapline.example/community/news";
constexpr const char* kVideoChannelUrl = "https://tapline.example/community/videos";
}  // namespace

// Until this has run, the numeric fields hold zero, as static storage does. A field added to the
// class needs a line here too, or a changed value would survive a reset.
void GameConfig::ApplyDefaults() {
    baseBoxSpeed = 6.25f;
    boxSize = 1.6f;
    hitTolerance = 1.5f;
    maxJudgeScale = 2.0f;
    tapLineY = -2.9f;
    upperTapLineY = 3.8f;
    shootingTapLineY = -2.2f;
    maxCameraAspect = 0.6f;
    musicStartOffset = 0.05f;
    noteTimingOffset = 0.175f;
    sameLaneMinGap = 0.01f;
    opponentNoteMinGap = 0.5f;
    beatsPerOnsetSection = 16;
    maxLongNoteUnits = 3;
    showCharacters = 1;
    isTutorialEnabled = 1;
    isTestMode = false;

    minFocusChangeTime = 1.0f;
    minFocusChangeDistance = 1.0f;
    beatsPerFocusChange = 4;

    defaultMaxHealth = 30;
    healthPerNote = 1;
    missDamage = 2;
    maxRevivals = 2;
    reviveRewindTime = 2.0f;
    reviveInvincibleTime = 3.0f;
    freeReviveMaxSessions = 3;
    freeReviveMaxSongTime = 10;
    replayDialogType = 1;

    speedDownFactor = 0.8f;
    speedUpFactor = 2.0f;
    healthBoostFactor = 2.0f;

    twoPlayerBaseBoxSpeed = 5.0f;
    twoPlayerTapLineY = 4.2f;
    twoPlayerMinFocusChangeTime = 0.5f;
    twoPlayerMinFocusChangeDistance = 0.5f;
    twoPlayerScorePool = 200;
    twoPlayerBaseHealth = 50;
    charTestMidiStep = 6;

    adsToUnlockSong = 3;
    starsToUnlockSong = 3;
    // Song index 0 is below 1, so the first row gives 1 star. Index 1 is not, but it is below
    // 99999, so the second row gives 3.
    starsToUnlockTable = {{{1, 1}, {99999, 3}}};
    storyUnlocksSongs = 0;
    maxLastUnlockedSongs = 2;
    maxWeek = 100000;
    // The first digit, 1, stands for week 0 and the last, 9, for week 8: nine weeks in plain
    // order. Nine digits fit a 32-bit int, while a tenth could overflow it.
    weekOrder = 123456789;
    defaultDifficulty = 1;
    defaultNoteDirection = 0;
    defaultStarScore1 = 10;
    defaultStarScore2 = 20;
    defaultStarScore3 = 1000;
    starNoteFraction1 = 0.25f;
    starNoteFraction2 = 0.5f;
    starNoteFraction3 = 1.0f;
    // One text holding several ids separated by commas, without spaces.
    defaultUnlockedCharacters = "bf,Grelt,Morvask";
    defaultGunId = "gun-1";
    twoPlayerUnlockWeek = 0;
    noteUpUnlockWeek = 0;
    challengeUnlockWeek = 0;
    ballHopUnlockWeek = 0;
    shootingUnlockWeek = 0;
    charTestUnlockWeek = -1;
    requireNetworkToPlay = 0;

    firstSessionStartsGame = 1;
    appOpenAdWaitTime = 5;
    showCharacterButton = 1;
    // Colour channels run from 0 to 1, so 0.627451 is 160 out of 255.
    mainColor = {0.627451f, 0.8666667f, 1.0f, 1.0f};
    disabledColor = {0.41960785f, 0.41960785f, 0.41960785f, 1.0f};
    buColor = engine::Color::black();
    colorOffset = {0.54901963f, 0.27450982f, 0.43137255f};

    minSongsForInterstitial = 0;
    minSessionsForInterstitial = 2;
    interstitialInterval = 5;
    menuInterstitialInterval = 60;
    minSongsForInGameBanner = 20;
    allowBannerInGame = 0;
    appOpenAdMinGap = 10;
    maxAppOpenAdsPerSession = 1;

    isApiEnabled = 0;
    showCrossPromoBanners = 1;
    bannerSystem = 0;
    useBackupServer = 0;
    bannerListFromRemoteConfig = 0;
    cloudBannerCacheHours = 24;
    contactNoticeCountries = "CN";
    chatInviteUrl = kChatInviteUrl;
    socialPageUrl = kSocialPageUrl;
    shortVideoUrl = "";
    videoChannelUrl = kVideoChannelUrl;

    versionName = TAPLINE_VERSION;  // the build's one version, which --version prints too
    defaultLastSongId = "";
    defaultSongDataVersion = 5;
    defaultClientSongCount = 40;

    minSessionsForRatePrompt = 2;
    mnbgen = 16;
    mtsmn = 0.035f;
    mtmncl = 0.08f;

    storeUrl = std::string(kStorePageAddress) + engine::Application::identifier;
    // Derived from the compiled main colour only: a remote main colour leaves these as they are.
    const engine::Color offset{colorOffset.x, colorOffset.y, colorOffset.z, 0.0f};
    // Needs mainColor and colorOffset set above. The plain sum is about 1.18, 1.14, 1.43, past 1
    // in each channel, and the difference below is about 0.08, 0.59, 0.57. Alpha is set to 1 in
    // both.
    brightColor = (mainColor + offset).WithAlpha(1.0f);
    darkColor = (mainColor - offset).WithAlpha(1.0f);
}

bool GameConfig::Initialise() {
    // A function-local static is initialised once even if several threads arrive together, so
    // later calls just return true without touching the fields. That keeps a late call from wiping
    // remote values.
    static const bool done = [] {
        ApplyDefaults();
        RegisterStaticReset(&GameConfig::ApplyDefaults);
        return true;
    }();
    return done;
}

}  // namespace game
