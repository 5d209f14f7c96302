// A challenge run from the live records to its one result: the handler judges each record and
// breaks the goal once, the match pauses and hands over a broken run; a finished song is judged
// once by the handler (passing the goal by playing) and the match opens the result; the first
// outcome of a run wins; a scene with no challenge playing judges nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataTransaction.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "progression/GameActivityCenter.h"
#include "progression/challenge/ChallengeEventHandler.h"
#include "progression/challenge/ChallengeGameController.h"
#include "progression/challenge/ChallengeGameLiveUpdate.h"
#include "progression/challenge/ChallengeRun.h"
#include "tests/support/AchievementFixtures.h"
#include "tests/support/ChallengeFixtures.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BaseChallenge;
using game::GameResultKind;
using testing_support::ChallengeMap;
using testing_support::DesignEventCount;

constexpr const char* kBrokeEvent = "IChallengeEvent:OnBrokeChallenge:warm-up:no-miss:playing";
// Same event as above but for the ending: "playing" marks a goal broken during the song, "endGame"
// one found unmet when the song was over.
constexpr const char* kEndGameEvent = "IChallengeEvent:OnBrokeChallenge:warm-up:no-miss:endGame";
constexpr const char* kEmptyScene = "ChallengeRunTestEmpty";
constexpr const char* kCollectedEvent = "IChallengeEvent:OnChallengeCollected:warm-up:no-miss";

// Holds the map and the parts of one run. StartRun may be called several times in a test, but a
// table has to call FreshScene before each run, or the last row's match and handler would still be
// there.
class ChallengeRunTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::ReplaceScene(game::SceneController::SCENE_CHALLENGE_GAME_RESULT, [] {
            engine::GameObject::Create("ResultStandIn");
        });
        engine::SceneManager::ReplaceScene(kEmptyScene, [] {});
        // The songs the goals name, but no current song: the bare match sets no level up.
        testing_support::MakeAchievementCatalogue()->currentSongId = -1;
        // The goal asks for fewer than 1 miss on song "a", so a run without misses meets it and
        // the first miss breaks it.
        map.Add("warm-up")->challengeAchievements = {testing_support::MissGoal("no-miss", "a", 1)};
        map.Add("next");
        map.Link("warm-up", {"next"});
    }

    // The playing goal, the bare challenge match, the handler and the live line.
    void StartRun(bool playing = true) {
        // The challenge must be set as playing before the handler and the live line come up;
        // without it they report an error and show nothing.
        if (playing) map["warm-up"]->SetPlaying(map["warm-up"]->challengeAchievements.front());
        bare = testing_support::BareMatch::Make(
            [](engine::GameObject& root) { return root.AddComponent<game::ChallengeGameController>(); });
        // The cast holds because the factory passed just above creates exactly this type.
        match = static_cast<game::ChallengeGameController*>(bare.match);
        // The record must name the goal's own song, "a".
        match->GetMatchRecorder()->SongId = "a";
        engine::GameObject::Create("Handler")->AddComponent<game::ChallengeEventHandler>();
        auto* line = engine::GameObject::Create("Line");
        live = line->AddComponent<game::ChallengeGameLiveUpdate>();
        live->txtChallengeGameInformation = line->AddComponent<engine::Text>();
        // Gives the new components their first frame, after which the live line already shows the
        // goal's text.
        Step(1);
    }

    // A new scene for the next row of a table.
    void FreshScene() {
        engine::SceneManager::LoadScene(kEmptyScene);
        Step(1);
    }

    void Miss() {
        // The count is raised before the push so that the record sent out includes this miss.
        ++match->missCount;
        game::ChallengeRun::PushLiveUpdate(*match);
    }

    bool AtResult() {
        return StepUntil([] {
            return engine::SceneManager::GetActiveScene().name == game::SceneController::SCENE_CHALLENGE_GAME_RESULT;
        });
    }
    // The condition is tested before each frame and once more after the last, so a state reached
    // on the final step still counts. If it holds from the start, no frame is run.
    bool StepUntil(const std::function<bool()>& done, int frames = 240) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }

    static game::DataTransaction& Handover() { return *game::DataTransaction::Instance(); }

    ChallengeMap map;
    testing_support::BareMatch bare;
    engine::Ref<game::ChallengeGameController> match;
    engine::Ref<game::ChallengeGameLiveUpdate> live;
};

TEST_F(ChallengeRunTest, SeveralBreakingRecordsInOneFrameBreakTheRunOnce) {
    StartRun();
    EXPECT_EQ(live->txtChallengeGameInformation->text, "<color=#00FF00>Miss < 1: 0</color>")
        << "the goal's texts of a run that has not started";
    // All three records are sent before any frame runs, so the handler finds them waiting
    // together.
    Miss();
    Miss();
    Miss();
    Step(1);  // the handler judges the three records and breaks the goal once
    EXPECT_EQ(live->txtChallengeGameInformation->text, "<color=#FF0000>Miss < 1: 3</color>");
    EXPECT_EQ(DesignEventCount(kBrokeEvent), 1);
    Step(1);  // the match takes the broken goal
    EXPECT_EQ(match->gameState, game::GameState::PAUSE);
    ASSERT_TRUE(AtResult());
    EXPECT_EQ(logs->CountContaining("Broke Challenge!!!"), 1);
    // Counted again at the result scene: the frames spent on the way there must not report the
    // break a second time.
    EXPECT_EQ(DesignEventCount(kBrokeEvent), 1);
    EXPECT_EQ(Handover().gameResult, GameResultKind::CHALLENGE_BROKEN);
    ASSERT_TRUE(Handover().onBrokeChallengeContext);
    // The record handed over carries all three misses, although the first one was already enough
    // to break the goal.
    EXPECT_EQ(Handover().onBrokeChallengeContext->matchRecorder->MissCount, 3);
    EXPECT_EQ(Handover().onBrokeChallengeContext->challenge, map["warm-up"]);
    EXPECT_FALSE(map["warm-up"]->IsGotOver());
}

TEST_F(ChallengeRunTest, AFinishedSongIsJudgedOnceByTheHandlerAndTheMatchOpensTheResult) {
    struct Case {
        const char* name;
        int misses;
        bool passed;
    };
    for (const Case& c : {Case{"goal met", 0, true}, Case{"won without meeting the goal", 2, false}}) {
        SCOPED_TRACE(c.name);
        // The first row passes the goal and records events. Left in place, they would make the
        // second row find the goal passed and count a collected event that is not its own.
        engine::PlayerPrefs::DeleteAll();
        platform::Analytics::ClearRecordedEvents();
        // The previous row ended in the result scene, where AtResult would be true at once;
        // leaving it makes the wait below mean something.
        FreshScene();
        StartRun();
        // The misses are set without a live record, so nothing breaks the goal during play and the
        // judgement falls to the finished song.
        match->missCount = c.misses;
        // The win path only reports the song; the result waits for it to come back.
        match->ShowWinResult();
        EXPECT_FALSE(match->isResultShown);
        ASSERT_TRUE(AtResult());
        EXPECT_EQ(Handover().gameResult, GameResultKind::WIN) << "the song itself was won";
        // Song and goal are separate results: with 2 misses gameResult is still WIN while the
        // goal's verdict is false.
        EXPECT_EQ(Handover().challengeGoalPassed, c.passed);
        ASSERT_TRUE(Handover().onFinishedSongActivity);
        EXPECT_EQ(map["warm-up"]->challengeAchievements.front()->IsPassed("warm-up"), c.passed);
        // The key joins node id and goal id with "_", which is why the map reader turns away ids
        // that contain one.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ChallengeStorage_GetOver_warm-up_no-miss", 0), c.passed ? 1 : 0);
        EXPECT_EQ(DesignEventCount(kCollectedEvent), c.passed ? 1 : 0);
        EXPECT_EQ(DesignEventCount(kEndGameEvent), c.passed ? 0 : 1);
    }
}

TEST_F(ChallengeRunTest, TheFirstOutcomeOfARunWins) {
    struct Case {
        const char* name;
        bool brokeFirst;
        GameResultKind result;
    };
    for (const Case& c : {Case{"broken, then finished", true, GameResultKind::CHALLENGE_BROKEN},
                          Case{"finished, then broken", false, GameResultKind::WIN}}) {
        SCOPED_TRACE(c.name);
        FreshScene();
        StartRun();
        auto record = match->GetMatchRecorder();
        // Both activities are made by hand over the same record and pushed without a frame in
        // between, so only their order on the bus can decide the outcome.
        auto broke = std::make_shared<game::BrokeChallengeActivity>(map["warm-up"], record);
        auto finished = std::make_shared<game::FinishedSongActivity>(record);
        game::GameActivityCenter* bus = game::GameActivityCenter::Instance();
        if (c.brokeFirst) bus->PushActivity(broke);
        bus->PushActivity(finished);
        if (!c.brokeFirst) bus->PushActivity(broke);
        // Taken after the pushes but before any frame: the line is written when the match receives
        // the activity, not when it is pushed.
        const int brokeLines = logs->CountContaining("Broke Challenge!!!");
        ASSERT_TRUE(AtResult());
        EXPECT_EQ(Handover().gameResult, c.result);
        // When the finished song comes first, the broken goal is ignored altogether and not even
        // logged.
        EXPECT_EQ(logs->CountContaining("Broke Challenge!!!") - brokeLines, c.brokeFirst ? 1 : 0);
    }
}

TEST_F(ChallengeRunTest, ALostSongIsReportedAndHandedOverAsLost) {
    StartRun();
    match->gameOver();
    // The record is marked as lost at once, before the match moves on to the result.
    EXPECT_FALSE(match->GetMatchRecorder()->IsWin);
    ASSERT_TRUE(AtResult());
    EXPECT_EQ(Handover().gameResult, GameResultKind::LOSE);
}

TEST_F(ChallengeRunTest, TheReplayLoadOfTheChallengeSceneStartsOnce) {
    StartRun();
    match->StartLoadNextLevel();
    // Kept to compare with: a second load would put a different object in pendingSceneLoad.
    auto first = match->pendingSceneLoad;
    ASSERT_TRUE(first);
    match->StartLoadNextLevel();
    EXPECT_EQ(match->pendingSceneLoad, first);
}

TEST_F(ChallengeRunTest, WithNoChallengePlayingNothingIsJudgedAndTheLiveLineIsEmpty) {
    // The playing challenge is static and can be left over from an earlier test, so it is cleared
    // before the run starts.
    BaseChallenge::ResetPlaying();
    StartRun(/*playing=*/false);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "no challenge is playing"));
    EXPECT_EQ(live->txtChallengeGameInformation->text, "");
    // With a challenge playing, this miss would break the goal; here the record must pass without
    // effect.
    Miss();
    Step(3);
    EXPECT_EQ(logs->CountContaining("Broke Challenge!!!"), 0);
    // The match would be gone if the result scene had been loaded, so a live reference shows that
    // the run was not ended.
    EXPECT_TRUE(match) << "the song goes on";
}

}  // namespace
