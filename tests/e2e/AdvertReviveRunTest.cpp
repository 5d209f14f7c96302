// "Night Drive" on normal, left untouched: the free revive is taken at frame 1100, and at frame
// 2200 the revive for an advert. The advert is left open for 20 s, long after its reward: while it
// shows the game is in the background, so the song and its music stand where the reward left them
// and the revive's countdown, ending behind the advert, does not start play; once the advert
// closes a countdown runs and the song plays on from there.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "core/LevelController.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "match/GameController.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "tests/e2e/EndToEndTest.h"

namespace {

using game::GameState;

class AdvertReviveRunTest : public testing_support::EndToEndTest {
protected:
    static float SongTime() { return Match()->musicController->GetCurrentTimePlay(); }
    static float TrackTime() { return Match()->musicController->musicPlayer->GetTime(); }
};

TEST_F(AdvertReviveRunTest, AnAdvertLeftOpenFor20sLeavesTheSongWhereItWasUntilItCloses) {
    std::ofstream(dataDir / "ads.json") << R"({"rewardedSeconds": 5, "autoClose": false})";
    Launch("no-touch-revives.json");
    ASSERT_TRUE(StepUntilPlaying());
    ASSERT_TRUE(StepUntil([] { return engine::Time::frameCount >= 1102; }, 4000));
    ASSERT_TRUE(StepUntilPlaying(60 * 30)) << "the free revive plays the song again";

    ASSERT_TRUE(StepUntil([] { return platform::AdSimulation::CurrentScreen() != nullptr; }, 4000))
        << "the revive for an advert opens the advert";
    EXPECT_TRUE(engine::Application::isPaused()) << "the advert puts the game in the background";
    platform::AdScreen* screen = platform::AdSimulation::CurrentScreen();
    ASSERT_TRUE(StepUntil([screen = engine::Ref<platform::AdScreen>(screen)] { return !screen || screen->rewardGranted(); },
                          60 * 10));
    // The reward reaches the match through the network's callbacks: it revives and rewinds the song.
    ASSERT_TRUE(StepUntil([] { return game::LevelController::ins->numRevival == 2; }, 60 * 5));
    Step();
    const float songAtReward = SongTime(), trackAtReward = TrackTime();

    const int frames = 60 * 20;
    for (int i = 0; i < frames; ++i) {
        Step();
        ASSERT_NE(platform::AdSimulation::CurrentScreen(), nullptr) << "the advert stays open, frame " << i;
        ASSERT_NE(Match()->gameState, GameState::PLAYING) << "the song waits behind the advert, frame " << i;
        ASSERT_EQ(SongTime(), songAtReward) << "frame " << i;
        ASSERT_EQ(TrackTime(), trackAtReward) << "the music holds, frame " << i;
    }

    platform::AdSimulation::CurrentScreen()->Close();
    Step();
    EXPECT_EQ(platform::AdSimulation::CurrentScreen(), nullptr);
    EXPECT_FALSE(engine::Application::isPaused()) << "the game comes back as the advert closes";
    ASSERT_TRUE(StepUntilPlaying(60 * 10)) << "the countdown runs once the advert has closed";
    EXPECT_NEAR(SongTime(), songAtReward, 0.1f) << "the song goes on from where the advert found it";
    // The notes run to the line again before the music goes on.
    ASSERT_TRUE(StepUntil([trackAtReward] { return TrackTime() > trackAtReward + 0.5f; }, 60 * 4))
        << "and its music plays";
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
