// The ball-hop match opened on its own ("PebblonGame", as `tapline --scene PebblonGame` opens it):
// the road its own camera shows over the stage, a run left alone that loses health at each
// missed landing until the revive offer shows, and two runs of one seed that log and draw the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "content/prefabs/HopPrefabs.h"
#include "content/scenes/PebblonGameScene.h"
#include "core/GameMode.h"
#include "core/LevelController.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/hop/GameTheme.h"
#include "modes/hop/HopModeConfig.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/PebblonGameController.h"
#include "modes/hop/PebblonGameManager.h"
#include "modes/hop/PebblonMusicController.h"
#include "modes/hop/Platform.h"
#include "modes/hop/Player.h"
#include "presentation/GameUI.h"
#include "tests/e2e/EndToEndTest.h"

namespace {

namespace fs = std::filesystem;
using content::HopPrefabs;
using content::PebblonScene;

// Each test calls Open() first and then works on the match it answers. Configure() reads `drawn`,
// so a test that needs pictures sets it before Open(). The match and ball pointers belong to the
// scene that Open() loaded, so they are fetched anew after each Open().
class PebblonGameRunTest : public testing_support::EndToEndTest {
protected:
    void Configure(engine::EngineConfig& config) override {
        // The base settings go in first, so the seed and renderer chosen here win over them.
        EndToEndTest::Configure(config);
        config.seed = 1;
        if (drawn) config.renderer = engine::RendererKind::Offscreen;
    }

    // The scene opened straight away on a fresh engine; answers its match once the song plays.
    game::PebblonGameController* Open() {
        // The engine restarts before the load, so nothing from an earlier run in the same test
        // carries over into this scene.
        Restart();
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_GAME_PEBBLON);
        // Null means either that the song did not start within the wait or, from the cast below,
        // that the running match is of another type. Callers check for it before using the match.
        if (!StepUntilPlaying()) return nullptr;
        return dynamic_cast<game::PebblonGameController*>(Match());
    }

    static game::Player* Ball() {
        engine::GameObject* go = engine::GameObject::Find(PebblonScene::kBall);
        return go ? go->GetComponent<game::Player>() : nullptr;
    }

    // Either of the two replay panels counts as the offer. The test is activeInHierarchy, so a
    // panel under a hidden parent does not count, and a match without its UI answers false.
    static bool ReviveOffered(const game::GameController& match) {
        const game::GameUI* ui = match.gameUI.get();
        if (!ui) return false;
        for (const engine::GameObject* panel : {ui->gReplayScreen.get(), ui->gReplayAutoScreen.get()})
            if (panel && panel->activeInHierarchy()) return true;
        return false;
    }

    bool drawn = false;
};

TEST_F(PebblonGameRunTest, OpenedOnItsOwnItPlaysTheDemoSongOnItsRoadSeenInPerspectiveOverTheStage) {
    game::PebblonGameController* match = Open();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->songID, "demo-sunrise");
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::PebblonFreePlay);
    ASSERT_NE(match->hopClock(), nullptr) << "the scene's song clock is the ball-hop one";
    EXPECT_FALSE(match->hopClock()->hopData->tiles.empty());

    // The names the scene's helpers look up.
    game::Player* ball = Ball();
    ASSERT_NE(ball, nullptr);
    auto* road = engine::GameObject::Find(PebblonScene::kGenerator)->GetComponent<game::LevelGenerator>();
    ASSERT_NE(road, nullptr);
    auto* camera = engine::GameObject::Find(PebblonScene::kRoadCamera)->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(ball->mainCamera.get(), camera);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_EQ(match->manager(), game::PebblonGameManager::ins.get());
    ASSERT_GE(road->platforms.size(), 3u);
    for (const auto& platform : road->platforms) {
        const float x = platform->transform()->position().x;
        // Moving platforms may stand between lanes, so they are left out. The others are compared
        // with exact float equality: x must be the very value in laneX, not one close to it.
        if (platform->gameObject()->CompareTag(game::LevelGenerator::kMovingTag)) continue;
        EXPECT_NE(std::find(game::HopModeConfig::laneX.begin(), game::HopModeConfig::laneX.end(), x),
                  game::HopModeConfig::laneX.end())
            << "a platform lies on a lane: " << x;
    }

    // The theme has had its time to tint the road and the platforms.
    StepSeconds(game::GameTheme().tweenTime + 0.1);
    const game::GameTheme* theme = match->manager()->gameTheme.get();
    ASSERT_NE(theme, nullptr);
    const engine::Color tint = game::GameTheme::GetColor(theme->currentGameColor, -1.0f);
    // The colours are read from the shared materials, so the theme has to tint those and not a
    // copy on one object.
    const engine::Color road_ = HopPrefabs::SharedMaterial(HopPrefabs::kRoadStrip)->GetColor("_TintColor");
    EXPECT_NEAR(road_.r, tint.r, 1e-3f);
    EXPECT_NEAR(road_.b, tint.b, 1e-3f);
    EXPECT_NEAR(road_.a, theme->roadAlpha, 1e-3f);
    const engine::Color platform = HopPrefabs::SharedMaterial(HopPrefabs::kPlatform)->GetColor("_Color");
    // The platform colour is the theme tint scaled by a factor: a tint green of 0.5 with a factor
    // of 0.8 would give 0.4.
    EXPECT_NEAR(platform.g, tint.g * theme->platformColorFactor, 1e-3f);

    // The stage is drawn first, then the road camera's quads and the ball above them.
    const engine::DrawList& frame = engine::Render::lastFrame();
    // Indexes into the draw list, where a later command is drawn on top; -1 means not found. With
    // stage sprites at 0 to 4, the first quad at 5 and "Look" at 9, the loop ends with lastStage
    // 4, firstQuad 5 and ballAt 9. Sprites after the first quad no longer move lastStage, and with
    // no quad at all firstQuad stays -1 and fails the check below.
    int firstQuad = -1, lastStage = -1, ballAt = -1;
    for (int i = 0; i < static_cast<int>(frame.size()); ++i) {
        const engine::DrawCommand& c = frame[static_cast<size_t>(i)];
        if (c.kind == engine::DrawKind::Quad && firstQuad < 0) firstQuad = i;
        if (c.kind == engine::DrawKind::Sprite && c.objectName == "Look") ballAt = i;
        if (c.kind == engine::DrawKind::Sprite && firstQuad < 0) lastStage = i;
    }
    EXPECT_GT(lastStage, 0) << "the stage shows";
    EXPECT_GT(firstQuad, lastStage) << "the road lies over the stage";
    EXPECT_GT(ballAt, firstQuad) << "the ball over its road";
}

TEST_F(PebblonGameRunTest, LeftAloneTheBallLosesHealthAtEachMissedLandingUntilTheReviveIsOffered) {
    game::PebblonGameController* match = Open();
    ASSERT_NE(match, nullptr);
    game::HealthBar* health = match->healthBar.get();
    ASSERT_NE(health, nullptr);
    int misses = 0, costly = 0;
    // Both starting values are taken before the first step, so misses from before this point are
    // not counted.
    float before = health->currentHealth;
    int lastMisses = match->missCount;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Compares with the previous check, not with the start. If missCount goes from 2 to 3
            // while health drops from 80 to 60, both counters rise; if health had stayed at 80,
            // only `misses` would, and the equality below would fail.
            if (match->missCount > lastMisses) {
                ++misses;
                if (health->currentHealth < before) ++costly;
            }
            lastMisses = match->missCount;
            // Refreshed at every check, so health gained between two misses cannot hide the loss
            // at the second one.
            before = health->currentHealth;
            return ReviveOffered(*match);
        },
        60 * 60));
    EXPECT_GE(misses, 3) << "several landings beside the platforms";
    EXPECT_EQ(costly, misses) << "every missed landing costs health";
    EXPECT_LE(health->currentHealth, 0.0f);
    EXPECT_EQ(match->gameState, game::GameState::GAME_OVER);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

// A pause and a revive put the ball back on the platform it last left; after the countdown that
// follows, the run starts again from there.
TEST_F(PebblonGameRunTest, TheBallRollsOnFromItsLastPlatformAfterAPauseAndAfterARevive) {
    game::PebblonGameController* match = Open();
    ASSERT_NE(match, nullptr);
    game::Player* ball = Ball();
    ASSERT_NE(ball, nullptr);
    // Called straight after ResumeGame() or Revival() with no step between, so those calls must
    // themselves have put the ball back. A failed ASSERT in here leaves only the lambda, and the
    // trace tells which of the two uses failed.
    auto backOnItsPlatform = [&](const char* when) {
        SCOPED_TRACE(when);
        const game::Platform* from = ball->fromPlatform.get();
        ASSERT_NE(from, nullptr);
        EXPECT_FALSE(ball->isMoving);
        // The ball's place is split over two transforms: its own carries the distance along the
        // road (z), while jumpingPart carries the sideways position (x).
        EXPECT_FLOAT_EQ(ball->transform()->position().z, from->transform()->position().z);
        EXPECT_FLOAT_EQ(ball->jumpingPart->position().x, from->transform()->position().x);
        EXPECT_TRUE(ball->jumpBody->isKinematic);
        // Both conditions are needed: the state must be PLAYING again and the ball itself must
        // have set off.
        ASSERT_TRUE(StepUntil([&] { return match->gameState == game::GameState::PLAYING && ball->isMoving; }, 60 * 10))
            << "rolling again after the countdown";
    };
    // Waiting for a miss makes the pause fall in the middle of the run, not at its start.
    ASSERT_TRUE(StepUntil([&] { return match->missCount > 0; }, 60 * 30));
    match->PauseGame();
    ASSERT_EQ(match->gameState, game::GameState::PAUSE);
    match->ResumeGame();
    backOnItsPlatform("after a pause");

    ASSERT_TRUE(StepUntil([&] { return ReviveOffered(*match); }, 60 * 60));
    match->Revival(true);  // as the free revive does
    backOnItsPlatform("after a revive");
    EXPECT_GT(match->healthBar->currentHealth, 0.0f);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

// A ball steered onto each platform lands on its mark: the rating texts pop up under the stage
// root above the characters' feet, on the screen, while the masked stage shows through its window.
TEST_F(PebblonGameRunTest, SteeredLandingsPopRatingTextsAboveTheFeetOverTheStageSeenThroughItsWindow) {
    drawn = true;
    game::PebblonGameController* match = Open();
    ASSERT_NE(match, nullptr);
    game::Player* ball = Ball();
    ASSERT_NE(ball, nullptr);
    const engine::Transform* foot = match->characterFootTrans.get();
    ASSERT_NE(foot, nullptr) << "the scene sets the rating texts' height";
    // The `true` takes in inactive children too, so sprites that are hidden now are also held to
    // the mask rule.
    for (const engine::SpriteRenderer* sprite :
         match->mapData->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        ASSERT_EQ(sprite->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask) << sprite->name();

    auto steer = [&] {
        // Between platforms there may be no target; the ball then keeps its last offset.
        if (const game::Platform* target = ball->toPlatform.get()) {
            ball->isDragging = false;
            ball->sideOffset = target->transform()->position().x;
        }
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            // Steers at every check because toPlatform moves on after each landing; a single call
            // would only serve the first platform.
            steer();
            return match->perfectCount >= 4;
        },
        60 * 30));
    Step(10);
    EXPECT_EQ(match->missCount, 0);
    engine::Render::SaveScreenshot(dataDir / "ratings.png");

    const engine::Camera* stageCamera = match->mainCamera.get();
    ASSERT_NE(stageCamera, nullptr);
    const float w = static_cast<float>(stageCamera->pixelWidth()), h = static_cast<float>(stageCamera->pixelHeight());
    // Screen y grows upwards here, so a text whose yMin is greater than footY lies wholly above
    // the feet.
    const float footY = stageCamera->WorldToScreenPoint(foot->position()).y;
    int ratings = 0, stageSprites = 0;
    for (const engine::DrawCommand& c : engine::Render::lastFrame()) {
        if (c.kind != engine::DrawKind::Sprite) continue;
        if (c.objectName == "Perfect") {
            ++ratings;
            SCOPED_TRACE(ratings);
            EXPECT_GT(c.screenRect.yMin(), footY) << "above the characters' feet";
            EXPECT_GE(c.screenRect.xMin(), 0.0f);
            EXPECT_LE(c.screenRect.xMax(), w);
            EXPECT_LE(c.screenRect.yMax(), h);
        }
        // The stage's sprites are cut to the window, which takes in the whole screen.
        if (c.clip) {
            // Only commands with a clip are counted. The clip has to contain the screen: for a
            // width of 720 it must start at 0 or less and end at 720 or more, so the window cuts
            // nothing off at the edges.
            ++stageSprites;
            EXPECT_LE(c.clip->xMin(), 0.0f);
            EXPECT_LE(c.clip->yMin(), 0.0f);
            EXPECT_GE(c.clip->xMax(), w);
            EXPECT_GE(c.clip->yMax(), h);
        }
    }
    EXPECT_GT(ratings, 0) << "a PERFECT shows";
    EXPECT_GT(stageSprites, 0) << "the stage shows";
    // Looks at the texts the pool has in use; an entry whose object is gone is skipped.
    for (const auto& text : match->textTouchEffPool.usedObjects)
        if (const engine::GameObject* go = text.get()) {
            EXPECT_EQ(go->transform()->parent(), match->background->transform());
            EXPECT_FLOAT_EQ(go->transform()->localScale().x, game::PebblonGameController::kRatingTextScale);
        }
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

// Both runs start from a fresh data folder, with the drawing renderer: the first frames after the
// countdown, and the revive offer.
TEST_F(PebblonGameRunTest, TwoRunsOfOneSeedLogAndDrawTheSame) {
    drawn = true;
    struct Run {
        std::vector<std::string> lines;
        std::string early, late;
    };
    // Reads the raw bytes. A file that cannot be opened gives an empty string, which the emptiness
    // checks below catch.
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // runOnce() points dataDir at a folder per run, so the original is kept here and put back
    // after both runs.
    const fs::path base = dataDir;
    auto runOnce = [&](const std::string& name) {
        const fs::path folder = base / name;
        // Set before Open() so that the restarted engine starts on this run's own folder. The log
        // is cleared as well, or the second run would also list the first one's lines.
        dataDir = folder / "data";
        logs->Clear();
        Run run;
        game::PebblonGameController* match = Open();
        if (!match) return run;
        Step(600);
        const fs::path early = folder / "early.png", late = folder / "late.png";
        engine::Render::SaveScreenshot(early);
        StepUntil([&] { return ReviveOffered(*match); }, 60 * 60);
        Step(30);
        engine::Render::SaveScreenshot(late);
        // The run's own folder is named in a few lines (the screenshots').
        const std::string own = folder.string();
        for (const engine::LogEntry& e : logs->Entries()) {
            std::string line = e.text;
            // Turns a path such as first/early.png under the base folder into <run>/early.png, so
            // the folder names do not make the logs differ. The loop ends because the replacement
            // does not contain the path searched for.
            for (size_t at = line.find(own); at != std::string::npos; at = line.find(own))
                line.replace(at, own.size(), "<run>");
            run.lines.push_back(line);
        }
        run.early = read(early);
        run.late = read(late);
        return run;
    };
    const Run a = runOnce("first");
    const Run b = runOnce("second");
    dataDir = base;
    // Checked before comparing, because two missing screenshots would be equal to each other.
    ASSERT_FALSE(a.early.empty());
    ASSERT_FALSE(a.late.empty());
    EXPECT_GT(a.lines.size(), 10u);
    EXPECT_EQ(a.lines, b.lines);
    // Compared inside EXPECT_TRUE so that a mismatch does not print the bytes of both images.
    EXPECT_TRUE(a.early == b.early) << "the first frames of play look the same";
    EXPECT_TRUE(a.late == b.late) << "the revive offer looks the same";
    // Guards the two checks above: a picture that never changes would pass them as well.
    EXPECT_FALSE(a.early == a.late);
}

}  // namespace
