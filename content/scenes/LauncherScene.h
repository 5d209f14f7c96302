#pragma once

namespace content {
// "Launcher": the first scene until the menus are built. It places the game-wide objects and
// shows every song of the catalogue with a button per difficulty (a `game::SongLauncher`). It also
// stands in for the free-play song list and the mode select, so every way home from a song (the
// result screen, the pause and game-over panels, a song that cannot be loaded) comes back here.
constexpr const char* kLauncherScene = "Launcher";
void RegisterLauncherScene();
}  // namespace content
