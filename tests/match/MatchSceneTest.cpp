// The real game scene with the demo songs: level setup and its fallbacks, the camera for two
// screen shapes, the notes of a song from spawn to the tap line, skipping ahead, the pools, and a
// picture of the song in play.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/scenes/GameScene.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "menus/CommonPopup.h"
#include "tests/support/SongFixtures.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "presentation/widgets/ImageAnimate.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BoxBase;
using game::GameState;

// Gathers the notes on the field from the square, special and long pools, passing over objects
// that are gone or carry no BoxBase. The result is empty before the first spawn, and its raw
// pointers are a snapshot: fetch it again after stepping, since notes go back to their pools.
std::vector<BoxBase*> NotesInPlay(game::GameController& m) {
    std::vector<BoxBase*> out;
    auto add = [&out](const game::ObjectPool& pool) {
        for (const auto& ref : pool.usedObjects)
            if (engine::GameObject* go = ref.get())
                if (auto* box = go->GetComponent<BoxBase>()) out.push_back(box);
    };
    add(m.boxSquarePool);
    for (const auto& [key, pool] : m.specialBoxPoolHash) add(pool);
    add(m.boxSquareLongPool);
    return out;
}

class MatchSceneTest : public testing_support::MatchTest {};

TEST_F(MatchSceneTest, LevelSetupPlacesTheSongsStageAndFitsThePortraitScreen) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(StepToPlaying());
    StepSeconds(0.6);  // the tap line bounces back in over 0.5 s
    game::MapData* stage = m->mapData.get();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->transform()->parent(), m->background->transform());
    EXPECT_EQ(m->songID, "demo-sunrise");
    EXPECT_TRUE(stage->myPlayer->gameObject()->activeInHierarchy());
    EXPECT_TRUE(stage->opPlayer->gameObject()->activeInHierarchy());
    // 3.2 / (9 / 16): the scene's own size, so nothing is rescaled.
    EXPECT_NEAR(m->cameraBaseSize, 5.6889f, 1e-3f);
    EXPECT_NEAR(m->tTapArea->position().y, game::GameConfig::tapLineY, 1e-4f);
    EXPECT_TRUE(m->tTapArea->gameObject()->activeInHierarchy()) << "shown when the countdown ends";
    EXPECT_EQ(m->listTouchEffect.size(), 4u);
    EXPECT_EQ(m->perfectArea.get(), m->tTapArea.get());
    // The three numbers belong together: 10 units at 6.25 units a second take 1.6 s, the time a
    // note needs from its lane's anchor to the tap line.
    EXPECT_NEAR(m->distanceMoving, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(m->boxSpeed, 6.25f);
    EXPECT_NEAR(m->timeMoving, 1.6f, 1e-5f);
    // Normal leaves the stage's unset values as they are, and an unset miss damage is the default.
    EXPECT_FLOAT_EQ(m->minTimeBetweenTwoNote, -1.0f);
    EXPECT_FLOAT_EQ(m->damageReceivedWhenMissNote, static_cast<float>(game::GameConfig::missDamage));
    EXPECT_EQ(m->matchRecorder().SongId, "demo-sunrise");
    EXPECT_TRUE(logs->Contains("distanceMoving :: 10"));
    // Four beats at 100 bpm, in the shortest form like every other number of the log.
    EXPECT_FLOAT_EQ(m->focusSwapInterval, 2.4f);
    EXPECT_TRUE(logs->Contains(" time change focus num 2.4 + bpm 100 "));
    // The intro zoom starts closer and comes back to the base size.
    StepSeconds(1.0);
    EXPECT_NEAR(m->mainCamera->orthographicSize, m->cameraBaseSize, 1e-4f);
}

class WideScreenMatchTest : public testing_support::MatchTest {
  protected:
    // 960 by 1280 is a width of 0.75 of the height, well above the 0.5625 of the 9:16 layout.
    void Configure(engine::EngineConfig& config) override {
        config.screenWidth = 960;
        config.screenHeight = 1280;
    }
};

TEST_F(WideScreenMatchTest, AWiderScreenIsCappedAndTheLayoutFollowsTheCamera) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    StepSeconds(0.6);  // the tap line bounces back in over 0.5 s
    // The aspect is capped at 0.6, so the camera size is 3.2 / 0.6 = 5.3333 instead of the 4.2667
    // that 0.75 would give. Against the base size of 5.6889 the ratio is 0.9375, and the layout
    // shrinks by it.
    const float r = (3.2f / 0.6f) / (3.2f / 0.5625f);
    EXPECT_NEAR(m->cameraBaseSize, 5.3333f, 1e-3f);
    EXPECT_NEAR(m->tTapArea->position().y, game::GameConfig::tapLineY * r, 1e-4f);
    EXPECT_NEAR(m->bottom1Transform->localPosition().y, content::kBottomTriggerY * r, 1e-4f);
    EXPECT_NEAR(m->background->transform()->localScale().x, r, 1e-5f);
    // The lane anchor keeps its height while the tap line moves with the ratio, so the distance is
    // not simply 10 times the ratio.
    EXPECT_NEAR(m->distanceMoving, content::kLaneAnchorY - game::GameConfig::tapLineY * r, 1e-4f);
}

TEST_F(MatchSceneTest, StageSourcesAndTheirFallbacks) {
    // Hard without a hard stage takes the song's stage.
    game::GameController* m = OpenMatch("demo-sunrise", game::Difficulty::hard);
    ASSERT_TRUE(StepToPlaying());
    // The clone's name tells which prefab the stage was made from, which is how this test
    // recognises each source.
    EXPECT_EQ(m->mapData->gameObject()->name, "demo-sunrise(Clone)");
    EXPECT_FLOAT_EQ(m->damageReceivedWhenMissNote, 3.0f);

    // A hard stage of its own is preferred.
    engine::Resources::RegisterPrefab("maps/demo-nightdrive-hard", [](engine::GameObject& root) {
        // Deliberately unlike the path, so the name checked below can come only from this prefab.
        root.name = "night-hard";
        root.AddComponent<game::MapData>()->tapArea =
            engine::Resources::LoadPrefab(content::NotePrefabPath("neon", "tapArea"));
    });
    // Each OpenMatch gives a new controller, so m has to be assigned again before anything is read
    // through it.
    m = OpenMatch("demo-nightdrive", game::Difficulty::hard);
    ASSERT_TRUE(StepToPlaying());
    EXPECT_EQ(m->mapData->gameObject()->name, "night-hard(Clone)");

    // The player's chosen stage replaces the song's and the choice is used up.
    engine::PlayerPrefs::SetString("MAP-InUseCharacter", "demo-nightdrive");
    m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    EXPECT_EQ(m->mapData->gameObject()->name, "demo-nightdrive(Clone)");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MAP-InUseCharacter"));

    // A chosen stage that does not exist leaves the song's; "default-map" is not even deleted.
    engine::PlayerPrefs::SetString("MAP-InUseCharacter", "nowhere");
    m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    EXPECT_EQ(m->mapData->gameObject()->name, "demo-sunrise(Clone)");
    // A choice that names no existing stage is used up as well, so it is not tried again in the
    // next match.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MAP-InUseCharacter"));
    engine::PlayerPrefs::SetString("MAP-InUseCharacter", "default-map");
    m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("MAP-InUseCharacter"));
}

TEST_F(MatchSceneTest, AMissingNoteSkinPlaysWithTheStagesTapArea) {
    engine::PlayerPrefs::SetString("NOTE-InUseCharacter", "no-such-skin");
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    // The missing skin is reported as an error, yet the match has already reached PLAYING: the
    // fallback does not stop the start.
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "khong ton tai trong Resources/notes"));
    ASSERT_TRUE(m->tTapArea);
    EXPECT_EQ(m->tTapArea->gameObject()->name, "TapArea(Clone)");
    EXPECT_EQ(m->listTouchEffect.size(), 4u);
}

// Follows the first note from its spawn to the line, once without the player's note delay and once
// with 100 ms of it.
TEST_F(MatchSceneTest, NotesSpawnInTheirLanesAndReachTheTapLineOnTime) {
    struct Case {
        float delayMs;
    };
    for (Case c : {Case{0.0f}, Case{100.0f}}) {
        SCOPED_TRACE(c.delayMs);
        // Stored before the match opens, so the delay is in place when the level is set up.
        engine::PlayerPrefs::SetFloat("timeNoteDelay", c.delayMs);
        game::GameController* m = OpenMatch("demo-sunrise");
        ASSERT_TRUE(StepToPlaying());
        ASSERT_TRUE(StepUntil([&] { return m->generatedNoteCount > 0; }));
        // The wait above guarantees a note, without which front() would have nothing to return.
        BoxBase* first = NotesInPlay(*m).front();
        const float start = first->noteStartTime;
        // The same in both cases: the delay moves the note's arrival but leaves its start time
        // alone.
        EXPECT_NEAR(start, 5.3f, 1e-4f);
        EXPECT_FLOAT_EQ(first->transform()->localPosition().x, content::LaneX(first->lane));
        const float line = m->tTapArea->position().y;
        // World height, because the notes come down with their scrolling container; the lane check
        // above uses the local position inside it.
        ASSERT_TRUE(StepUntil([&] { return first->transform()->position().y <= line; }));
        // The preference is in milliseconds and the music's clock in seconds: without delay 5.3 +
        // 0.225 = 5.525, with 100 ms 5.625.
        const float expected = start + 0.225f + c.delayMs / 1000.0f;
        EXPECT_NEAR(MusicTime(), expected, 2.0f / 60.0f);
        // The container scrolls at the note speed.
        EXPECT_NEAR(m->boxsContainer->transform()->localPosition().y, -m->boxSpeed * m->scrollTime, 0.01f);
    }
}

TEST_F(MatchSceneTest, EveryNoteOfASongPlaysInItsLaneAndPoolAndLeavesAtTheBottom) {
    game::GameController::notDie = true;  // nobody plays: the song must last to its end
    game::GameController* m = OpenMatch("demo-nightdrive");
    ASSERT_TRUE(StepToPlaying());
    std::set<int> lanes;
    // Counts a long note again in every frame it is in play, so the total means nothing beyond
    // being above zero.
    int longNotes = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The wait's condition doubles as the check: it runs once per frame over the notes
            // then in play and ends the wait when the match leaves PLAYING.
            for (BoxBase* n : NotesInPlay(*m)) {
                // The lane is the two lowest bits of the note's id, so an id of 6 belongs to lane
                // 2.
                EXPECT_EQ(n->lane, n->noteId & 3);
                EXPECT_FLOAT_EQ(n->transform()->localPosition().x, content::LaneX(n->lane));
                // Pools are compared by address: a note must point to the pool it came from, and
                // long notes have one to themselves.
                const bool inLongPool = n->pool == &m->boxSquareLongPool;
                EXPECT_EQ(inLongPool, n->IsLongNote());
                if (inLongPool) ++longNotes;
                lanes.insert(n->lane);
            }
            return m->gameState != GameState::PLAYING;
        },
        60 * 70));
    // The wait ends on any state but PLAYING, so this tells the song's end from a loss or a pause.
    EXPECT_EQ(m->gameState, GameState::PRE_GAME_OVER) << "the song ended";
    EXPECT_EQ(lanes.size(), 4u);
    EXPECT_GT(longNotes, 0);
    EXPECT_GT(m->passedBoxCount, 50) << "notes left at the bottom and went back to their pools";
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(MatchSceneTest, SkipTimeJumpsTheFieldAndClearPoolsEmptiesOrDestroysIt) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    // Two notes must be on the field first, or the checks that the skip clears it would pass on an
    // empty one.
    ASSERT_TRUE(StepUntil([&] { return m->boxSquarePool.usedObjects.size() >= 2; }));
    const float containerY = m->boxsContainer->transform()->localPosition().y;
    const float scrolled = m->scrollTime;
    const float music = MusicTime();
    m->SkipTime(5.0f);
    // The field moves by the skipped time plus one run of a note: 5.0 + 1.6 = 6.6 s, at 6.25 units
    // a second 41.25 units down. The music moves by the 5 s alone.
    EXPECT_NEAR(m->boxsContainer->transform()->localPosition().y, containerY - 41.25f, 1e-3f);
    EXPECT_NEAR(m->scrollTime, scrolled + 6.6f, 1e-4f);
    EXPECT_NEAR(MusicTime(), music + 5.0f, 1e-3f);
    EXPECT_TRUE(m->boxSquarePool.usedObjects.empty());
    EXPECT_FALSE(m->boxSquarePool.freeObjects.empty());

    // The skip left no note in use, so wait for new ones before trying ClearPools.
    ASSERT_TRUE(StepUntil([&] { return !m->boxSquarePool.usedObjects.empty(); }));
    const size_t objects = m->boxSquarePool.usedObjects.size() + m->boxSquarePool.freeObjects.size();
    // With false the notes in use join the free ones and the total stays the same, while the
    // scroll, the note count and the container return to their start. With true the free objects
    // go too.
    m->ClearPools(false);
    EXPECT_TRUE(m->boxSquarePool.usedObjects.empty());
    EXPECT_EQ(m->boxSquarePool.freeObjects.size(), objects);
    EXPECT_EQ(m->scrollTime, 0.0f);
    EXPECT_EQ(m->generatedNoteCount, 0);
    EXPECT_EQ(m->boxsContainer->transform()->position().y, 0.0f);
    m->ClearPools(true);
    EXPECT_TRUE(m->boxSquarePool.freeObjects.empty());
}

class MatchPictureTest : public testing_support::MatchTest {
  protected:
    // A 9:16 screen at half the usual size draws four times faster.
    void Configure(engine::EngineConfig& config) override {
        // The screenshot needs something drawn, so this fixture asks for the offscreen renderer.
        config.renderer = engine::RendererKind::Offscreen;
        config.screenWidth = 360;
        config.screenHeight = 640;
    }
};

TEST_F(MatchPictureTest, ThePictureInTheMiddleOfTheSongShowsNotesInFourLanes) {
    game::GameController* m = OpenMatch("demo-nightdrive");
    ASSERT_TRUE(StepToPlaying());
    // Drawing every frame is slow: the song is taken up twelve seconds in.
    m->SkipTime(12.0f);
    // Music time counted from the song's start, so after the skip less than three seconds are left
    // to draw.
    ASSERT_TRUE(StepUntil([&] { return MusicTime() >= 14.7f; }, 60 * 20));
    std::set<int> lanes;
    // An orthographic size is half the visible height, so with the camera centred on zero the
    // screen reaches from -top to top.
    const float top = m->mainCamera->orthographicSize;
    for (BoxBase* n : NotesInPlay(*m)) {
        const float y = n->transform()->position().y;
        // Notes beyond the screen's edges or with a hidden icon do not appear in the picture and
        // must not count for a lane.
        if (y < top && y > -top && n->icon && n->icon->enabled()) lanes.insert(n->lane);
    }
    EXPECT_EQ(lanes.size(), 4u);
    testing_support::TempFolder folder;
    const auto file = folder.path() / "match.png";
    ASSERT_TRUE(engine::Render::SaveScreenshot(file));
    // A rough guard against a blank picture: a single flat colour at this size would compress to
    // far less.
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    // When the variable holds a path, the picture is copied there and replaces an earlier one;
    // when it is unset, getenv returns null and nothing is copied.
    if (const char* keep = std::getenv("TAPLINE_KEEP_PICTURE")) std::filesystem::copy_file(file, keep,
                                                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

namespace {

TEST_F(MatchSceneTest, ThePlaySongStarterPlaysTheDemoSongsNotesDownToTheTapLine) {
    // No OpenMatch here: the scene itself has to set up the song and bring up the match, and it
    // gets ten frames to do so.
    engine::SceneManager::LoadScene("PlaySong");
    ASSERT_TRUE(StepUntil([&] { return match() != nullptr; }, 10));
    ASSERT_TRUE(StepToPlaying());
    game::GameController* m = match();
    EXPECT_EQ(m->songID, "demo-sunrise");
    StepSeconds(0.6);  // the tap line bounces back in over 0.5 s
    const float line = m->tTapArea->position().y;
    // A single note at the line is enough. The list is fetched anew in each frame, because notes
    // spawn while the wait runs.
    ASSERT_TRUE(StepUntil(
        [&] {
            for (BoxBase* n : NotesInPlay(*m))
                if (n->transform()->position().y <= line) return true;
            return false;
        },
        60 * 15));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace

namespace {

TEST_F(MatchSceneTest, ASongWhoseTracksCannotBeLoadedShowsTheErrorPopupAndNeverStarts) {
    auto catalogue = testing_support::MakeCatalogue({{"demo-sunrise", 0}});
    // The song stays in the catalogue but its track id leads nowhere, so the level can be chosen
    // and the failure comes with the audio. It is changed before the level controller receives the
    // catalogue.
    catalogue->listSong.front()->fileId = "no-such-track";
    testing_support::MakeLevelController(catalogue);
    game::LevelController::ins->StartGame(game::GameMode::FreePlay, "demo-sunrise", false);
    engine::SceneManager::LoadScene("Game");
    // The popup may not exist yet in the first frames, so its instance is tested before it is
    // asked whether it is shown.
    ASSERT_TRUE(StepUntil([] { return game::CommonPopup::ins && game::CommonPopup::ins->IsShown(); }, 600));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "The song's audio cannot be loaded"));
    // Time enough for a normal countdown to end, so a match that started in spite of the error
    // would have left PREPARING.
    StepSeconds(5.0);
    EXPECT_EQ(match()->gameState, GameState::PREPARING);
}

}  // namespace
