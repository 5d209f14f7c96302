// The note-up challenge match ("GameChallengeDownToUp") on "Sunrise Run" with a "No miss" goal,
// as the goal detail's Play starts it: without touches the goal breaks at the first miss, in the
// middle of the song; the rising perfect player meets it at the end.

#include <gtest/gtest.h>

#include <memory>

#include "core/DataTransaction.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "core/SongData.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "match/GameController.h"
#include "modes/noteup/DTUChallengeGameController.h"
#include "progression/challenge/BaseChallenge.h"
#include "tests/e2e/ChallengeRunTest.h"
#include "tests/support/ChallengeFixtures.h"
#include "tests/support/PerfectScript.h"
#include "tests/support/SongFixtures.h"

namespace {

using game::GameMode;
using game::SceneController;

class NoteUpChallengeRunTest : public testing_support::ChallengeRunTest {
protected:
    game::DTUChallengeGameController* Start() { return StartNoMissChallenge<game::DTUChallengeGameController>(GameMode::FreePlayNoteUp); }
};

TEST_F(NoteUpChallengeRunTest, WithoutTouchesTheGoalBreaksMidSong) {
    game::DTUChallengeGameController* match = Start();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, SceneController::SCENE_GAME_CHALLENGE_NOTE_UP);
    EXPECT_TRUE(match->isNoteDownToUp);
    EXPECT_EQ(game::LevelController::ins->gameMode, GameMode::Challenge) << "the match writes no game mode";
    ExpectBrokenMidSong();
}

TEST_F(NoteUpChallengeRunTest, TheRisingPerfectPlayerMeetsTheGoalAtTheEnd) {
    game::DTUChallengeGameController* match = Start();
    ASSERT_NE(match, nullptr);
    engine::Ref<game::GameController> ref(match);
    const auto script = testing_support::PerfectScript::FromMatch(*match);
    engine::Input::AddSource(script.Feed(ref));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == SceneController::SCENE_CHALLENGE_GAME_RESULT; }, 60 * 90));
    Step(3);
    game::DataTransaction* handover = game::DataTransaction::Instance();
    EXPECT_EQ(handover->gameResult, game::GameResultKind::WIN);
    EXPECT_TRUE(handover->challengeGoalPassed);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChallengeStorage_GetOver_warm-up_no-miss", 0), 1);
    EXPECT_EQ(logs->CountContaining("Broke Challenge!!!"), 0);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(NoteUpChallengeRunTest, AWrongPressSendsTheLiveRecordAndAReplayPreloadsTheNoteUpChallenge) {
    game::DTUChallengeGameController* match = Start();
    ASSERT_NE(match, nullptr);
    match->StartLoadNextLevel();
    ASSERT_TRUE(match->pendingSceneLoad);
    EXPECT_EQ(match->pendingSceneLoad->sceneName, SceneController::SCENE_GAME_CHALLENGE_NOTE_UP);
    match->MissPressButton(0, true);  // an empty lane: a miss on the live record, the goal broken
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == SceneController::SCENE_CHALLENGE_GAME_RESULT; }, 60 * 5));
    EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::CHALLENGE_BROKEN);
}

}  // namespace
