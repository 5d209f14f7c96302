/*
 * Drives the static Analytics interface and checks what it leaves on disk, in memory and in the
 * log. Settings and remote values are written into the test's data folder first, Initialize is
 * called, and the engine is stepped so that the configured delay can pass. Events are read back by
 * parsing the events file line by line and compared with the list kept in memory. Because the
 * interface is static, its state carries over from call to call within a test, and Restart marks
 * the start of a new run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "platform/Analytics.h"
#include "tests/support/EngineTest.h"

namespace {
using platform::Analytics;

class AnalyticsTest : public testing_support::EngineTest {
protected:
    void WriteDataFile(const std::string& name, const std::string& text) {
        std::ofstream(dataDir / name, std::ios::binary) << text;
    }
    // Opens the file afresh on each call and parses every line by itself, so a broken line fails
    // the test with its own text and the rest are still read. Broken lines are left out of the
    // result, and a missing file gives an empty vector.
    std::vector<engine::JsonNode> EventLines() {
        std::ifstream in(dataDir / Analytics::kEventsFile);
        std::vector<engine::JsonNode> lines;
        for (std::string line; std::getline(in, line);) {
            auto node = engine::JsonNode::Parse(line);
            EXPECT_TRUE(node.has_value()) << line;
            if (node) lines.push_back(*node);
        }
        return lines;
    }
};

TEST_F(AnalyticsTest, EveryKindOfEventIsAppendedAsOneJsonLine) {
    Analytics::NewDesignEvent("DataConvert:start-game");
    Analytics::NewDesignEvent("Shop:coins", 2.5f);
    Analytics::NewProgressionEvent(platform::ProgressionStatus::Complete, "song_index_1", 900);
    Analytics::NewAdEvent(platform::AdAction::Show, platform::AdType::Interstitial, "network-a", "game-end");
    Analytics::NewErrorEvent(platform::ErrorSeverity::Warning, "chart missing");
    auto lines = EventLines();
    // Fatal, because the checks below index up to lines[4].
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["type"].AsString(), "design");
    EXPECT_EQ(lines[0]["event"].AsString(), "DataConvert:start-game");
    // An event sent without a number has no value key at all, so it cannot be mistaken for one
    // that reported 0.
    EXPECT_FALSE(lines[0].HasKey("value"));
    EXPECT_FLOAT_EQ(lines[1]["value"].AsFloat(), 2.5f);
    EXPECT_EQ(lines[2]["status"].AsString(), "Complete");
    EXPECT_EQ(lines[2]["progression"].AsString(), "song_index_1");
    EXPECT_EQ(lines[2]["score"].AsInt(), 900);
    EXPECT_EQ(lines[3]["action"].AsString(), "Show");
    EXPECT_EQ(lines[3]["adType"].AsString(), "Interstitial");
    EXPECT_EQ(lines[3]["placement"].AsString(), "game-end");
    EXPECT_EQ(lines[4]["severity"].AsString(), "Warning");
    EXPECT_EQ(Analytics::RecordedEvents().size(), 5u);
}

TEST_F(AnalyticsTest, RemoteValuesArriveAfterTheDelay) {
    WriteDataFile(Analytics::kRemoteValuesFile, R"({"TBTAVIDEO": "9", "DBSPEED": 7.5, "UNAB": 2})");
    WriteDataFile(Analytics::kSettingsFile, R"({"analytics": {"remoteConfigDelay": 0.5}})");
    EXPECT_FALSE(Analytics::IsRemoteConfigsReady());  // not initialised yet
    Analytics::Initialize();
    EXPECT_FALSE(Analytics::IsRemoteConfigsReady());
    EXPECT_EQ(Analytics::GetRemoteConfigsValueAsString("TBTAVIDEO", "d"), "d");
    // 0.4 s is short of the 0.5 s delay in the settings file; the next 0.2 s makes 0.6 s and
    // passes it.
    StepSeconds(0.4);
    EXPECT_FALSE(Analytics::IsRemoteConfigsReady());
    StepSeconds(0.2);
    ASSERT_TRUE(Analytics::IsRemoteConfigsReady());
    EXPECT_EQ(Analytics::GetRemoteConfigsValueAsString("TBTAVIDEO", "d"), "9");
    // Numbers in the file are handed out as text in their short form, 7.5 as "7.5" and 2 as "2".
    EXPECT_EQ(Analytics::GetRemoteConfigsValueAsString("DBSPEED", ""), "7.5");
    EXPECT_EQ(Analytics::GetRemoteConfigsValueAsString("UNAB", ""), "2");
    EXPECT_EQ(Analytics::GetRemoteConfigsValueAsString("MISSING", "d"), "d");
}

TEST_F(AnalyticsTest, NoValuesFileIsARemoteWithoutValues) {
    Analytics::SetRemoteConfigDelay(0);
    Analytics::Initialize();
    EXPECT_TRUE(Analytics::IsRemoteConfigsReady());
    EXPECT_EQ(Analytics::GetRemoteConfigsValueAsString("TBTAVIDEO", "d"), "d");
    // A missing file counts as a finished fetch with nothing in it, so callers get their defaults
    // and no error is logged.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(AnalyticsTest, BrokenValuesFileIsLoggedOnceAndNeverBecomesReady) {
    // The comma before the closing brace makes this invalid JSON.
    WriteDataFile(Analytics::kRemoteValuesFile, R"({"TBTAVIDEO": "9",)");
    Analytics::SetRemoteConfigDelay(0);
    Analytics::Initialize();
    // Several frames pass so that a load repeated each frame would push the error count above 1.
    Step(5);
    EXPECT_FALSE(Analytics::IsRemoteConfigsReady());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(logs->Contains("remote-config.json"));
}

TEST_F(AnalyticsTest, ARestartStartsUninitialisedWithNoEvents) {
    Analytics::Initialize();
    Analytics::NewDesignEvent("x");
    Restart();
    EXPECT_FALSE(Analytics::IsInitialized());
    EXPECT_TRUE(Analytics::RecordedEvents().empty());
    Analytics::NewDesignEvent("y");
    EXPECT_EQ(EventLines().size(), 2u);  // the file keeps both runs
}

TEST_F(AnalyticsTest, AnEventsFileThatIsALinkIsRefusedOnceAndNothingIsWrittenThroughIt) {
    testing_support::TempFolder outside;
    const std::filesystem::path target = outside.path() / "elsewhere.txt";
    std::ofstream(target) << "keep";
    std::filesystem::create_symlink(target, dataDir / Analytics::kEventsFile);
    Analytics::NewDesignEvent("first");
    Analytics::NewDesignEvent("second");
    // Two events are sent but the refusal is logged once; both events still reach the list in
    // memory.
    EXPECT_EQ(logs->CountContaining("is a symbolic link, which is not followed"), 1);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "they are kept in memory only this run"));
    std::ifstream in(target);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(Analytics::RecordedEvents().size(), 2u);
}

}  // namespace
