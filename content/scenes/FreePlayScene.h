#pragma once

namespace content {
// "LevelSelect2": the free-play song list under its tab strip (ALL, NEW, Favorite, a tab per
// story week) with the search box; each row shows a song and starts or unlocks it.
void RegisterFreePlayScene();
}  // namespace content
