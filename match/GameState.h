#pragma once
// The state of a match.

namespace game {

enum class GameState {
    PREPARING = 0,
    PLAYING = 1,
    PAUSE = 2,
    GAME_OVER = 3,
    PRE_GAME_OVER = 4,
    PAUSE_TUTORIAL = 5
};

}  // namespace game
