#pragma once

namespace content {

// "GameResult": the scene after a song. Its controller shows the song result panel of a win or
// the game-over panel of a loss (with the week-clear panel of the story modes), over a backdrop,
// with the scene's popup and toasts.
void RegisterGameResultScene();

}  // namespace content
