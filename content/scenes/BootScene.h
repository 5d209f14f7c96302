#pragma once

namespace content {
// The game-wide objects that live from the start to the end of the game: the remote
// configuration, the play state with the song catalogue and the advert manager. Placed by the
// first scene; a scene opened later places none while they are there.
void PlaceGameWideObjects();
// "Boot": a scene of the game-wide objects alone.
void RegisterBootScene();
}  // namespace content
