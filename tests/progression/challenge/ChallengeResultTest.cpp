// The challenge result scene's outcomes: a broken run shows the goal's live texts at the break, a
// finished song WIN or LOSE by the verdict the run's handler reached (never judging the song
// again), a lost song the ordinary game-over panel; the advert pass is offered only while the
// node has no passed goal and leads further.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataTransaction.h"
#include "core/SongData.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "progression/challenge/ChallengeBrokenGameResult.h"
#include "progression/challenge/ChallengeGameResult.h"
#include "progression/challenge/ChallengeGameResultController.h"
#include "progression/filters/CountableFilters.h"
#include "tests/support/ChallengeFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {

using game::GameResultKind;
using testing_support::ChallengeMap;

// Loads the real result scene with a prepared outcome and checks which panel, texts and buttons it
// brings up. Open plays the part of the match: it sets the playing goal, fills the DataTransaction
// singleton, loads the scene and hands back its controller. The scene takes its outcome from that
// singleton, so everything must be in place before the load. What was passed earlier comes from
// the challenge store instead, which the table test clears and fills before each Open.
class ChallengeResultTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::LevelController* level =
            testing_support::MakeLevelController(engine::Resources::Load<game::SongData>("SongData"));
        level->listSong = level->songData->listSong;
        // Only "warm-up" leads further. "leaf" has goals but no link, which gives the table a node
        // where passing by advert would open nothing.
        for (const char* id : {"warm-up", "next", "leaf"}) map.Add(id);
        map.Link("warm-up", {"next"});
        // The first goal is the one Open sets as playing; "other" is there to be marked as passed
        // before.
        for (const char* id : {"warm-up", "leaf"})
            map[id]->challengeAchievements = {testing_support::MissGoal("no-miss", "demo-sunrise"),
                                              testing_support::MissGoal("other", "demo-sunrise")};
    }

    // Returns null when the scene's controller is missing or of another type, so callers assert on
    // the result before using it.
    game::ChallengeGameResultController* Open(const std::string& node, GameResultKind kind, bool verdict, int misses) {
        map[node]->SetPlaying(map[node]->challengeAchievements.front());
        auto record = std::make_shared<game::MatchRecorder>();
        record->SongId = "demo-sunrise";
        record->MissCount = misses;
        game::DataTransaction& handover = *game::DataTransaction::Instance();
        // Both the broken context and the finished song are filled whatever the kind, and all four
        // fields are overwritten, so nothing carries over from an earlier row. The scene has to
        // pick its panel by gameResult, not by which pointer is set.
        handover.gameResult = kind;
        handover.challengeGoalPassed = verdict;
        handover.onBrokeChallengeContext = std::make_shared<game::BrokeChallengeContext>(record, map[node]);
        handover.onFinishedSongActivity = std::make_shared<game::FinishedSongActivity>(record);
        engine::SceneManager::LoadScene(game::SceneController::SCENE_CHALLENGE_GAME_RESULT);
        Step(3);
        return dynamic_cast<game::ChallengeGameResultController*>(game::GameResultSceneController::ins.get());
    }

    // An empty reference counts as not shown, and so does an object whose parent is inactive.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

    ChallengeMap map;
};

TEST_F(ChallengeResultTest, EachStoredOutcomeShowsItsPanelHeadlineAndButtons) {
    struct Case {
        const char* name;
        const char* node;
        GameResultKind kind;
        bool verdict;
        int misses;
        bool otherGoalPassed;
        const char* panel;  // "broken", "finished" or "game over"
        const char* text;  // the broken panel's content, or the finished panel's headline
        bool next, replay, unlock;
    };
    // One miss against a limit of "less than 1": 1 < 1 is false, hence the red text.
    const char* kRed = "<color=#FF0000>Miss < 1: 1</color>";
    // The verdict, not the kind, decides the headline: a song that was WON with the verdict false
    // reads LOSE. The advert button needs a node that leads on and has no passed goal, so it shows
    // for "warm-up", but not for "leaf" nor once "other" is passed.
    const Case cases[] = {
        {"broken", "warm-up", GameResultKind::CHALLENGE_BROKEN, false, 1, false, "broken", kRed, false, true, true},
        {"broken, a goal of the node passed before", "warm-up", GameResultKind::CHALLENGE_BROKEN, false, 1, true,
         "broken", kRed, false, true, false},
        {"broken on a node that leads nowhere", "leaf", GameResultKind::CHALLENGE_BROKEN, false, 1, false, "broken",
         kRed, false, true, false},
        {"won and met", "warm-up", GameResultKind::WIN, true, 0, false, "finished", "<color=#00FF00>WIN</color>", true,
         false, false},
        {"won, not met", "warm-up", GameResultKind::WIN, false, 1, false, "finished", "<color=#FF0000>LOSE</color>",
         false, true, true},
        {"won, not met, passed before", "warm-up", GameResultKind::WIN, false, 1, true, "finished",
         "<color=#FF0000>LOSE</color>", false, true, false},
        {"lost", "warm-up", GameResultKind::LOSE, false, 3, false, "game over", "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passes live in the preferences and would outlast a row: "other", marked on "warm-up" in
        // the second row, would hide the advert button that the "won, not met" row expects. The
        // clearing must come before the mark below, and both before the scene opens.
        engine::PlayerPrefs::DeleteAll();
        if (c.otherGoalPassed) game::StoreProvider::instance.ChallengeStore().MarkGotOver(c.node, "other");
        game::ChallengeGameResultController* scene = Open(c.node, c.kind, c.verdict, c.misses);
        ASSERT_NE(scene, nullptr);
        game::ChallengeBrokenGameResult* broken = scene->challengeBrokenGameResult.get();
        game::ChallengeGameResult* finished = scene->challengeGameResult.get();
        EXPECT_EQ(broken->gameObject()->activeInHierarchy(), std::string(c.panel) == "broken");
        EXPECT_EQ(finished->gameObject()->activeInHierarchy(), std::string(c.panel) == "finished");
        EXPECT_EQ(Shown(scene->gGameOver), std::string(c.panel) == "game over");
        if (std::string(c.panel) == "broken") {
            EXPECT_EQ(broken->txtContent->text, c.text);
            EXPECT_EQ(Shown(broken->btnUnlockWithAds), c.unlock);
        }
        if (std::string(c.panel) == "finished") {
            EXPECT_EQ(finished->txtGameResult->text, c.text);
            // With the limit at 1, any miss fails the goal, so the colour follows from the count
            // alone: 0 gives a green "Miss < 1: 0", 1 a red "Miss < 1: 1".
            EXPECT_EQ(finished->txtResult->text, std::string("- <color=") + (c.misses ? "#FF0000" : "#00FF00") +
                                                     ">Miss < 1: " + std::to_string(c.misses) + "</color>");
            EXPECT_TRUE(Shown(finished->btnHome));
            EXPECT_EQ(Shown(finished->btnNext), c.next);
            EXPECT_EQ(Shown(finished->btnReplay), c.replay);
            EXPECT_EQ(Shown(finished->btnUnlockAndNext), c.unlock);
        }
    }
}

TEST_F(ChallengeResultTest, TheFinishedPanelShowsTheRunsVerdictWithoutJudgingTheSongAgain) {
    // A goal met on the first finished song only: a second judgement would count it again and fail.
    auto once = std::make_shared<game::VolatineCountableFilter>();
    // The filter keeps its own count between judgements. With EQUALS and 1, the first matching
    // song brings the count to 1 and passes; another would make it 2 and fail.
    once->count = 1;
    once->compareModes = game::CompareMode::EQUALS;
    once->targets = {game::MissFilter::UnlimitMissFilter()};
    auto goal = map["warm-up"]->challengeAchievements.front();
    goal->filters = {once};
    // Stands in for the judgement made during the run and must come before Open, since it is what
    // moves the count to 1.
    EXPECT_TRUE(goal->Match(
        std::make_shared<game::FinishedSongActivity>(std::make_shared<game::MatchRecorder>()).get()))
        << "the run's judgement";
    game::ChallengeGameResultController* scene = Open("warm-up", GameResultKind::WIN, /*verdict=*/true, 0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->challengeGameResult->txtGameResult->text, "<color=#00FF00>WIN</color>");
    // The goal holds this same filter object, so a judgement made anywhere in the scene would show
    // up in this count.
    EXPECT_EQ(once->currentCount, 1) << "the result scene counted nothing";
}

}  // namespace
