#pragma once

namespace content {
// "Boot": the first scene. It holds the game-wide objects that live from the start to the end of
// the game (the remote configuration, the play state with the song catalogue and the advert
// manager).
void RegisterBootScene();
}  // namespace content
