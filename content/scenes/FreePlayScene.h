#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace game {
class FreePlayController;
class SongUI;
}  // namespace game

namespace content {
// "LevelSelect2": the free-play song list under its tab strip (ALL, NEW, Favorite, a tab per
// story week) with the search box; each row shows a song and starts or unlocks it.
void RegisterFreePlayScene();

// A song list scene like "LevelSelect2" under its own title, whose rows are made by `makeRow`
// (it adds the row component to the row's object); the modes' lists build on it.
using SongRowMaker = game::SongUI* (*)(engine::GameObject& row);
struct SongListScene {
    engine::GameObject* canvas = nullptr;
    game::FreePlayController* controller = nullptr;
};
SongListScene BuildSongListScene(const std::string& title, SongRowMaker makeRow);
// The song row template under `holder`: the card with texts and stars, the unlocked group (best
// score, pickers, Play) and the locked look (lock, advert button with the adverts still needed).
game::SongUI* MakeSongRow(engine::Transform* holder, SongRowMaker makeRow);
}  // namespace content
