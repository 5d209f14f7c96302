// The challenge road map as a person plays it: a tap on the first node's "No miss" goal, Play in
// its detail, the song, the result, and back on the map. The perfect player meets the goal and
// opens the next node; a player who never touches breaks it at the first miss and can pass it by
// an advert, or is told there is none.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/prefabs/ChallengePrefabs.h"
#include "core/DataTransaction.h"
#include "core/SceneController.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "menus/SceneLoading.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"
#include "progression/challenge/ChallengeAchievementDetail.h"
#include "progression/challenge/ChallengeAchievementItemController.h"
#include "progression/challenge/ChallengeBrokenGameResult.h"
#include "progression/challenge/ChallengeController.h"
#include "progression/challenge/ChallengeGameController.h"
#include "progression/challenge/ChallengeGameResult.h"
#include "progression/challenge/ChallengeGameResultController.h"
#include "progression/challenge/ChallengeItemController.h"
#include "tests/e2e/MenuRunTest.h"
#include "tests/support/MenuFixtures.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::SceneController;

// Drives one running game from the road map through a goal's match to its result scene by taps and
// stepped frames, then checks the screen, the saved preferences and the analytics log. OpenMap has
// to come first, since PlayGoal looks for its goal on the shown map; BreakTheGoal chains the two
// and goes on to the result scene. Nodes and goals are looked up by id at every use, so the same
// lookups serve the map before the match and the one opened after it.
constexpr const char* kStart = "warm-up";
constexpr const char* kGoal = "no-miss";
constexpr const char* kNext = "first-step";
// Both networks answer every request without an advert.
constexpr const char* kNoAdverts = R"({"autoClose": true, "primary": {"initDelay": 0, "loadDelay": 0, "fillRate": 0},
                                      "fallback": {"loadDelay": 0, "fillRate": 0}})";

// The helpers that answer a value report trouble by null, false or a recorded failure, because
// gtest's ASSERT macros return from the function and so compile only where it returns void. A test
// has to assert on the answer before it uses it.
class ChallengeMapRunTest : public testing_support::MenuRunTest {
protected:
    // The road map screen, opened on its own.
    game::ChallengeController* OpenMap(const char* adverts = testing_support::kQuickAdverts) {
        OpenScene(SceneController::SCENE_CHALLENGE, adverts);
        // The nodes are not there at once, so the start node's appearance stands for a built map.
        // A timeout here is recorded without stopping, and the answer may then be null.
        EXPECT_TRUE(StepUntil([] { return Item(kStart) != nullptr; }, 120));
        Step(2);  // the map laid out
        game::ChallengeController* map = engine::FindObjectOfType<game::ChallengeController>();
        return map;
    }

    // The item of a node on the shown map (the first, when it is placed under several branches).
    static game::ChallengeItemController* Item(const std::string& node) {
        // Answers null while the node is missing or hidden, which lets the waits use this lookup
        // as their condition.
        for (auto* item : engine::FindObjectsOfType<game::ChallengeItemController>())
            if (item->Id() == node && item->gameObject()->activeInHierarchy()) return item;
        return nullptr;
    }
    static game::ChallengeAchievementItemController* GoalItem(const std::string& node, const std::string& goal) {
        // Goal ids are matched together with their node's id, and an item whose goal is not set is
        // passed over before its id is read.
        for (auto* item : engine::FindObjectsOfType<game::ChallengeAchievementItemController>())
            if (item->challengeId == node && item->goal && item->goal->id == goal &&
                item->gameObject()->activeInHierarchy())
                return item;
        return nullptr;
    }

    // Opens the goal's detail and plays it; answers once the song plays.
    bool PlayGoal() {
        game::ChallengeAchievementItemController* goal = GoalItem(kStart, kGoal);
        // Without a shown map there is no goal item, and the answer is false before anything is
        // tapped.
        if (!goal) return false;
        Tap(goal->gameObject());
        auto* detail = engine::FindObjectOfType<game::ChallengeAchievementDetail>();
        // The detail may exist while hidden, so finding it is not enough: it must be active after
        // the tap.
        if (!detail || !detail->gameObject()->activeInHierarchy()) return false;
        EXPECT_EQ(detail->txtDescription->text, "No miss");
        engine::GameObject* play = engine::GameObject::Find(content::ChallengePrefabs::kPlayButton);
        Tap(play);
        Tap(play);  // a second tap is not taken
        if (!StepUntilPlayingWall()) return false;
        // The count runs over the whole log, so a second call in the same test would also count
        // the first start; play the goal once per test.
        EXPECT_EQ(AnalyticsLines("IChallengeEvent:OnStartedChallenge:warm-up:no-miss"), 1) << "Play is taken once";
        return true;
    }

    // The scene is open and its loading screen gone, so taps reach it.
    bool AtScene(const char* scene, double seconds = 60) {
        // Both conditions are needed: the scene can already be active while the loading screen
        // still covers it. A loading screen that does not exist counts as gone.
        return StepUntilWall(
            [scene] {
                const game::SceneLoading* loading = game::SceneLoading::instance.get();
                return ActiveScene() == scene && !(loading && loading->IsShown());
            },
            seconds);
    }

    // Reads the log from its start on each call. A line holding the text twice counts once, longer
    // lines that contain it count too, and a file that cannot be opened gives 0.
    int AnalyticsLines(const std::string& text) const {
        std::ifstream in(dataDir / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos;
        return count;
    }

    // Plays the goal without a touch until the run breaks; answers the broken panel.
    game::ChallengeBrokenGameResult* BreakTheGoal(const char* adverts = testing_support::kQuickAdverts) {
        // Each stage records its own failure, so a null answer comes with the stage that stopped
        // the run.
        if (!OpenMap(adverts)) {
            ADD_FAILURE() << "no road map";
            return nullptr;
        }
        if (!PlayGoal()) {
            ADD_FAILURE() << "the goal does not play";
            return nullptr;
        }
        if (!AtScene(SceneController::SCENE_CHALLENGE_GAME_RESULT)) {
            ADD_FAILURE() << "no result scene";
            return nullptr;
        }
        Step(3);
        // The shared result controller is held by its base type; the cast gives null both when
        // there is none and when the scene has another kind of result.
        auto* scene = dynamic_cast<game::ChallengeGameResultController*>(game::GameResultSceneController::ins.get());
        return scene ? scene->challengeBrokenGameResult.get() : nullptr;
    }
};

TEST_F(ChallengeMapRunTest, ThePerfectPlayerMeetsNoMissAndTheNextNodeOpensWithTheMapWhereItWas) {
    game::ChallengeController* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(Item(kStart)->lockObject->activeSelf()) << "the start is open";
    EXPECT_TRUE(Item(kNext)->lockObject->activeSelf()) << "what follows it is locked";
    // Moves the map off its end so that there is a position to restore. What is compared later is
    // the value read back after two frames, not the 0.9 asked for.
    map->scrollContainer->SetVerticalNormalizedPosition(0.9f);
    Step(2);
    const float scrolled = map->scrollContainer->verticalNormalizedPosition();
    ASSERT_LT(scrolled, 0.99f) << "the map is taller than its view";

    ASSERT_TRUE(PlayGoal());
    engine::Ref<game::GameController> match = Match();
    ASSERT_NE(dynamic_cast<game::ChallengeGameController*>(match.get()), nullptr);
    EXPECT_EQ(match->songID, "demo-sunrise");
    // The script is made from the running match, so this has to follow PlayGoal, and the source
    // must be added before the frames are stepped on.
    const auto script = testing_support::PerfectScript::FromMatch(*match);
    engine::Input::AddSource(script.Feed(match));
    // The limit is 180 s instead of the default 60 because the whole song is played here, where a
    // broken goal ends early.
    ASSERT_TRUE(AtScene(SceneController::SCENE_CHALLENGE_GAME_RESULT, 180));
    Step(3);

    EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::WIN);
    // The key joins the node's id and the goal's id, so the same goal on another node is stored
    // apart. A pass by advert is kept under a different key, checked in the next test.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChallengeStorage_GetOver_warm-up_no-miss", 0), 1);
    auto* scene = dynamic_cast<game::ChallengeGameResultController*>(game::GameResultSceneController::ins.get());
    ASSERT_NE(scene, nullptr);
    game::ChallengeGameResult* result = scene->challengeGameResult.get();
    ASSERT_TRUE(result->gameObject()->activeInHierarchy());
    EXPECT_EQ(result->txtGameResult->text, "<color=#00FF00>WIN</color>");

    Tap(result->btnNext.get());
    ASSERT_TRUE(AtScene(SceneController::SCENE_CHALLENGE));
    ASSERT_TRUE(StepUntil([] { return Item(kNext) != nullptr; }, 120));
    // The scroll is put back over kScrollRestoreSeconds; the extra 0.2 s lets it end, as an
    // earlier reading could catch it on its way.
    StepSeconds(game::ChallengeController::kScrollRestoreSeconds + 0.2);
    EXPECT_FALSE(Item(kNext)->lockObject->activeSelf()) << "the next node is open";
    EXPECT_TRUE(GoalItem(kStart, kGoal)->collectedIcon->activeSelf());
    // The pointer taken before the match belongs to a scene that has since been left, so the map
    // is found again.
    map = engine::FindObjectOfType<game::ChallengeController>();
    // With the scroll near 0.9, a map left at 1.0 would be off by about 0.1, ten times the
    // tolerance.
    EXPECT_NEAR(map->scrollContainer->verticalNormalizedPosition(), scrolled, 0.01f) << "the scroll is restored";
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(ChallengeMapRunTest, WithoutTouchesTheGoalBreaksAtTheFirstMissAndAnAdvertPassesIt) {
    game::ChallengeBrokenGameResult* broken = BreakTheGoal();
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::CHALLENGE_BROKEN);
    EXPECT_EQ(logs->CountContaining("Broke Challenge!!!"), 1);
    // The last part of the line tells that the goal broke while the song was playing.
    EXPECT_EQ(AnalyticsLines("IChallengeEvent:OnBrokeChallenge:warm-up:no-miss:playing"), 1);
    ASSERT_TRUE(broken->gameObject()->activeInHierarchy());
    // The text gives the goal's bound, 0 misses, and then the count that broke it, 1.
    EXPECT_EQ(broken->txtContent->text, "<color=#FF0000>Miss = 0: 1</color>");

    // Set before the tap, because the tap is what asks for the advert.
    testing_support::UseQuickAdverts(platform::AdOutcome::Completed);
    Tap(broken->btnUnlockWithAds.get());
    ASSERT_TRUE(StepUntilWall([] { return GoalItem(kStart, kGoal) != nullptr; }, 20)) << "the map is shown";
    Step(2);
    // A goal passed by advert and one met by playing carry different icons, so one must be on and
    // the other off.
    EXPECT_TRUE(GoalItem(kStart, kGoal)->byPassIcon->activeSelf());
    EXPECT_FALSE(GoalItem(kStart, kGoal)->collectedIcon->activeSelf());
    EXPECT_FALSE(Item(kNext)->lockObject->activeSelf()) << "passing by advert opens the next node";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChallengeStorage_GetOverByAds_warm-up_no-miss", 0), 1);
    EXPECT_EQ(AnalyticsLines("IChallengeEvent:OnWatchAdsToGetOver:warm-up:no-miss"), 1);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(ChallengeMapRunTest, WithNoAdvertToShowTheBrokenPanelSaysSoAndStaysUsable) {
    game::ChallengeBrokenGameResult* broken = BreakTheGoal(kNoAdverts);
    ASSERT_NE(broken, nullptr);
    // The second round shows that a refusal leaves the button working, not just visible.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Tap(broken->btnUnlockWithAds.get());
        ASSERT_TRUE(StepUntilWall([] { return LastToast() == "No ads! Please try again later!"; }, 20));
        EXPECT_TRUE(broken->gameObject()->activeInHierarchy());
        EXPECT_TRUE(broken->btnUnlockWithAds->activeInHierarchy());
        // Without this pause the second round's wait could be met by the first round's toast.
        StepSeconds(3);  // the toast goes
    }
    // A refused advert must not be stored as a pass, or the next node would open for nothing.
    EXPECT_FALSE(game::StoreProvider::instance.ChallengeStore().HasGotOver(kStart, kGoal));
}

}  // namespace
