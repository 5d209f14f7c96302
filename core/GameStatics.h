#pragma once
// Class-wide game state that must start afresh when the engine restarts (tests do that between
// cases). Each holder registers how to put its state back.

#include <functional>

namespace game {

void RegisterStaticReset(std::function<void()> reset);
void ResetStaticsForTests();

}  // namespace game
