// The launcher as a person meets it: the first scene lists every catalogue song but the tutorial at
// the three difficulties, on cards that scroll; a tap on a button, or the keyboard's arrows and
// Return, start that song in free play; going home from the result screen comes back to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/LauncherScene.h"
#include "core/GameResultSceneController.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "core/Song.h"
#include "core/SongData.h"
#include "chart/LevelData.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "match/GameController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/ListSongController.h"
#include "menus/SongLauncher.h"
#include "tests/support/EngineTest.h"

namespace {

using game::Difficulty;
using K = engine::RawInputEvent::Kind;

// Plays the launcher through raw input events and judges the outcome by the active scene's name
// and by the state LevelController holds. SetUp opens the scene and keeps a pointer to its
// SongLauncher. TapButton and Key then push a press and a release with a frame after each, and
// ExpectPlaying waits a few frames for the game scene before it compares song, mode and
// difficulty. The kept pointer belongs to the launcher scene, so it has to be read before a song
// starts. Tests that tap a card low in the list scroll it into view first.
class LauncherSceneTest : public testing_support::EngineTest {
protected:
    // The base fixture goes first, since loading a scene needs its engine. Two frames then pass
    // before the launcher is looked up. A failed assertion here makes gtest skip the test body, so
    // the tests may use launcher without checking it.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::LoadScene(content::kLauncherScene);
        Step(2);
        launcher = engine::FindObjectOfType<game::SongLauncher>();
        ASSERT_NE(launcher, nullptr);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name; }
    // Takes no step if the scene is already active, and gives up silently after the given number
    // of frames. It reports no failure itself, so a caller has to check Active() afterwards.
    void StepUntilScene(const std::string& name, int frames = 300) {
        for (int i = 0; i < frames && Active() != name; ++i) Step();
    }
    // A tap in the middle of a button, as the screen sees it (an overlay canvas is in pixels).
    void TapButton(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        // A fatal assertion in a helper leaves the helper alone: the calling test runs on, and
        // usually fails again at its next expectation.
        ASSERT_NE(go, nullptr) << name;
        engine::Vector3 corners[4];
        go->transformAs<engine::RectTransform>()->GetWorldCorners(corners);
        engine::RawInputEvent e;
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: corners at
        // (100, 200) and (300, 260) give a tap at (200, 230).
        e.position = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        e.kind = K::PointerDown;
        engine::Input::Push(e);
        // The frame between press and release lets the press be handled on its own. The event is
        // reused, so the release lands on the same point.
        Step();
        e.kind = K::PointerUp;
        engine::Input::Push(e);
        Step();
    }
    void Key(engine::KeyCode key) {
        engine::RawInputEvent e;
        e.kind = K::KeyDown;
        e.key = key;
        engine::Input::Push(e);
        Step();
        e.kind = K::KeyUp;
        engine::Input::Push(e);
        Step();
    }
    void ExpectPlaying(const std::string& songId, Difficulty difficulty) {
        // Five frames are enough for a song of the build. A song that has to wait for its pack
        // needs a longer StepUntilScene before this call.
        StepUntilScene(game::SceneController::SCENE_GAME, 5);
        EXPECT_EQ(Active(), game::SceneController::SCENE_GAME);
        game::LevelController* level = game::LevelController::ins.get();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->gameMode, game::GameMode::FreePlay);
        ASSERT_TRUE(level->GetCurrentSong());
        EXPECT_EQ(level->GetCurrentSong()->id, songId);
        EXPECT_EQ(level->gameDifficultMode, difficulty);
    }

    game::SongLauncher* launcher = nullptr;
};

TEST_F(LauncherSceneTest, ListsEveryCatalogueSongAtEachDifficultyAndATapPlaysTheOneTapped) {
    std::vector<std::string> listed;
    for (const auto& choice : launcher->choices)
        listed.push_back(choice.songId + "/" + game::ToString(choice.difficulty));
    // The catalogue's order without the tutorial, three buttons a song.
    std::vector<std::string> expected;
    // The expectation is built from the live catalogue, so adding a song does not break this
    // comparison. The order matters too, because the vectors are compared element by element.
    for (const auto& song : game::LevelController::ins->songData->listSong) {
        if (song->id == game::Song::TutorialId) continue;
        for (const char* d : {"easy", "normal", "hard"}) expected.push_back(song->id + "/" + d);
    }
    EXPECT_EQ(listed, expected);
    // Has to be fatal: the next check builds a range up to begin() + 6, which would run past the
    // end of a shorter list.
    ASSERT_GE(listed.size(), 6u);
    EXPECT_EQ(
        std::vector<std::string>(listed.begin(), listed.begin() + 6),
        (std::vector<std::string>{"demo-sunrise/easy", "demo-sunrise/normal", "demo-sunrise/hard",
                                  "demo-nightdrive/easy", "demo-nightdrive/normal", "demo-nightdrive/hard"}))
        << "the touch scripts tap the first two cards";
    EXPECT_TRUE(game::LevelController::ins) << "the first scene places the play state";

    TapButton("demo-nightdrive-hard");
    ExpectPlaying("demo-nightdrive", Difficulty::hard);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(LauncherSceneTest, TheCardsScrollToTheLastSongWhileTheFirstTwoOpenWhereTheTouchScriptsTapThem) {
    // An unknown name yields four default corners instead of a null dereference, so a missing card
    // shows up as a failed comparison.
    auto corners = [](const std::string& name) {
        std::vector<engine::Vector3> c(4);
        engine::GameObject* go = engine::GameObject::Find(name);
        if (go) go->transformAs<engine::RectTransform>()->GetWorldCorners(c.data());
        return c;
    };
    // Heights are measured down from the canvas top because y grows upwards. The first two cards
    // start 330 and 660 below it, so one card takes up 330.
    const float top = corners("Canvas")[1].y;
    const auto view = corners("Songs");
    // Corner 0 is the bottom left, corner 1 the top left.
    EXPECT_FLOAT_EQ(corners("Song-demo-sunrise")[1].y, top - 330);
    EXPECT_FLOAT_EQ(corners("Song-demo-nightdrive")[1].y, top - 660);
    EXPECT_GE(corners("Song-demo-nightdrive")[0].y, view[0].y) << "the second card shows whole";
    const std::string last = "Song-" + game::LevelController::ins->songData->listSong.back()->id;
    // The card's top edge lies under the view's bottom edge, so no part of it shows before
    // scrolling.
    EXPECT_LT(corners(last)[1].y, view[0].y) << "the last card waits below the view";

    auto* scroll = engine::GameObject::Find("Songs")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Position 0 is the bottom of the list. The step after it lets the cards move before their
    // corners are read again.
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    // The view rectangle measured before the scroll still serves here, as the cards move inside
    // it. Half a pixel is allowed for rounding.
    EXPECT_GE(corners(last)[0].y, view[0].y - 0.5f);
    EXPECT_LE(corners(last)[1].y, view[1].y + 0.5f);
    TapButton("demo-skyline-hard");
    ExpectPlaying("demo-skyline", Difficulty::hard);
}

TEST_F(LauncherSceneTest, TheKeyboardMovesTheHighlightWithinTheGridAndReturnPlaysIt) {
    // Gives the index of the highlighted choice, or -1 when none or several are marked, so an old
    // highlight left on beside the new one fails as well.
    auto shown = [this] {
        int at = -1, count = 0;
        for (size_t i = 0; i < launcher->choices.size(); ++i)
            if (launcher->choices[i].focusMark->activeSelf()) at = static_cast<int>(i), ++count;
        return count == 1 ? at : -1;
    };
    EXPECT_EQ(shown(), 0);
    Key(engine::KeyCode::Left);  // already at the edge
    Key(engine::KeyCode::Up);
    EXPECT_EQ(shown(), 0);
    // From index 0 the first two presses reach column 2 and the third is held at the edge. Down
    // then adds a row of three: 2 + 3 = 5.
    Key(engine::KeyCode::Right);
    Key(engine::KeyCode::Right);
    Key(engine::KeyCode::Right);
    Key(engine::KeyCode::Down);
    EXPECT_EQ(shown(), 5) << "Night Drive on hard: the last column of the second row";
    // Index 5 becomes 4, the middle column of the second row, which is the normal difficulty.
    Key(engine::KeyCode::Left);
    Key(engine::KeyCode::Return);
    ExpectPlaying("demo-nightdrive", Difficulty::normal);
}

TEST_F(LauncherSceneTest, TheHighlightScrollsTheCardsToStayInView) {
    auto corners = [](engine::GameObject* go) {
        std::vector<engine::Vector3> c(4);
        go->transformAs<engine::RectTransform>()->GetWorldCorners(c.data());
        return c;
    };
    const auto view = corners(engine::GameObject::Find("Songs"));
    const int rows = static_cast<int>(launcher->choices.size()) / 3;
    // The highlight starts in row 0, so rows - 1 presses reach the last row. With 4 rows, three
    // presses end on index 9, the first column.
    for (int row = 1; row < rows; ++row) Key(engine::KeyCode::Down);
    ASSERT_EQ(launcher->focused, (rows - 1) * 3);
    // The last choice shares the focused row, though the highlight sits in column 0. The mark's
    // parent is what gets measured.
    auto mark = corners(launcher->choices.back().focusMark->transform()->parent()->gameObject());
    EXPECT_GE(mark[0].y, view[0].y - 0.5f) << "the last row's buttons show";
    EXPECT_LE(mark[1].y, view[1].y + 0.5f);
    for (int row = 1; row < rows; ++row) Key(engine::KeyCode::Up);
    mark = corners(launcher->choices.front().focusMark->transform()->parent()->gameObject());
    EXPECT_LE(mark[1].y, view[1].y + 0.5f) << "and back up, the first row's";
}

TEST_F(LauncherSceneTest, ASongOfAnAssetPackPlaysOnceItsPackHasArrived) {
    std::shared_ptr<game::Song> packed;
    // Keeps the last catalogue song that is not part of the build, and the scroll to the bottom
    // below brings its card within reach of the tap.
    for (const auto& song : game::LevelController::ins->songData->listSong)
        if (!song->isIncludeInBuild) packed = song;
    ASSERT_TRUE(packed);
    engine::GameObject::Find("Songs")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
    Step();
    TapButton(packed->id + "-hard");
    // Three frames after the tap the launcher must still be the active scene, which shows that the
    // start waits for the pack.
    Step(3);
    EXPECT_EQ(Active(), content::kLauncherScene) << "the pack is on its way";
    StepUntilScene(game::SceneController::SCENE_GAME, 200);
    ExpectPlaying(packed->id, Difficulty::hard);
    auto* match = engine::FindObjectOfType<game::GameController>();
    ASSERT_NE(match, nullptr);
    // Waits at most 300 frames. The controller pointer is tested first because it may still be
    // empty in the first frames of the match.
    for (int i = 0; i < 300 && !(match->musicController && match->musicController->CanStartGame()); ++i) Step();
    ASSERT_TRUE(match->mapData);
    EXPECT_TRUE(match->mapData->musicInst && match->mapData->musicVoice) << "the tracks come with the pack";
    ASSERT_TRUE(match->musicController->CanStartGame());
    ASSERT_TRUE(match->musicController->levelData);
    EXPECT_EQ(match->musicController->levelData->bpm, 180) << "the pack's own chart, not the tutorial's";
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(LauncherSceneTest, EscapeAsksToQuit) {
    // Checked beforehand so that the request seen below can only come from the key.
    ASSERT_FALSE(engine::Application::quitRequested());
    Key(engine::KeyCode::Escape);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(LauncherSceneTest, GoingHomeFromTheResultScreenLandsOnTheSongList) {
    TapButton("demo-sunrise-easy");
    ExpectPlaying("demo-sunrise", Difficulty::easy);
    // Opens the result screen directly, which spares the test from playing the song to its end.
    engine::SceneManager::LoadScene(game::SceneController::SCENE_GAME_RESULT);
    Step(2);
    ASSERT_TRUE(game::GameResultSceneController::ins);
    game::GameResultSceneController::ins->OnBtnHomeClick();
    StepSeconds(1.5);
    EXPECT_EQ(Active(), game::SceneController::SCENE_LEVEL_SELECT);
    EXPECT_NE(engine::FindObjectOfType<game::ListSongController>(), nullptr) << "the real song list, not the launcher";
    EXPECT_EQ(engine::FindObjectOfType<game::SongLauncher>(), nullptr);
    // Exactly one may exist after three scene changes: a second would mean that a scene added its
    // own play state beside the one already there.
    EXPECT_EQ(engine::FindObjectsOfType<game::LevelController>().size(), 1u);
}

}  // namespace
