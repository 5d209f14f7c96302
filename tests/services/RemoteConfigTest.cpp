/*
 * Follows remote settings from their source into the static GameConfig fields. A test writes a
 * file of remote values, starts the analytics SDK with a chosen delay and then creates the reader,
 * which applies the texts cached in PlayerPrefs at once and announces it, then applies and caches
 * the fresh ones when the SDK is ready and announces again. Values that cannot be used leave their
 * field as it was. The fields and the cache are shared state that outlives a reader, which is how
 * one test plays two launches in a row.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>

#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "platform/Analytics.h"
#include "services/RemoteConfig.h"
#include "tests/support/EngineTest.h"

namespace {
using game::GameConfig;
using game::RemoteConfig;
using platform::Analytics;

class RemoteConfigTest : public testing_support::EngineTest {
protected:
    // Truncates, so each call replaces the whole set of remote values instead of adding to it.
    void RemoteValues(const std::string& json) {
        std::ofstream(dataDir / Analytics::kRemoteValuesFile, std::ios::binary | std::ios::trunc) << json;
    }
    // The first scene's reader, counting its announcements from its start on.
    RemoteConfig* StartReader() {
        // Holds back the component's start until this function returns. The listener is therefore
        // in place for the first announcement, and `loads` is already 1 when the caller gets the
        // reader.
        engine::ConstructionScope scope;
        auto* reader = engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
        reader->onRemoteConfigLoad.AddListener([this] { ++loads; });
        return reader;
    }
    // The analytics SDK starts with the play state; here on its own.
    void StartAnalytics(double delay = 0.5) {
        // With a delay of 0 the values are ready by the next frame; tests that call Step() once
        // depend on that.
        Analytics::SetRemoteConfigDelay(delay);
        Analytics::Initialize();
    }
    int loads = 0;
};

TEST_F(RemoteConfigTest, WithNoCacheAndNoSdkEveryFieldKeepsItsDefault) {
    int atStart = 0;
    {
        engine::ConstructionScope scope;
        auto* reader = engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
        reader->onRemoteConfigLoad.AddListener([&] { ++atStart; });
    }
    EXPECT_EQ(atStart, 1);
    // 120 frames leave ample room for a second run, which must not come while the SDK is not
    // started.
    Step(120);
    EXPECT_EQ(atStart, 1);  // the SDK never started, so no second run
    EXPECT_FLOAT_EQ(GameConfig::baseBoxSpeed, 6.25f);
    EXPECT_EQ(GameConfig::interstitialInterval, 5);
    EXPECT_EQ(GameConfig::weekOrder, 123456789);
    EXPECT_EQ(RemoteConfig::KeyCount(), 75u);
    EXPECT_FALSE(logs->Contains("Remote configuration applied from cached values"))
        << "a first start has no cached values to speak of";
}

TEST_F(RemoteConfigTest, FreshValuesApplyOnceWhenTheSdkIsReadyAndAreCachedForTheNextStart) {
    // Most values arrive as text, but NATUSONG is a JSON number and has to be taken as well.
    RemoteValues(R"({"TBTAVIDEO": "9", "DBSPEED": "7.5", "maColor": "#FF0000", "UNLOCKCID": "bf,pico",
                     "PBMUW": "4", "NATUSONG": 0})");
    StartAnalytics(0.5);
    RemoteConfig* reader = StartReader();
    EXPECT_EQ(loads, 1);
    // The announcement for the cached run has been made, yet isLoad stays false until fresh values
    // are in.
    EXPECT_FALSE(reader->isLoad);
    EXPECT_EQ(GameConfig::interstitialInterval, 5);
    // Goes just past the SDK's delay of 0.5 seconds.
    StepSeconds(0.6);
    EXPECT_TRUE(reader->isLoad);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(GameConfig::interstitialInterval, 9);
    EXPECT_FLOAT_EQ(GameConfig::baseBoxSpeed, 7.5f);
    EXPECT_EQ(GameConfig::mainColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(GameConfig::defaultUnlockedCharacters, "bf,pico");
    EXPECT_EQ(GameConfig::ballHopUnlockWeek, 4);
    EXPECT_EQ(GameConfig::adsToUnlockSong, 0);
    // A remote main colour leaves the derived colours alone.
    EXPECT_NEAR(GameConfig::brightColor.r, 1.1764706f, 1e-6f);
    EXPECT_TRUE(logs->Contains("DBSPEED = 7.5"));
    EXPECT_TRUE(logs->Contains("Remote configuration applied from fresh values: maColor = #FF0000FF"));
    Step(60);
    EXPECT_EQ(loads, 2);  // at most once per run

    // Next launch: the SDK is slow, the cache serves at once.
    std::filesystem::remove(dataDir / Analytics::kRemoteValuesFile);
    Restart();
    // Shows that the restart put the field back to its default, so the 9 that follows is read anew
    // and not left over.
    EXPECT_EQ(GameConfig::interstitialInterval, 5);
    // The counter belongs to the fixture and keeps its value across Restart.
    loads = 0;
    StartReader();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameConfig::interstitialInterval, 9);
    EXPECT_FLOAT_EQ(GameConfig::baseBoxSpeed, 7.5f);
    EXPECT_EQ(GameConfig::mainColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(GameConfig::ballHopUnlockWeek, 4);
    EXPECT_TRUE(logs->Contains("Remote configuration applied from cached values: maColor = #FF0000FF"));
}

TEST_F(RemoteConfigTest, UnparsableValuesKeepTheDefaults) {
    // "12.5" is not cut to 12 for a whole number, 99999999999 is beyond a 32-bit integer, "nan" is
    // refused although number parsers commonly accept it, and "1,5" is not read as 1 or 1.5.
    RemoteValues(R"({"TBTAVIDEO": "abc", "DBSPEED": "fast", "MAXHEL": "12.5", "maColor": "#12", "disColor": "",
                     "NUMREVIVAL": "99999999999", "DTCDEF": "nan", "LINEPOSY": "1,5"})");
    StartAnalytics(0);
    StartReader();
    Step();
    // The fresh run is announced even though none of its values could be used.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(GameConfig::interstitialInterval, 5);
    EXPECT_FLOAT_EQ(GameConfig::baseBoxSpeed, 6.25f);
    EXPECT_EQ(GameConfig::defaultMaxHealth, 30);
    EXPECT_EQ(GameConfig::maxRevivals, 2);
    EXPECT_FLOAT_EQ(GameConfig::noteTimingOffset, 0.175f);
    EXPECT_FLOAT_EQ(GameConfig::tapLineY, -2.9f);
    EXPECT_NEAR(GameConfig::mainColor.g, 0.8666667f, 1e-6f);
    EXPECT_NEAR(GameConfig::disabledColor.r, 0.41960785f, 1e-6f);
    // An unusable text therefore comes back from the cache on the next start and has to be refused
    // there again.
    EXPECT_EQ(engine::PlayerPrefs::GetString("TBTAVIDEO"), "abc");  // the text is cached as it came
}

TEST_F(RemoteConfigTest, NumbersAreReadTheInvariantWay) {
    std::setlocale(LC_NUMERIC, "C");
    // Surrounding spaces, a plus sign, an exponent (1e-2 is 0.01) and a bare point at either end
    // are accepted. The -4 arrives as it is: reading sets no lower bound.
    RemoteValues(R"({"DBSPEED": " +7.25 ", "TIMEB2NCI": "1e-2", "MAXHEL": "-4", "TIMEUDAR": "3.", "OBOXT": ".5"})");
    StartAnalytics(0);
    StartReader();
    Step();
    EXPECT_FLOAT_EQ(GameConfig::baseBoxSpeed, 7.25f);
    EXPECT_FLOAT_EQ(GameConfig::sameLaneMinGap, 0.01f);
    EXPECT_EQ(GameConfig::defaultMaxHealth, -4);
    EXPECT_FLOAT_EQ(GameConfig::reviveInvincibleTime, 3.0f);
    EXPECT_FLOAT_EQ(GameConfig::hitTolerance, 0.5f);
}

TEST_F(RemoteConfigTest, SupportLinksAreTakenOnlyWhenTheyAreWebAddresses) {
    // Compared with the value held before, so the test does not depend on what the default link
    // is.
    const std::string chat = GameConfig::chatInviteUrl;
    RemoteValues(R"json({"CSDISU": "javascript:alert(1)", "CSFBU": "https://social.example/page",
                         "CSTTU": "http://video.example/short", "CSYTU": "file:///etc/passwd"})json");
    StartAnalytics(0);
    StartReader();
    Step();
    EXPECT_EQ(GameConfig::chatInviteUrl, chat);
    EXPECT_EQ(GameConfig::socialPageUrl, "https://social.example/page");
    EXPECT_EQ(GameConfig::shortVideoUrl, "http://video.example/short");
    EXPECT_NE(GameConfig::videoChannelUrl, "file:///etc/passwd");
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Remote link CSDISU is not an http or https address"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Remote link CSYTU is not an http or https address"));
    EXPECT_FALSE(logs->Contains("Remote link CSFBU"));
}

TEST_F(RemoteConfigTest, AReadyRemoteWithoutAKeyCachesEmptyTextAndTheFieldKeepsItsValue) {
    // These stand for the cache of an earlier launch, so they have to be set before the reader
    // starts.
    engine::PlayerPrefs::SetString("TBTAVIDEO", "7");
    engine::PlayerPrefs::SetString("COUNTRYNCA", "VN");
    StartAnalytics(0.5);
    StartReader();
    EXPECT_EQ(GameConfig::interstitialInterval, 7);
    EXPECT_EQ(GameConfig::contactNoticeCountries, "VN");
    StepSeconds(0.6);
    EXPECT_EQ(GameConfig::interstitialInterval, 7);
    // The default "x" tells a stored empty text from a key that is not there: the cached 7 was
    // overwritten with "", while the field keeps its 7 for this run.
    EXPECT_EQ(engine::PlayerPrefs::GetString("TBTAVIDEO", "x"), "");
    EXPECT_EQ(GameConfig::contactNoticeCountries, "VN");
    // This key is an exception: its cached text survives a remote that does not have it.
    EXPECT_EQ(engine::PlayerPrefs::GetString("COUNTRYNCA"), "VN");
}

TEST_F(RemoteConfigTest, ReadersOfSingleKeys) {
    engine::PlayerPrefs::SetString("K1", "12");
    engine::PlayerPrefs::SetString("K2", "x");
    EXPECT_EQ(RemoteConfig::GetRemoteInt("K1", 3), 12);
    EXPECT_EQ(RemoteConfig::GetRemoteInt("K2", 3), 3);
    EXPECT_EQ(RemoteConfig::GetRemoteInt("K3", 3), 3);
    EXPECT_EQ(RemoteConfig::GetRemoteString("K3", "d"), "d");
    EXPECT_EQ(RemoteConfig::GetRemoteString("K2"), "x");
    // The name has 13 characters, one over the limit of 12, so it is refused with an error and the
    // default is returned.
    EXPECT_EQ(RemoteConfig::GetRemoteInt("THIRTEENCHARS", 5), 5);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "ERROR : KEY IS NOT ALLOW THAN 12"));
    // The unreadable "x" and the absent K3 fell back without an error; only the long name logged
    // one.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 1);
}

// Short forms double each digit, so the alpha in "#0F08" is 88 hex, 136 of 255. "#FF00" has four
// digits and is read as red, green, blue and alpha: a fully transparent yellow. Five digits fit no
// form. A colour without alpha is opaque, and names are matched in any letter case.
TEST_F(RemoteConfigTest, HtmlColours) {
    struct Case {
        const char* text;
        bool ok;
        engine::Color color;
    } cases[] = {
        {"#FF0000", true, {1, 0, 0, 1}},
        {"#00ff0080", true, {0, 1, 0, 128 / 255.0f}},
        {"#F0F", true, {1, 0, 1, 1}},
        {"#0F08", true, {0, 1, 0, 136 / 255.0f}},
        {"red", true, {1, 0, 0, 1}},
        {"White", true, {1, 1, 1, 1}},
        {"FF0000", false, {}},
        {"#FF00", true, {1, 1, 0, 0}},
        {"#FF000", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"rebeccapurple", false, {}},
    };
    for (const Case& c : cases) {
        // No accepted case expects this grey, so a parse that answers true without writing the
        // colour is caught.
        engine::Color out{0.5f, 0.5f, 0.5f, 0.5f};
        EXPECT_EQ(RemoteConfig::ParseHtmlColor(c.text, out), c.ok) << c.text;
        // For a refused text only the answer is checked, not what is left in `out`.
        if (c.ok) {
            EXPECT_NEAR(out.r, c.color.r, 1e-6f) << c.text;
            EXPECT_NEAR(out.g, c.color.g, 1e-6f) << c.text;
            EXPECT_NEAR(out.b, c.color.b, 1e-6f) << c.text;
            EXPECT_NEAR(out.a, c.color.a, 1e-6f) << c.text;
        }
    }
}

TEST_F(RemoteConfigTest, ALaterReaderRemovesItself) {
    auto* first = StartReader();
    auto* second = engine::GameObject::Create("RemoteConfig2")->AddComponent<RemoteConfig>();
    // The Ref turns false once the object is destroyed. The plain pointer `second` would dangle
    // after the Step below and must not be used there.
    engine::Ref<engine::GameObject> secondObject(second->gameObject());
    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(RemoteConfig::ins.get(), first);
}

}  // namespace
