// "Sunrise Run" on normal played by the perfect player, paused by a tap on the HUD's pause button
// at frame 1200 and resumed from the pause panel at frame 1320 (the script's taps): the song
// stands still while paused (and through the interstitial the resume may show, which closes by
// itself here), counts down again, and goes on to its end, won with every note PERFECT and the
// chart's score.

#include <gtest/gtest.h>

#include <fstream>

#include "chart/MusicController.h"
#include "core/DataTransaction.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "match/GameController.h"
#include "tests/e2e/EndToEndTest.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::GameState;

class PauseRunTest : public testing_support::EndToEndTest {
protected:
    bool StepToFrame(int frame) {
        return StepUntil([frame] { return engine::Time::frameCount + 1 >= frame; }, 60 * 60);
    }
    static float MusicTime() { return Match()->musicController->GetCurrentTimePlay(); }
};

TEST_F(PauseRunTest, APausedSongStandsStillThenResumesAndIsWonWithEveryNotePerfect) {
    std::ofstream(dataDir / "ads.json") << R"({"autoClose": true})";
    Launch("pause-resume.json");
    ASSERT_TRUE(StepUntilPlaying());
    engine::Ref<game::GameController> match = Match();
    const auto script = testing_support::PerfectScript::FromMatch(*match);
    engine::Input::AddSource(script.Feed(match));

    ASSERT_TRUE(StepToFrame(1200));
    ASSERT_EQ(match->gameState, GameState::PLAYING);
    EXPECT_TRUE(Covers(engine::GameObject::Find("Pause"), {658, 1220})) << "the script's tap meets the pause button";
    Step(2);
    ASSERT_EQ(match->gameState, GameState::PAUSE);
    EXPECT_TRUE(engine::GameObject::Find("PausePanel")) << "the pause panel shows";
    const float pausedAt = MusicTime();
    const engine::Vector3 notesAt = match->boxsContainer->transform()->position();
    ASSERT_TRUE(StepToFrame(1320));
    EXPECT_FLOAT_EQ(MusicTime(), pausedAt) << "the music stands still";
    EXPECT_EQ(match->boxsContainer->transform()->position().y, notesAt.y) << "so do the notes";
    EXPECT_TRUE(Covers(engine::GameObject::Find("Resume"), {360, 615})) << "the script's tap meets the resume button";

    // The resume passes the interstitial gate first; the advert closes by itself here.
    ASSERT_TRUE(StepUntil([&] { return match->gameState != GameState::PAUSE; }, 60 * 10));
    EXPECT_EQ(match->gameState, GameState::PREPARING) << "the countdown runs again";
    EXPECT_FLOAT_EQ(MusicTime(), pausedAt);
    ASSERT_TRUE(StepUntilPlaying(60 * 10));
    EXPECT_NEAR(MusicTime(), pausedAt, 0.05f) << "the song goes on where it stopped";

    ASSERT_TRUE(StepUntil([&] { return !match || match->gameState != GameState::PLAYING; }, 60 * 90));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->gameState, GameState::PRE_GAME_OVER) << "the song reached its end";
    const int notes = static_cast<int>(script.notes().size());
    EXPECT_EQ(match->perfectCount, notes);
    EXPECT_EQ(match->goodCount + match->coolCount + match->badCount + match->missCount, 0);
    EXPECT_EQ(match->score, script.Score(1));

    ASSERT_TRUE(StepUntil([] { return ActiveScene() == game::SceneController::SCENE_GAME_RESULT; }, 60 * 30));
    EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::WIN);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
