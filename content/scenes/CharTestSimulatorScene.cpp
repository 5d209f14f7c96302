/*
 * Builds an ordinary match scene for the character test, then replaces two of its parts: the song
 * clock and the stage. Both swaps need the finished match, so they follow BuildMatchScene.
 * Registration also adds one character template per demo singer.
 */
#include "content/scenes/CharTestSimulatorScene.h"

#include <string>

#include "chart/MapData.h"
#include "content/prefabs/CharacterPrefabs.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/scenes/GameScene.h"
#include "core/GameMode.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "modes/chartest/CharacterSimulatorMusicController.h"
#include "modes/chartest/CharacterTestSimulatorGameController.h"

namespace content {
namespace {

using game::CharacterTestSimulatorGameController;

constexpr const char* kStage = "maps/demo-sunrise";
// The singers of the character list (content/resources/CharacterConfig.json).
constexpr const char* kSingers[] = {"bf", "Grelt", "Morvask"};

game::GameController* AddMatch(engine::GameObject* root) {
    return root->AddComponent<CharacterTestSimulatorGameController>();
}

// The scene's song clock counts frame time: the audio player's clock gives way to it.
void UseSilentClock(game::GameController& match) {
    // Destroyed at once rather than at the end of the frame, so the old clock is gone before its
    // successor is created. A match without a clock skips this step.
    if (game::MusicController* old = match.musicController.get()) engine::DestroyImmediate(old->gameObject());
    match.musicController =
        engine::GameObject::Create("MusicController")->AddComponent<game::CharacterSimulatorMusicController>();
}

void PlaceStage(game::GameController& match) {
    engine::GameObject* source = engine::Resources::LoadPrefab(kStage);
    engine::GameObject* root = match.background.get();
    if (!source || !root) {
        // Without the prefab or the background root the error is logged and mapData is left as it
        // was; the rest of the scene stays.
        engine::Debug::LogError(std::string("The character test's stage ") + kStage + " is missing");
        return;
    }
    engine::GameObject* placed = engine::Instantiate(source, root->transform(), false);
    // The match reads its map from the placed copy, not from the prefab.
    match.mapData = placed->GetComponent<game::MapData>();
}

void BuildCharTestSimulator() {
    // The play state is set to the character test before the match is built, so the match's
    // components find the right mode.
    EnsurePlayState(game::GameMode::CharacterTest);
    MatchLayout layout;
    layout.hud = HudPrefabs::kGameHudCharacterTest;
    game::GameController* match = BuildMatchScene(&AddMatch, layout);
    UseSilentClock(*match);
    PlaceStage(*match);
}

}  // namespace

void RegisterCharTestSimulatorScene() {
    for (const char* id : kSingers) {
        // The lambda below captures this string by value, because it runs after the loop has moved
        // on. For "bf" the key is kCharacterFolder followed by "bf", and the root gets the same
        // name.
        const std::string name = id;
        engine::Resources::RegisterPrefab(CharacterTestSimulatorGameController::kCharacterFolder + name,
                                          [name](engine::GameObject& root) {
                                              root.name = name;
                                              BuildCharacter(root, name);
                                          });
    }
    engine::SceneManager::RegisterScene(game::SceneNames::SCENE_GAME_CHARACTER_TEST, BuildCharTestSimulator);
}

}  // namespace content
