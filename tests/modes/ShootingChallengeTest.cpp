// The shooting challenge match: after its start the mode is the challenge one, not the shooting
// one it set first; a miss through the shooting match breaks a no-miss goal once and opens the
// broken result; a won song is only reported and passes the goal when it comes back judged; a
// loss is handed over as lost; a replay holds "GameChallengeShooting".

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/DataTransaction.h"
#include "core/GameMode.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "modes/shooting/ShootingChallengeGameController.h"
#include "progression/challenge/ChallengeEventHandler.h"
#include "tests/support/AchievementFixtures.h"
#include "tests/support/ChallengeFixtures.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::GameResultKind;
using testing_support::ChallengeMap;
using testing_support::DesignEventCount;

// The name contains the challenge id and the goal id that SetUp creates, so renaming either there
// makes the count drop to 0.
constexpr const char* kBrokeEvent = "IChallengeEvent:OnBrokeChallenge:warm-up:no-miss:playing";

// Builds one challenge, "warm-up", with one goal on song "a", and a real shooting challenge match
// that is playing it.
class ShootingChallengeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The result scene is replaced by a single plain object, so reaching it needs no real
        // result screen. What the match handed over is then read from DataTransaction.
        engine::SceneManager::ReplaceScene(game::SceneController::SCENE_CHALLENGE_GAME_RESULT, [] {
            engine::GameObject::Create("ResultStandIn");
        });
        level = testing_support::MakeAchievementCatalogue();
        level->currentSongId = -1;  // the bare match sets no level up
        map.Add("warm-up")->challengeAchievements = {testing_support::MissGoal("no-miss", "a", 1)};
        // The goal has to be marked as the one being played before the match and the handler get
        // their first Step.
        map["warm-up"]->SetPlaying(map["warm-up"]->challengeAchievements.front());
        bare = testing_support::BareMatch::Make(
            [](engine::GameObject& root) { return root.AddComponent<game::ShootingChallengeGameController>(); });
        match = static_cast<game::ShootingChallengeGameController*>(bare.match);
        // The recorder must name the same song as the goal, "a", since no level was set up to
        // supply it.
        match->GetMatchRecorder()->SongId = "a";
        engine::GameObject::Create("Handler")->AddComponent<game::ChallengeEventHandler>();
        // Runs the start of the match and the handler; the first test reads the resulting mode
        // without stepping again.
        Step(1);
    }
    // Steps until the result scene is active, checking before each step. The limit of 240 turns a
    // result that never opens into a failed assertion instead of an endless loop.
    bool AtResult() {
        for (int i = 0; i < 240; ++i) {
            if (engine::SceneManager::GetActiveScene().name == game::SceneController::SCENE_CHALLENGE_GAME_RESULT)
                return true;
            Step(1);
        }
        return false;
    }
    static game::DataTransaction& Handover() { return *game::DataTransaction::Instance(); }

    game::LevelController* level = nullptr;
    ChallengeMap map;
    testing_support::BareMatch bare;
    engine::Ref<game::ShootingChallengeGameController> match;
};

TEST_F(ShootingChallengeTest, TheStartLeavesTheChallengeModeAndAMissBreaksTheGoalOnce) {
    EXPECT_EQ(level->gameMode, game::GameMode::Challenge);
    match->gameState = game::GameState::PLAYING;
    // Both misses land before the next Step, so the second arrives before the broken result has
    // opened. The event must still be counted once.
    match->MissNote(0, 0);
    match->MissNote(1, 0);
    Step(2);
    EXPECT_EQ(DesignEventCount(kBrokeEvent), 1);
    EXPECT_EQ(match->gameState, game::GameState::PAUSE);
    ASSERT_TRUE(AtResult());
    EXPECT_EQ(Handover().gameResult, GameResultKind::CHALLENGE_BROKEN);
    ASSERT_TRUE(Handover().onBrokeChallengeContext);
    // The context carries the recorder with both misses, although the first alone was enough to
    // break the goal.
    EXPECT_EQ(Handover().onBrokeChallengeContext->matchRecorder->MissCount, 2);
}

TEST_F(ShootingChallengeTest, AWonSongPassesTheGoalWhenItComesBackJudged) {
    match->ShowWinResult();
    // Checked before any Step: the match must not show a win itself, because the goal is judged
    // first and the judged result comes back later.
    EXPECT_FALSE(match->isResultShown) << "the win is only reported";
    ASSERT_TRUE(AtResult());
    EXPECT_EQ(Handover().gameResult, GameResultKind::WIN);
    EXPECT_TRUE(Handover().challengeGoalPassed);
    // The pass is also kept on the goal itself, looked up by the challenge id, and not only in the
    // handover.
    EXPECT_TRUE(map["warm-up"]->challengeAchievements.front()->IsPassed("warm-up"));
}

TEST_F(ShootingChallengeTest, ALossIsHandedOverAsLostAndAReplayHoldsTheShootingChallengeScene) {
    match->StartLoadNextLevel();
    ASSERT_TRUE(match->pendingSceneLoad);
    EXPECT_EQ(match->pendingSceneLoad->sceneName, game::SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME);
    // A second request while a load is pending must keep the same load object, so pressing replay
    // twice does not begin another load.
    auto first = match->pendingSceneLoad;
    match->StartLoadNextLevel();
    EXPECT_EQ(match->pendingSceneLoad, first);

    // The loss comes while the replay scene is still pending, and the result scene must become
    // active all the same.
    match->gameOver();
    EXPECT_FALSE(match->GetMatchRecorder()->IsWin);
    ASSERT_TRUE(AtResult());
    EXPECT_EQ(Handover().gameResult, GameResultKind::LOSE);
}

}  // namespace
