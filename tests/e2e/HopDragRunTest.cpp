// The ball-hop perfect player on a whole demo song in the game's "PebblonGame" scene: its drags put
// the ball on the middle of every platform the road lays, straight and swaying ones, so every
// landing rates PERFECT, the song is won and its best score is kept under the ball-hop key; the
// record of its drags replays the same run to the frame on a second start with the same seed.
// Opened as `tapline --scene PebblonGame --seed 1` opens it, the record is the executable's touch
// script (set TAPLINE_KEEP_SCRIPT to a file name to keep it: docs/screenshots/hop-perfect.json).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/DataTransaction.h"
#include "core/GameMode.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "match/GameController.h"
#include "menus/SettingController.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/Platform.h"
#include "modes/hop/Player.h"
#include "tests/e2e/EndToEndTest.h"
#include "tests/support/HopDragScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::SceneController;

constexpr const char* kSong = "demo-sunrise";
constexpr uint64_t kSeed = 1;

// What a frame of the run shows: the ball's part, the score and the ratings so far.
struct Frame {
    int frame = 0;
    Vector3 ball;
    int score = 0, perfect = 0;
    bool operator==(const Frame&) const = default;
};

struct HopRun {
    std::vector<Frame> frames;
    int perfect = 0, good = 0, cool = 0, bad = 0, miss = 0, score = 0;
    bool won = false;
    int swayingLandings = 0;  // landings on moving platforms
    std::vector<std::string> log;
    float sensitivity = 0.0f;  // the ball's, as it rolled

    void Note(const game::GameController& match, const game::Player* ball) {
        frames.push_back({engine::Time::frameCount, ball ? ball->jumpingPart->position() : Vector3(), match.score,
                          match.perfectCount});
        // A new rating just after the ball left a swaying platform: it came down on one.
        if (match.perfectCount > perfect && ball && ball->fromPlatform &&
            ball->fromPlatform->gameObject()->CompareTag(game::LevelGenerator::kMovingTag))
            ++swayingLandings;
        if (ball && ball->isMoving) sensitivity = ball->sensitivity;
        perfect = match.perfectCount;
        good = match.goodCount;
        cool = match.coolCount;
        bad = match.badCount;
        miss = match.missCount;
        score = match.score;
    }
};

class HopDragRunTest : public testing_support::EndToEndTest {
  protected:
    void Configure(engine::EngineConfig& config) override {
        EndToEndTest::Configure(config);
        config.seed = kSeed;
    }

    // A fresh start on the same data folder, the song picked in the ball-hop mode as its list row
    // does, and the match scene loading.
    void StartSong(game::Difficulty difficulty = game::Difficulty::normal, float sensitivity = 0.0f) {
        Restart();
        logs->Clear();
        if (sensitivity > 0.0f) game::SettingController::SetPlayerSensitivity(sensitivity);
        {
            engine::ConstructionScope scope;
            auto* level = GameObject::Create("LevelController")->AddComponent<game::LevelController>();
            level->songData = engine::Resources::Load<game::SongData>("SongData");
        }
        Step();
        game::LevelController* level = game::LevelController::ins.get();
        ASSERT_NE(level, nullptr);
        level->gameDifficultMode = difficulty;
        level->StartGame(game::GameMode::PebblonFreePlay, kSong, false);
        level->eventId = game::GameStatic::PREFIX_PEBBLON;
        engine::SceneManager::LoadScene(game::LevelController::GetSceneGameName());
    }

    // Steps to the result, noting each frame of the match.
    HopRun PlayToResult() {
        HopRun run;
        EXPECT_TRUE(StepUntil(
            [&] {
                if (const game::GameController* m = Match()) run.Note(*m, engine::FindObjectOfType<game::Player>());
                return ActiveScene() == SceneController::SCENE_GAME_RESULT;
            },
            60 * 120))
            << "the song ends on its result";
        run.won = game::DataTransaction::Instance()->gameResult == game::GameResultKind::WIN;
        for (const engine::LogEntry& e : logs->Entries()) run.log.push_back(e.text);
        return run;
    }
};

TEST_F(HopDragRunTest, EveryLandingIsPerfectTheSongIsWonAndTheRecordReplaysTheRun) {
    StartSong();
    auto hop = std::make_shared<testing_support::HopDragScript>();
    engine::Input::AddSource(hop);
    const HopRun live = PlayToResult();
    EXPECT_TRUE(live.won);
    EXPECT_GT(hop->platformsAimed(), 20) << "a whole song of platforms";
    EXPECT_GT(live.swayingLandings, 0) << "the seed's road sways some of them";
    EXPECT_GE(live.perfect, hop->platformsAimed() - 1) << "every platform reached, the last may wait past the end";
    EXPECT_EQ(live.good + live.cool + live.bad, 0);
    EXPECT_EQ(live.miss, 0);
    EXPECT_GT(live.score, 0);
    EXPECT_EQ(game::PlayerStatsStore::GetHighScore(std::string("pebblon-") + kSong), live.score);
    EXPECT_EQ(game::PlayerStatsStore::GetHighScore(kSong), 0) << "not under the free-play key";

    // The same start and seed with the record as a plain touch script.
    const std::shared_ptr<engine::TouchScript> record = hop->ToTouchScript();
    engine::Input::RemoveSource(hop);
    StartSong();
    engine::Input::AddSource(record);
    const HopRun replay = PlayToResult();
    EXPECT_TRUE(replay.won);
    EXPECT_EQ(replay.perfect, live.perfect);
    EXPECT_EQ(replay.score, live.score);
    EXPECT_EQ(replay.log, live.log);
    ASSERT_EQ(replay.frames.size(), live.frames.size());
    for (size_t i = 0; i < live.frames.size(); ++i)
        if (!(replay.frames[i] == live.frames[i])) {
            ADD_FAILURE() << "the runs part at frame " << live.frames[i].frame;
            break;
        }
}

// Quick lane changes of the hard chart with a fast ball, and the slow ball of the easy one, each
// with a sensitivity of the player's own: the drags follow the ball's mapping, whatever it is.
TEST_F(HopDragRunTest, EveryLandingIsPerfectAtEachDifficultyAndSensitivity) {
    struct Case {
        game::Difficulty difficulty;
        float sensitivity;
    };
    for (const Case& c : {Case{game::Difficulty::easy, 1.2f}, Case{game::Difficulty::hard, 6.0f}}) {
        SCOPED_TRACE("difficulty " + std::to_string(static_cast<int>(c.difficulty)) + ", sensitivity " +
                     std::to_string(c.sensitivity));
        StartSong(c.difficulty, c.sensitivity);
        auto hop = std::make_shared<testing_support::HopDragScript>();
        engine::Input::AddSource(hop);
        const HopRun run = PlayToResult();
        engine::Input::RemoveSource(hop);
        EXPECT_TRUE(run.won);
        EXPECT_FLOAT_EQ(run.sensitivity, c.sensitivity);
        EXPECT_GT(hop->platformsAimed(), 10);
        EXPECT_GE(run.perfect, hop->platformsAimed() - 1);
        EXPECT_EQ(run.good + run.cool + run.bad + run.miss, 0);
    }
}

// The scene opened as `tapline --headless --scene PebblonGame --seed 1` opens it: on the engine's
// first frame, the play state its own, the best score still under the ball-hop key. The record is
// then the executable's touch script.
TEST_F(HopDragRunTest, OpenedOnItsOwnTheRecordIsTheExecutablesScript) {
    Restart();
    auto hop = std::make_shared<testing_support::HopDragScript>();
    engine::Input::AddSource(hop);
    engine::SceneManager::LoadScene(game::SceneNames::SCENE_GAME_PEBBLON);
    const HopRun run = PlayToResult();
    EXPECT_TRUE(run.won);
    EXPECT_GT(hop->platformsAimed(), 20);
    EXPECT_GE(run.perfect, hop->platformsAimed() - 1);
    EXPECT_EQ(run.good + run.cool + run.bad + run.miss, 0);
    EXPECT_EQ(game::PlayerStatsStore::GetHighScore(std::string("pebblon-") + kSong), run.score);
    EXPECT_EQ(game::PlayerStatsStore::GetHighScore(kSong), 0) << "not under the free-play key";
    ASSERT_FALSE(hop->events().empty());
    EXPECT_EQ(hop->events().front().phase, engine::RawInputEvent::Kind::PointerDown);
    if (const char* keep = std::getenv("TAPLINE_KEEP_SCRIPT")) {
        std::string error;
        EXPECT_TRUE(hop->WriteJson(keep, &error)) << error;
    }
}

}  // namespace
