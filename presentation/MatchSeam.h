#pragma once
// What the lead-ins call of the match that the match does not offer yet: slow motion. Each stands
// in with the least that keeps a song going; calls go straight to the match once it has them, and
// this file goes.

#include "engine/Time.h"
#include "match/GameController.h"

namespace game::match_seam {

inline void StartSlowMotion(GameController&) { engine::Time::timeScale = 0.5f; }
inline void FinishSlowMotion(GameController&) { engine::Time::timeScale = 1.0f; }

}  // namespace game::match_seam
