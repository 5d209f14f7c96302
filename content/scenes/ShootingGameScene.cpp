#include "content/scenes/ShootingGameScene.h"

#include "content/scenes/GameScene.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "modes/shooting/ShottingGameController.h"

namespace content {
namespace {

void BuildShootingGame() {
    engine::GameObject* root = engine::GameObject::Create("GameController");
    auto* match = root->AddComponent<game::ShottingGameController>();
    BuildMatchScene(root, *match);
    match->gunContainerTrans = engine::GameObject::Create("GunContainer")->transform();
}

}  // namespace

void RegisterShootingGameScene() {
    engine::SceneManager::RegisterScene(game::SceneNames::SCENE_GAME_SHOTTING_GAME, BuildShootingGame);
}

}  // namespace content
