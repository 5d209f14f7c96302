#include "content/scenes/ShootingGameScene.h"

#include "content/scenes/GameScene.h"
#include "core/GameMode.h"
#include "core/LevelController.h"
#include "core/SceneNames.h"
#include "core/SongData.h"
#include "engine/Resources.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "modes/shooting/ShootingChallengeGameController.h"
#include "modes/shooting/ShottingGameController.h"
#include "progression/challenge/ChallengeEventHandler.h"

namespace content {
namespace {

constexpr const char* kDirectOpenSong = "demo-sunrise";

// The scene opened on its own (a development run with --scene) has no play state: it makes one
// over the catalogue and starts the demo song in the shooting mode before the match starts.
class ShootingDirectOpen : public engine::ComponentOf<ShootingDirectOpen> {
  public:
    void Start() override {
        game::LevelController* level = game::LevelController::ins.get();
        if (!level) return;
        level->gameDifficultMode = game::Difficulty::normal;
        level->StartGame(game::GameMode::FreePlayShottingGame, kDirectOpenSong, false);
    }
};

void EnsurePlayState() {
    if (game::LevelController::ins) return;
    auto* level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
    level->songData = engine::Resources::Load<game::SongData>("SongData");
    engine::GameObject::Create("DirectOpen")->AddComponent<ShootingDirectOpen>();
}

template <class Match>
game::GameController* AddMatch(engine::GameObject* root) {
    return root->AddComponent<Match>();
}

void PlaceGunContainer(game::GameController* match) {
    static_cast<game::ShottingGameController*>(match)->gunContainerTrans =
        engine::GameObject::Create("GunContainer")->transform();
}

void BuildShootingGame() {
    EnsurePlayState();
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
