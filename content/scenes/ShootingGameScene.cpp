/*
 * Builds the free-play and the challenge run of the shooting mode on the shared match scene. Each
 * builder passes a function that adds its own controller type, then gives the match that comes
 * back a new, empty gun container; the challenge adds its goal judge last.
 */
#include "content/scenes/ShootingGameScene.h"

#include "content/scenes/GameScene.h"
#include "core/GameMode.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "modes/shooting/ShootingChallengeGameController.h"
#include "modes/shooting/ShottingGameController.h"
#include "progression/challenge/ChallengeEventHandler.h"

namespace content {
namespace {

// Gives each controller type a plain function with one common signature, whose address
// BuildMatchScene can take.
template <class Match>
game::GameController* AddMatch(engine::GameObject* root) {
    return root->AddComponent<Match>();
}

void PlaceGunContainer(game::GameController* match) {
    // The cast is not checked at run time: a match passed here must be a ShottingGameController or
    // derive from it.
    static_cast<game::ShottingGameController*>(match)->gunContainerTrans =
        engine::GameObject::Create("GunContainer")->transform();
}

void BuildShootingGame() {
    EnsurePlayState(game::GameMode::FreePlayShottingGame);
    PlaceGunContainer(BuildMatchScene(&AddMatch<game::ShottingGameController>));
}

// The challenge run of the shooting mode: the same scene with the challenge match and the judge
// of the playing goal.
void BuildShootingChallenge() {
    PlaceGunContainer(BuildMatchScene(&AddMatch<game::ShootingChallengeGameController>));
    engine::GameObject::Create("ChallengeEventHandler")->AddComponent<game::ChallengeEventHandler>();
}

}  // namespace

void RegisterShootingGameScene() {
    engine::SceneManager::RegisterScene(game::SceneNames::SCENE_GAME_SHOTTING_GAME, BuildShootingGame);
    engine::SceneManager::RegisterScene(game::SceneNames::SCENE_GAME_CHALLENGE_SHOOTING, BuildShootingChallenge);
}

}  // namespace content
