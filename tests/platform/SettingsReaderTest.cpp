// Hand-written settings files of the data folder: a value of the wrong type or out of range is one
// warning naming the file and the key, and the run goes on with the default (or the nearest end).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/Analytics.h"
#include "platform/ads/AdSettings.h"
#include "platform/packs/AssetPackDelivery.h"
#include "tests/support/EngineTest.h"

namespace {
using platform::AdSettings;
using platform::AssetPackDelivery;

// Adds nothing to the base; it only gives these tests a suite name of their own.
class SettingsReaderTest : public testing_support::EngineTest {};

TEST_F(SettingsReaderTest, WrongTypesKeepTheDefaultAndRangesTheNearestEndWithOneWarningEach) {
    // One row is a settings file, its text, the reader to call, the number expected, and a part of
    // the warning that must appear.
    struct Case {
        const char* file;
        const char* text;
        std::function<double()> read;  // the setting as the game sees it
        double expected;
        const char* warning;  // nullptr: none
    };
    // Each reader goes through the same calls the game uses. Switches are turned into 0.0 or 1.0,
    // so that one comparison of doubles serves every row.
    auto fill = [] { return AdSettings::Load().primary.fillRate; };
    auto adsOn = [] { return double(AdSettings::Load().enabled); };
    auto rewarded = [] { return AdSettings::Load().rewardedSeconds; };
    auto fallbackDelay = [] { return AdSettings::Load().fallback.loadDelay; };
    auto frames = [] { return double(AssetPackDelivery::simulation().downloadFrames); };
    auto wifi = [] { return double(AssetPackDelivery::simulation().waitForWifi); };
    // A wrong type gives the default, while a number out of range gives the nearest end. Both
    // "high" and 1.5 end as a fillRate of 1, the first because 1 is the default and the second
    // because 1 is the top of the range. A rewardedSeconds of -2 becomes 0. Values are not
    // converted: 2.5 frames are not rounded, and 1 does not count as true. A list in place of an
    // object costs one warning for the whole group.
    const Case cases[] = {
        {"ads.json", R"({"primary": {"fillRate": 0.25}})", fill, 0.25, nullptr},
        {"ads.json", R"({"primary": {"fillRate": "high"}})", fill, 1.0,
         R"(Settings ads.json: "primary.fillRate" should be a number, not "high"; the default 1 is used)"},
        {"ads.json", R"({"primary": {"fillRate": 1.5}})", fill, 1.0,
         R"("primary.fillRate" is 1.5, out of the range 0 to 1; 1 is used)"},
        {"ads.json", R"({"enabled": "no"})", adsOn, 1.0,
         R"("enabled" should be true or false, not "no"; the default true is used)"},
        {"ads.json", R"({"rewardedSeconds": -2})", rewarded, 0.0, R"("rewardedSeconds" is -2, out of the range)"},
        {"ads.json", R"({"fallback": [1, 2]})", fallbackDelay, 1.5,
         R"("fallback" should be an object, not [1,2]; its settings keep their defaults)"},
        {"platform.json", R"({"assetPacks": {"downloadFrames": 3}})", frames, 3.0, nullptr},
        {"platform.json", R"({"assetPacks": {"downloadFrames": "fast"}})", frames, 30.0,
         R"(Settings platform.json: "assetPacks.downloadFrames" should be a whole number, not "fast")"},
        {"platform.json", R"({"assetPacks": {"downloadFrames": 2.5}})", frames, 30.0,
         R"("assetPacks.downloadFrames" should be a whole number, not 2.5)"},
        {"platform.json", R"({"assetPacks": {"waitForWifi": 1}})", wifi, 0.0,
         R"("assetPacks.waitForWifi" should be true or false, not 1; the default false is used)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Restart begins the new run.
        std::ofstream(dataDir / c.file, std::ios::trunc) << c.text;
        Restart();  // settings are read once per run
        // Cleared after Restart, so the counts below cover only what c.read() logs. A warning
        // raised during Restart itself would be lost here and fail the row.
        logs->Clear();
        EXPECT_DOUBLE_EQ(c.read(), c.expected);
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning), c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, c.warning));
        }
        EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0) << "a readable file with a bad value is no error";
        // Otherwise the last ads.json would still be lying there while the platform.json rows run.
        std::filesystem::remove(dataDir / c.file);
    }
}

TEST_F(SettingsReaderTest, AnalyticsSettingsOfTheWrongTypeAreWarnedAboutToo) {
    std::ofstream(dataDir / platform::Analytics::kSettingsFile)
        << R"({"analytics": {"remoteConfigDelay": "soon", "writeEventsFile": "no"}})";
    platform::Analytics::Initialize();
    // Both bad keys sit in one file, and each gets its own warning; the first does not end the
    // reading.
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, R"("analytics.remoteConfigDelay" should be a number)"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, R"("analytics.writeEventsFile" should be true or false)"));
    // The extra 0.1 s carries the clock past the default delay instead of stopping right on it.
    StepSeconds(platform::Analytics::kDefaultRemoteConfigDelay + 0.1);
    EXPECT_TRUE(platform::Analytics::IsRemoteConfigsReady()) << "the default delay holds";
    platform::Analytics::NewDesignEvent("x");
    EXPECT_TRUE(std::filesystem::exists(dataDir / platform::Analytics::kEventsFile)) << "the default is to write";
}

}  // namespace
