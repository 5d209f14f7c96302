/*
 * Pins the compiled default values of the game configuration, so that a changed default shows up
 * as a failed test. The fields are static and shared by the whole process, so the tests that read
 * defaults reset the game statics first. The last test overwrites several fields and checks that
 * this same reset brings them back, which the others rely on.
 */
#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "tests/support/TestHooks.h"

namespace {
using game::GameConfig;

// Compares with a small tolerance and puts no upper limit on a channel, as some expected values
// lie above 1.
void ExpectColor(const engine::Color& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_NEAR(c.a, a, 1e-6f);
}

TEST(GameConfigTest, CompiledDefaultsOfEachGroup) {
    testing_support::ResetGameStatics();
    EXPECT_FLOAT_EQ(GameConfig::baseBoxSpeed, 6.25f);
    EXPECT_FLOAT_EQ(GameConfig::tapLineY, -2.9f);
    EXPECT_FLOAT_EQ(GameConfig::musicStartOffset, 0.05f);
    EXPECT_FLOAT_EQ(GameConfig::noteTimingOffset, 0.175f);
    EXPECT_EQ(GameConfig::isTutorialEnabled, 1);
    EXPECT_FALSE(GameConfig::isTestMode);
    EXPECT_EQ(GameConfig::defaultMaxHealth, 30);
    EXPECT_EQ(GameConfig::maxRevivals, 2);
    EXPECT_FLOAT_EQ(GameConfig::speedDownFactor, 0.8f);
    EXPECT_EQ(GameConfig::twoPlayerScorePool, 200);
    EXPECT_EQ(GameConfig::adsToUnlockSong, 3);
    EXPECT_EQ(GameConfig::starsToUnlockTable[0][0], 1);
    EXPECT_EQ(GameConfig::starsToUnlockTable[1][0], 99999);
    EXPECT_EQ(GameConfig::starsToUnlockTable[1][1], 3);
    EXPECT_EQ(GameConfig::weekOrder, 123456789);
    EXPECT_EQ(GameConfig::maxWeek, 100000);
    EXPECT_EQ(GameConfig::defaultUnlockedCharacters, "bf,Grelt,Morvask");
    EXPECT_EQ(GameConfig::defaultGunId, "gun-1");
    EXPECT_EQ(GameConfig::interstitialInterval, 5);
    EXPECT_EQ(GameConfig::menuInterstitialInterval, 60);
    EXPECT_EQ(GameConfig::cloudBannerCacheHours, 24);
    EXPECT_EQ(GameConfig::contactNoticeCountries, "CN");
    EXPECT_EQ(GameConfig::shortVideoUrl, "");
    // Compared with the build's own version macro, so a new version needs no edit here.
    EXPECT_EQ(GameConfig::versionName, TAPLINE_VERSION);
    EXPECT_EQ(GameConfig::defaultSongDataVersion, 5);
    EXPECT_FLOAT_EQ(GameConfig::mtsmn, 0.035f);
}

TEST(GameConfigTest, ModeUnlockWeeksDefaultToZeroExceptCharacterTest) {
    testing_support::ResetGameStatics();
    EXPECT_EQ(GameConfig::twoPlayerUnlockWeek, 0);
    EXPECT_EQ(GameConfig::noteUpUnlockWeek, 0);
    EXPECT_EQ(GameConfig::challengeUnlockWeek, 0);
    EXPECT_EQ(GameConfig::ballHopUnlockWeek, 0);
    EXPECT_EQ(GameConfig::shootingUnlockWeek, 0);
    // The only one of these weeks that is not 0; a shared default for all modes would break this
    // line.
    EXPECT_EQ(GameConfig::charTestUnlockWeek, -1);
}

TEST(GameConfigTest, DerivedColoursComeFromTheCompiledMainColourUnclamped) {
    testing_support::ResetGameStatics();
    ExpectColor(GameConfig::mainColor, 0.627451f, 0.8666667f, 1.0f, 1.0f);
    // Bright and dark lie the same distance either side of the main colour. For red that is 0.549:
    // 0.6275 + 0.549 = 1.1765 and 0.6275 - 0.549 = 0.0784. Clamping to 1 would lose the bright
    // values, and alpha stays 1 in both.
    ExpectColor(GameConfig::brightColor, 1.1764706f, 1.1411765f, 1.4313725f, 1.0f);
    ExpectColor(GameConfig::darkColor, 0.07843137f, 0.5921569f, 0.5686275f, 1.0f);
    ExpectColor(GameConfig::buColor, 0, 0, 0, 1);
}

TEST(GameConfigTest, StoreUrlCarriesTheApplicationIdentifier) {
    testing_support::ResetGameStatics();
    EXPECT_EQ(GameConfig::storeUrl, std::string(GameConfig::kStorePageAddress) + engine::Application::identifier);
    // A search that starts at index 0 going backwards can match only there, so this tests for the
    // prefix.
    EXPECT_EQ(GameConfig::storeUrl.rfind("https://", 0), 0u);
    for (const std::string* link : {&GameConfig::chatInviteUrl, &GameConfig::socialPageUrl, &GameConfig::videoChannelUrl})
        EXPECT_EQ(link->rfind("https://", 0), 0u) << *link;
}

TEST(GameConfigTest, TestResetRestoresEveryChangedValue) {
    // Each value set here differs from its default, so a field that the reset forgets is caught
    // below.
    GameConfig::baseBoxSpeed = 9;
    GameConfig::weekOrder = 321;
    GameConfig::mainColor = engine::Color::red();
    GameConfig::storeUrl = "x";
    GameConfig::isTestMode = true;
    testing_support::ResetGameStatics();
    EXPECT_FLOAT_EQ(GameConfig::baseBoxSpeed, 6.25f);
    EXPECT_EQ(GameConfig::weekOrder, 123456789);
    ExpectColor(GameConfig::mainColor, 0.627451f, 0.8666667f, 1.0f, 1.0f);
    // Shows only that the test value is gone; the exact address is checked in the store test.
    EXPECT_NE(GameConfig::storeUrl, "x");
    EXPECT_FALSE(GameConfig::isTestMode);
}

}  // namespace
