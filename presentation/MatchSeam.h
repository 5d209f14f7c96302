#pragma once
// What the HUD, the lead-ins and the result hand-over call of the match that the match does not
// offer yet: accuracy, top percent and slow motion. Each stands in with the least that keeps a
// song going; calls go straight to the match once it has them, and this file goes.

#include "engine/Time.h"
#include "match/GameController.h"

namespace game::match_seam {

inline float GetAccuracy(const GameController&) { return 100.0f; }
inline int GetTopPercent(const GameController&) { return 1; }
inline void StartSlowMotion(GameController&) { engine::Time::timeScale = 0.5f; }
inline void FinishSlowMotion(GameController&) { engine::Time::timeScale = 1.0f; }

}  // namespace game::match_seam
