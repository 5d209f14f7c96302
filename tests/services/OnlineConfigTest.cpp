// Where the game finds its servers: entries of online.json by path, and one warning per run and
// missing piece (never an error, never a value).

#include <gtest/gtest.h>

#include <fstream>

#include "services/OnlineConfig.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogLevel;
using game::OnlineConfig;

class OnlineConfigTest : public testing_support::EngineTest {};

TEST_F(OnlineConfigTest, EntriesAreReadByPathAndEachMissingOneWarnsOnce) {
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before Reload reads it.
    std::ofstream(dataDir / OnlineConfig::kFile)
        << R"({"cloud": {"leaderboard": "http://127.0.0.1:9/leaderboard", "cloudToken": ""},
              "legacy": {"secret": "s3cr3t-value"}, "time": 5})";
    OnlineConfig::Reload();
    EXPECT_EQ(OnlineConfig::Get(OnlineConfig::kLeaderboard), "http://127.0.0.1:9/leaderboard");
    EXPECT_EQ(OnlineConfig::Get(OnlineConfig::kLegacySecret), "s3cr3t-value");
    // The first is present but empty, the second is a number, and the other two are absent; all
    // four count as missing.
    for (std::string_view missing : {OnlineConfig::kCloudToken, OnlineConfig::kTime, OnlineConfig::kGeolocation,
                                     OnlineConfig::kSupporter}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(OnlineConfig::Get(missing)) << "empty, not text, or absent";
        // The second question is what makes the count of 1 below mean "once" and not "once per
        // call".
        EXPECT_FALSE(OnlineConfig::Get(missing));
        EXPECT_EQ(logs->CountContaining("has no \"" + std::string(missing) + "\""), 1);
    }
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
    // The value was handed out by Get above, and still must not show up in the log.
    EXPECT_FALSE(logs->Contains("s3cr3t-value"));
}

TEST_F(OnlineConfigTest, AMissingOrBrokenFileIsOfflinePlayWithOneWarning) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* warning;
    };
    const Case cases[] = {
        {"no file", nullptr, "No online.json in the data folder"},
        {"broken", "{ \"cloud\": ", "online.json could not be read"},
        {"not an object", "[1, 2]", "online.json could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dataDir / OnlineConfig::kFile);
        if (c.text) std::ofstream(dataDir / OnlineConfig::kFile) << c.text;
        // Also makes the warning due again, which the third case needs: it expects the same text
        // as the second.
        OnlineConfig::Reload();
        // Taken after Reload, so the one warning counted has to come from the first Get. The
        // second Get asks for another key and adds none, because the warning is about the file and
        // not the entry.
        const int before = logs->CountContaining(c.warning);
        EXPECT_FALSE(OnlineConfig::Get(OnlineConfig::kLeaderboard));
        EXPECT_FALSE(OnlineConfig::Get(OnlineConfig::kTime));
        EXPECT_EQ(logs->CountContaining(c.warning), before + 1);
    }
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
}

}  // namespace
