#pragma once

namespace content {
// "LevelSelectPebblon": the ball-hop mode's song list, the free-play list with the ball-hop rows
// (unlocks and adverts under "-2jondal" + song id, best scores under "pebblon-" + song id). Back
// goes to mode select; a row's play starts the song in the ball-hop match.
void RegisterPebblonSongListScene();
}  // namespace content
