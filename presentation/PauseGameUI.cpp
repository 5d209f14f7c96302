/*
 * Restarts the current song from the pause panel: the music stops, the modifiers are reset and
 * loading starts at once, then the level is replayed after a one-second wait.
 */
#include "presentation/PauseGameUI.h"

#include "core/GameModifiers.h"
#include "match/GameController.h"
#include "presentation/audio/AudioManager2.h"

namespace game {

namespace {
constexpr float kReplayDelay = 1.0f;
}  // namespace

const engine::OperationTable* PauseGameUI::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnBtnReplayClick", &PauseGameUI::OnBtnReplayClick)});
    return &table;
}

void PauseGameUI::OnBtnReplayClick() { StartCoroutine(ReplayRoutine()); }

engine::Routine PauseGameUI::ReplayRoutine() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    GameModifiers::Reset();
    if (GameController* match = GameController::THIS.get()) match->StartLoadNextLevel();
    co_await engine::Wait(kReplayDelay);
    // The match is looked up again, because the one found before the wait may be gone by now.
    if (GameController* match = GameController::THIS.get()) match->ReplayLevel();
}

}  // namespace game
