#pragma once

namespace content {
// "SongMenu": the simple song menu of the ball-hop songs, a row for every song asset of the
// resources folder "Songs" with its name and the stars won on it. Reached by name only.
constexpr const char* kSongMenuScene = "SongMenu";
constexpr const char* kSongRowPrefab = "hop/SongRow";
void RegisterSongMenuScene();
}  // namespace content
