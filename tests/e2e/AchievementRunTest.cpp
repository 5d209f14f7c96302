// Achievements earned by whole runs on a fresh data folder: the flawless "Sunrise Run" of the
// README's script collects the song's achievement and the hidden no-miss one, pops them up over
// the result and reports them to analytics; the same run again collects nothing new; the list
// opened from mode select shows the collected ones first and the counting one at 1 / 3; a run
// without touches that is lost is seen by the lost-song achievement only.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/prefabs/AchievementPrefabs.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "core/StoreProvider.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "platform/Analytics.h"
#include "progression/achievements/AchievementCenterController.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "tests/e2e/EndToEndTest.h"
#include "tests/support/AchievementFixtures.h"

namespace {

constexpr const char* kCollected = "ICustomGameEvent:OnCollectedAchievement:";

class AchievementRunTest : public testing_support::EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        // No interstitial between the song and its result.
        std::ofstream(dataDir / "ads.json") << R"({"enabled": false})";
    }

    // "PlaySong" ("Sunrise Run" on normal) with the touches of the README's script, up to the
    // result scene; empty touches lose the song (every revive declined).
    void PlaySunrise(const std::string& script) {
        Restart();
        if (!script.empty())
            engine::Input::AddSource(engine::TouchScript::Load(
                testing_support::FixturePath("../../docs/screenshots/" + script)));
        engine::SceneManager::LoadScene("PlaySong");
        ASSERT_TRUE(StepUntil(
            [&] {
                if (script.empty() && engine::Time::frameCount % 60 == 0) DeclineRevive();
                return ActiveScene() == game::SceneController::SCENE_GAME_RESULT;
            },
            60 * 150));
        Step(3);  // the bus hands the outcome to the scene's handler
    }

    // Titles on the notification panel, in order; none when it is hidden.
    static std::vector<std::string> NotifiedTitles() {
        std::vector<std::string> titles;
        auto* panel = engine::FindObjectOfType<game::AchievementNotificationController>(true);
        if (!panel || !panel->gameObject()->activeInHierarchy()) return titles;
        for (auto* item : panel->gameObject()->GetComponentsInChildren<game::AchievementNotificationItemController>())
            titles.push_back(item->txtTitle->text);
        return titles;
    }

    // Collection events written to the data folder's analytics file, by every run so far.
    std::vector<std::string> CollectedInFile() const {
        std::ifstream in(dataDir / platform::Analytics::kEventsFile);
        std::vector<std::string> ids;
        for (std::string line; std::getline(in, line);)
            if (auto at = line.find(kCollected); at != std::string::npos) {
                auto start = at + std::string(kCollected).size();
                ids.push_back(line.substr(start, line.find('"', start) - start));
            }
        return ids;
    }
};

TEST_F(AchievementRunTest, APerfectRunCollectsOnceAndTheListShowsItFirst) {
    PlaySunrise("sunrise-perfect.json");
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Handle activity: "));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, ", type: FinishedSongActivity"));
    EXPECT_EQ(NotifiedTitles(), (std::vector<std::string>{"First light", "Flawless"}));
    EXPECT_EQ(CollectedInFile(), (std::vector<std::string>{"first_song", "flawless"}));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);

    // The list from mode select: the two collected first, the counting one at 1 / 3.
    engine::SceneManager::LoadScene(game::SceneController::SCENE_MODE_SELECT);
    Step(5);
    auto* center = engine::FindObjectOfType<game::AchievementCenterController>(true);
    ASSERT_NE(center, nullptr);
    center->ShowAchievementList();
    Step(2);
    std::vector<std::string> rows;
    std::string counting;
    for (auto* item : center->gameObject()->GetComponentsInChildren<game::AchievementItemController>()) {
        rows.push_back(item->achievement->Id());
        if (item->achievement->Id() == "three_songs") {
            EXPECT_TRUE(item->progressContainer->activeInHierarchy());
            counting = item->txtProgressDetail->text;
        }
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"first_song", "flawless", "try_again", "three_songs", "harbour_week"}));
    EXPECT_EQ(counting, "1 / 3");

    // The same run again: handled, nothing new.
    logs->Clear();
    PlaySunrise("sunrise-perfect.json");
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Show achievements: 0"));
    EXPECT_TRUE(NotifiedTitles().empty());
    EXPECT_EQ(CollectedInFile(), (std::vector<std::string>{"first_song", "flawless"}));
}

TEST_F(AchievementRunTest, ALostRunIsSeenByTheLostSongAchievementOnly) {
    PlaySunrise("");
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, ", type: MatchResultActivity"));
    EXPECT_EQ(NotifiedTitles(), (std::vector<std::string>{"Back on your feet"}));
    EXPECT_EQ(CollectedInFile(), (std::vector<std::string>{"try_again"}));
    EXPECT_EQ(game::StoreProvider::instance.AchievementStore().GetCounter("three_songs"), 0);
}

}  // namespace
