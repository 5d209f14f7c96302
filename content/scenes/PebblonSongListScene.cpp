/*
 * Makes the ball-hop song list out of the shared free-play list: a row function puts a
 * PebblonSongUI on the row it is given, and the builder then sets the ball-hop mode on the list's
 * controller.
 */
#include "content/scenes/PebblonSongListScene.h"

#include "content/scenes/FreePlayScene.h"
#include "core/GameMode.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "menus/FreePlayController.h"
#include "modes/hop/PebblonSongUI.h"

namespace content {
namespace {

game::SongUI* PebblonRow(engine::GameObject& row) { return row.AddComponent<game::PebblonSongUI>(); }

void BuildPebblonSongList() {
    SongListScene scene = BuildSongListScene("BALL HOP", PebblonRow);
    // The shared builder receives just a title and a row function, so the mode is set here.
    scene.controller->gameMode = game::GameMode::PebblonFreePlay;
}

}  // namespace

void RegisterPebblonSongListScene() {
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_LEVEL_SELECT_PEBBLON, BuildPebblonSongList);
}

}  // namespace content
