#pragma once
// The common base of every screen's controller. It knows the names of all scenes, loads the next
// scene in the background with its activation held back until the exit effects, the loading
// screen, a gated interstitial and a short delay are through, remembers which sub-screen of a
// scene was open, and enters the game scene for a song (fetching the song's asset pack first when
// the song is not inside the application).
//
// A load or game entry under way ignores later ones; isLoading is cleared again whenever the load
// cannot go on (an unknown scene, a pack that failed), so navigation never locks up.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/SceneNames.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace game {

class DoTrigger;
class Song;

class SceneController : public engine::ComponentOf<SceneController> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* SCENE_HOME = "Home";
    static constexpr const char* SCENE_MODE_SELECT = "ModeSelect2";
    static constexpr const char* SCENE_LEVEL_SELECT = "LevelSelect2";
    static constexpr const char* SCENE_LEVEL_SELECT_TWO_JONDAL = "LevelSelectTwoJondal";
    static constexpr const char* SCENE_GAME = SceneNames::SCENE_GAME;
    static constexpr const char* SCENE_GAME_NOTE_UP = SceneNames::SCENE_GAME_NOTE_UP;
    static constexpr const char* SCENE_GAME_TWO_JONDAL = SceneNames::SCENE_GAME_TWO_JONDAL;
    static constexpr const char* SCENE_GAME_CHALLENGE = SceneNames::SCENE_GAME_CHALLENGE;
    static constexpr const char* SCENE_GAME_PEBBLON = SceneNames::SCENE_GAME_PEBBLON;
    static constexpr const char* SCENE_LEVEL_SELECT_PEBBLON = "LevelSelectPebblon";
    static constexpr const char* SCENE_LEVEL_SELECT_SHOTTING_GAME = "LevelSelectShottingGame";
    static constexpr const char* SCENE_GAME_SHOTTING_GAME = SceneNames::SCENE_GAME_SHOTTING_GAME;
    static constexpr const char* SCENE_CHALLENGE = "Challenge";
    static constexpr const char* SCENE_LEVEL_SELECT_CHARACTER_TEST = "CharacterSelect";
    static constexpr const char* SCENE_GAME_CHARACTER_TEST = SceneNames::SCENE_GAME_CHARACTER_TEST;
    static constexpr const char* SCENE_GAME_RESULT = "GameResult";
    static constexpr const char* SCENE_CHALLENGE_GAME_RESULT = "ChallengeGameResult";
    static constexpr const char* SCENE_LEADERBOARD = "Leaderboard";
    static constexpr const char* SCENE_TWO_JONDAL_GAME_RESULT = "TwoJondalGameResult";
    static constexpr const char* SCENE_GAME_CHALLENGE_NOTE_UP = SceneNames::SCENE_GAME_CHALLENGE_NOTE_UP;
    static constexpr const char* SCENE_GAME_CHALLENGE_PEBBLON = SceneNames::SCENE_GAME_CHALLENGE_PEBBLON;
    static constexpr const char* SCENE_GAME_CHALLENGE_SHOOTING_GAME = SceneNames::SCENE_GAME_CHALLENGE_SHOOTING;

    static constexpr const char* kConfirmSound = "confirmMenu";
    static constexpr const char* kPackFailedToast = "Load asset fail, please try again!";

    // The scene controller created last.
    static inline engine::Ref<SceneController> ins;

    std::vector<engine::Ref<DoTrigger>> listTrigger;  // exit effects fired when a load starts
    float delayTimeBeforeLoading = 0.0f;
    float delayLoadingTime = 1.0f;
    bool isLoading = false;
    std::shared_ptr<engine::SceneLoadOperation> pendingLoad;
    std::string currentSubScreen;

    void Awake() override;
    virtual void ReloadScene();
    virtual void OpenSubScreen(const std::string& name);
    // The interstitial gate before activation.
    virtual void AllowActiveScene();
    void Start() override;

    void LoadScene(const std::string& name);
    void OnCloseSubScreen();

    engine::Routine LoadSceneCor(std::string name);
    engine::Routine EnterGameCor(std::shared_ptr<Song> song, GameMode gameMode, Difficulty difficulty, bool isTryWeek,
                                 bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb = nullptr);
    engine::Routine EnterNextLevelCor(std::shared_ptr<Song> song, GameMode gameMode, Difficulty difficulty,
                                      bool isTryWeek);

    // The preference key of the active scene's sub-screen.
    static std::string SubScreenKey();

protected:
    // Begins the background load with its activation held back (pendingLoad; none for an unknown
    // scene) and waits until it is done.
    engine::Routine LoadSceneAsyncCor(std::string name);
    void ActivatePendingLoad();
    void FireTriggers();

private:
    // Claims the controller for a game entry; false while another load runs or without a song.
    bool BeginGameEntry(const std::shared_ptr<Song>& song);
    // The steps both game entries share, up to the background load of the game scene; `entered`
    // tells the caller whether the load is on its way.
    engine::Routine PrepareGameSceneCor(std::shared_ptr<Song> song, Difficulty difficulty,
                                        std::shared_ptr<bool> entered);
    void FailGameEntry(bool packFailed);
};

}  // namespace game
