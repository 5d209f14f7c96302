// The launcher as a person meets it: it lists both demo songs at the three
// difficulties; a tap on a button, or the keyboard's arrows and Return, start that song in free
// play; going home from the result screen comes back to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/LauncherScene.h"
#include "core/GameResultSceneController.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "menus/ListSongController.h"
#include "menus/SongLauncher.h"
#include "tests/support/EngineTest.h"

namespace {

using game::Difficulty;
using K = engine::RawInputEvent::Kind;

class LauncherSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::LoadScene(content::kLauncherScene);
        Step(2);
        launcher = engine::FindObjectOfType<game::SongLauncher>();
        ASSERT_NE(launcher, nullptr);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name; }
    void StepUntilScene(const std::string& name, int frames = 300) {
        for (int i = 0; i < frames && Active() != name; ++i) Step();
    }
    // A tap in the middle of a button, as the screen sees it (an overlay canvas is in pixels).
    void TapButton(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        engine::Vector3 corners[4];
        go->transformAs<engine::RectTransform>()->GetWorldCorners(corners);
        engine::RawInputEvent e;
        e.position = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        e.kind = K::PointerDown;
        engine::Input::Push(e);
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

TEST_F(LauncherSceneTest, ListsBothDemoSongsAtEachDifficultyAndATapPlaysTheOneTapped) {
    std::vector<std::string> listed;
    for (const auto& choice : launcher->choices)
        listed.push_back(choice.songId + "/" + game::ToString(choice.difficulty));
    EXPECT_EQ(listed, (std::vector<std::string>{"demo-sunrise/easy", "demo-sunrise/normal", "demo-sunrise/hard",
                                                "demo-nightdrive/easy", "demo-nightdrive/normal",
                                                "demo-nightdrive/hard"}));
    EXPECT_TRUE(game::LevelController::ins) << "the first scene places the play state";

    TapButton("demo-nightdrive-hard");
    ExpectPlaying("demo-nightdrive", Difficulty::hard);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(LauncherSceneTest, TheKeyboardMovesTheHighlightWithinTheGridAndReturnPlaysIt) {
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
    Key(engine::KeyCode::Right);
    Key(engine::KeyCode::Right);
    Key(engine::KeyCode::Right);
    Key(engine::KeyCode::Down);
    Key(engine::KeyCode::Down);
    EXPECT_EQ(shown(), 5) << "Night Drive on hard: the last column of the last row";
    Key(engine::KeyCode::Left);
    Key(engine::KeyCode::Return);
    ExpectPlaying("demo-nightdrive", Difficulty::normal);
}

TEST_F(LauncherSceneTest, EscapeAsksToQuit) {
    ASSERT_FALSE(engine::Application::quitRequested());
    Key(engine::KeyCode::Escape);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(LauncherSceneTest, GoingHomeFromTheResultScreenLandsOnTheSongList) {
    TapButton("demo-sunrise-easy");
    ExpectPlaying("demo-sunrise", Difficulty::easy);
    engine::SceneManager::LoadScene(game::SceneController::SCENE_GAME_RESULT);
    Step(2);
    ASSERT_TRUE(game::GameResultSceneController::ins);
    game::GameResultSceneController::ins->OnBtnHomeClick();
    StepSeconds(1.5);
    EXPECT_EQ(Active(), game::SceneController::SCENE_LEVEL_SELECT);
    EXPECT_NE(engine::FindObjectOfType<game::ListSongController>(), nullptr) << "the real song list, not the launcher";
    EXPECT_EQ(engine::FindObjectOfType<game::SongLauncher>(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<game::LevelController>().size(), 1u);
}

}  // namespace
