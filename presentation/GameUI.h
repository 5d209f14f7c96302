#pragma once
// The in-song HUD of the game scene: the score line, the start countdown, the play area hidden
// and brought back around the intro animations, the pause panel, the way home or to a replay from
// the game-over panel, the end-of-song panels, and the revive offer after a loss. The match holds
// it as `gameUI`; its buttons call back into the match.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

namespace game {

class GameController;

class GameUI : public engine::ComponentOf<GameUI> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kCountdownSoundPrefix = "intro";
    static constexpr const char* kGameOverEndSound = "gameOverEnd";
    static constexpr const char* kConfirmTrigger = "Confirm";
    static constexpr const char* kNoAdsTitle = "ERROR";
    static constexpr const char* kNoAdsMessage = "No ads found. Please check your network connection and try again!";
    static constexpr const char* kNoAdsButton = "OK";
    static constexpr int kCountdownFirstStep = 4;
    static constexpr float kCountdownStepSeconds = 0.5f;

    // Root of the start countdown; shown while it runs.
    engine::Ref<engine::GameObject> gStartGameCountDown;
    // Countdown images: element i is shown at countdown step i + 1.
    std::vector<engine::Ref<engine::GameObject>> listCountDown;
    // The revive panel and the automatic-advert revive panel (each carries a ReplayGame).
    engine::Ref<engine::GameObject> gReplayScreen;
    engine::Ref<engine::GameObject> gReplayAutoScreen;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::GameObject> gButtonSkip;
    engine::Ref<engine::GameObject> gButtonSkipTutorial;  // optional
    // HUD parts shown during play (the health bar, the time bar and other widgets).
    std::vector<engine::Ref<engine::GameObject>> listStartGame;
    engine::Ref<engine::GameObject> gGameResult;
    engine::Ref<engine::GameObject> gGameOver;  // carries a GameOverController
    engine::Ref<engine::GameObject> gWeekClear;

    void Awake() override;
    void Start() override;

    void ApplySetting();
    void ApplyHudSettings();
    // Rewrites the score line; the match calls it after every score, miss or speed change.
    virtual void UpdateScoreInfo();
    // The five-step countdown before play begins.
    void StartGameCount();
    // Before the intro animations: the play area is hidden.
    void StartAnimation();
    // When the intro animations end or are skipped: the play area comes back.
    void EndAnimation();

    void OnPauseButtonClick(engine::Ref<engine::Object> panel);
    void OnPauseScreenPlayButtonClick(engine::Ref<engine::Object> panel);
    void OnPauseScreenExitButtonClick();
    void OnBtnHomeClick();
    void OnBtnReplayClick();
    void ShowWeekClearScreen();
    void ShowGameOverScreen(engine::Ref<engine::Object> animator);
    void ShowResultScreen();

    // The revive offer after a loss: which panel shows, free or paid.
    void ShowReplayScreen();
    // The revive-by-advert button of the game scene.
    void ShowAdsRewardToRevival();
    void OnRevivalAdRewarded();

    // The score line for these values, as UpdateScoreInfo writes it.
    static std::string FormatScoreLine(int score, int misses, float accuracy, std::string_view singer,
                                       std::string_view songName, float speedRate);
    // The same into `out` (cleared first), which keeps its room: the line changes on every hit.
    static void FormatScoreLine(std::string& out, int score, int misses, float accuracy, std::string_view singer,
                                std::string_view songName, float speedRate);
    // A number with at most one decimal, rounded half away from zero ("x1.3" for 1.25, "2" for 2).
    static std::string FormatOneDecimal(float value);

protected:
    engine::Routine RunStartCountdown();
    void ShowCountdownStep(int step);
    engine::Routine GoHomeRoutine();
    engine::Routine ReplayRoutine();
    // The three steps home and replay share: the music stops, the end sound, the panel's trigger.
    void ConfirmGameOver();
    // Stops the countdowns of both revive panels: the player has taken a way out of them.
    void StopReviveCountdowns();
    void ShowPanel(engine::GameObject* panel, bool shown);
};

}  // namespace game
