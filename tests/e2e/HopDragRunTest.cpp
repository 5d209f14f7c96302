// The ball-hop perfect player on a whole demo song: its drags put the ball on the middle of every
// platform the road lays, straight and swaying ones, so every landing rates PERFECT, the song is
// won and its best score is kept under the ball-hop key; the record of its drags replays the same
// run to the frame on a second start with the same seed.
//
// The run stands in its own ball-hop scene under the match scene's name: the game scene with the
// ball-hop match and song clock, a ball, a road of pooled platforms (the moving kind swaying), a
// ground for the steering ray and a perspective camera that follows the ball, wired as the ball,
// road and run manager expect (see HopDragScript.h). To run it on the game's own scene instead,
// set kOnTheGameScene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/MusicPlayer.h"
#include "content/scenes/GameScene.h"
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
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/SettingController.h"
#include "modes/hop/CameraFollow.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/PebblonGameController.h"
#include "modes/hop/PebblonGameManager.h"
#include "modes/hop/PebblonMusicController.h"
#include "modes/hop/Platform.h"
#include "modes/hop/Player.h"
#include "modes/hop/Pool.h"
#include "presentation/widgets/MovingLoop.h"
#include "tests/e2e/EndToEndTest.h"
#include "tests/support/HopDragScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kSong = "demo-sunrise";
constexpr int kPlatformLayer = 8;
constexpr int kGroundLayer = 9;
constexpr uint64_t kSeed = 1;
// False while the game has no ball-hop match scene of its own: the run stands in its own.
constexpr bool kOnTheGameScene = false;

engine::Ref<game::Pool> PlatformPool(const char* name, bool moving) {
    GameObject* prefab = GameObject::Create(name);
    prefab->layer = kPlatformLayer;
    auto* platform = prefab->AddComponent<game::Platform>();
    platform->sprite = GameObject::Create("Icon", prefab->transform())->AddComponent<engine::SpriteRenderer>();
    prefab->AddComponent<engine::BoxCollider>()->size = {1.6f, 0.2f, 1.6f};
    if (moving) {
        prefab->tag = game::LevelGenerator::kMovingTag;
        prefab->AddComponent<game::MovingLoop>();
    }
    prefab->SetActive(false);
    auto* pool = GameObject::Create(std::string(name) + "Pool")->AddComponent<game::Pool>();
    pool->prefab = prefab;
    return pool;
}

engine::Ref<game::Pool> StripPool() {
    GameObject* prefab = GameObject::Create("Strip");
    prefab->AddComponent<game::Platform>();
    prefab->SetActive(false);
    auto* pool = GameObject::Create("StripPool")->AddComponent<game::Pool>();
    pool->prefab = prefab;
    return pool;
}

game::GameController* AddHopMatch(GameObject* root) { return root->AddComponent<game::PebblonGameController>(); }

void BuildHopStandIn() {
    auto* match = static_cast<game::PebblonGameController*>(content::BuildMatchScene(&AddHopMatch));
    // The ball-hop song clock in place of the plain one.
    if (GameObject* plain = GameObject::Find("MusicController")) engine::World::DestroyImmediate(plain);
    GameObject* clockGo = GameObject::Create("MusicController");
    auto* clock = clockGo->AddComponent<game::PebblonMusicController>();
    clock->musicPlayer = clockGo->AddComponent<game::MusicPlayer>();
    match->musicController = clock;

    GameObject* ballGo = GameObject::Create("Ball");
    auto* ball = ballGo->AddComponent<game::Player>();
    GameObject* part = GameObject::Create("JumpingPart", ballGo->transform());
    part->AddComponent<engine::Rigidbody>()->isKinematic = true;
    ball->jumpingPart = part->transform();
    ball->jumpBody = part->GetComponent<engine::Rigidbody>();
    ball->platformLayer = 1 << kPlatformLayer;
    ball->groundLayer = 1 << kGroundLayer;
    ball->musicController = clock;
    ball->gameController = match;

    GameObject* ground = GameObject::Create("Ground");
    ground->layer = kGroundLayer;
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->size = {200.0f, 0.1f, 100000.0f};

    GameObject* camGo = GameObject::Create("HopCamera");
    camGo->transform()->SetPosition({0.0f, 7.0f, -8.0f});
    camGo->transform()->SetEulerAngles({35.0f, 0.0f, 0.0f});
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    camGo->AddComponent<game::CameraFollow>()->target = ballGo->transform();
    ball->mainCamera = camera;

    auto* road = GameObject::Create("Road")->AddComponent<game::LevelGenerator>();
    road->platformPool = PlatformPool("Platform", false);
    road->movingPlatformPool = PlatformPool("MovingPlatform", true);
    road->platformBackPool = StripPool();
    road->musicController = clock;
    road->gameController = match;
    road->player = ball;
    ball->levelGenerator = road;

    auto* manager = GameObject::Create("PebblonGameManager")->AddComponent<game::PebblonGameManager>();
    manager->player = ball;
    manager->levelGenerator = road;
    manager->musicController = clock;
    manager->gameController = match;
    ball->gameManager = manager;
    match->gameManager = manager;
}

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
        if (!kOnTheGameScene)
            engine::SceneManager::ReplaceScene(game::SceneNames::SCENE_GAME_PEBBLON, BuildHopStandIn);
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
                return ActiveScene() == game::SceneController::SCENE_GAME_RESULT;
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

}  // namespace
