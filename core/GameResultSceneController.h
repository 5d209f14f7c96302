#pragma once
// The controller of the result scene ("GameResult"): it shows the result panel of a won song or
// the game-over panel of a lost one, pushes the finished or lost match onto the activity bus,
// and carries out the player's choice: the next song, a replay or the way back to the menus,
// each behind a gated interstitial that goes on exactly once.

#include <memory>
#include <string>

#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace game {

class GameResultSceneController : public engine::ComponentOf<GameResultSceneController, SceneController> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kGameOverEndSound = "gameOverEnd";
    static constexpr const char* kConfirmTrigger = "Confirm";

    // The controller of the open result scene.
    static inline engine::Ref<GameResultSceneController> ins;

    engine::Ref<engine::GameObject> gGameResult;
    engine::Ref<engine::GameObject> gGameOver;  // carries a GameOverController
    engine::Ref<engine::GameObject> gWeekClear;
    // The game-scene load held for a replay; the base's own load serves the scene changes it
    // runs (the next song).
    std::shared_ptr<engine::SceneLoadOperation> pendingLoad;

    void Awake() override;
    void Start() override;

    virtual void ShowOutcomeScreen();
    void ShowResultScreen();
    void ShowGameOverScreen(engine::Ref<engine::Object> animator);
    void ShowWeekClearScreen();
    void OnBtnNextClick();
    void OnBtnClearWeekClick();
    void OnBtnHomeClick();
    void OnBtnReplayClick();
    void ReplayLevel();
    virtual void StartLoadNextLevel();
    // Lets the held replay load in, with no advert gate (the replay has passed one already). A
    // load the base started (the next song) keeps the base's gate.
    void AllowActiveScene() override;
    virtual void NextLevel();
    std::string GetLevelSelectSceneName() const;

protected:
    engine::Routine HomeCor();
    engine::Routine ReplayCor();
    void NextLevelCorFinish();
    engine::Routine GameOverReplayCor();
    // The music stops, the end sound plays, the game-over panel's animator gets its trigger.
    void ConfirmGameOver();
    // The next song after the gate, with the play state's values of that moment.
    void EnterNextSong(std::shared_ptr<Song> next);
};

}  // namespace game
