#pragma once

namespace content {
// "Launcher": the development launcher (`tapline --scene Launcher`). It places the game-wide
// objects and shows every song of the catalogue with a button per difficulty (a
// `game::SongLauncher`). Until mode select is built it also answers "ModeSelect2", so the title
// screen's tap and the free-play list's Back land here.
constexpr const char* kLauncherScene = "Launcher";
void RegisterLauncherScene();
}  // namespace content
