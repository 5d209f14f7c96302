#pragma once
// What the HUD and the lead-ins call of the match that the match does not offer yet: accuracy,
// slow motion and the replay. Each stands in with the least that keeps a song going; calls go
// straight to the match once it has them, and this file goes.

#include "core/LevelController.h"
#include "engine/Time.h"
#include "match/GameController.h"

namespace game::match_seam {

inline float GetAccuracy(const GameController&) { return 100.0f; }
inline void StartSlowMotion(GameController&) { engine::Time::timeScale = 0.5f; }
inline void FinishSlowMotion(GameController&) { engine::Time::timeScale = 1.0f; }
inline void ReplayLevel(GameController& match) {
    match.gameState = GameState::PRE_GAME_OVER;
    LevelController* level = LevelController::ins.get();
    if (level && level->ReplaySong()) match.AllowActiveScene();
    else match.GoToHome();
}

}  // namespace game::match_seam
