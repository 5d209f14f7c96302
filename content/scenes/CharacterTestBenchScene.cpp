/*
 * Sets up a camera, one character and the keyboard bench, with no match, song or HUD around them.
 */
#include "content/scenes/CharacterTestBenchScene.h"

#include "content/prefabs/StagePrefabs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "modes/chartest/TestCharacterController.h"

namespace content {
namespace {

using engine::GameObject;

constexpr const char* kCharacter = "chars/bf";

void BuildCharacterTestBench() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    // Uses the stages' reference camera size, so the character appears at the scale it has on a
    // stage seen at that size.
    cam->orthographicSize = kReferenceCameraSize;
    cam->backgroundColor = engine::Color(0.05f, 0.04f, 0.1f);

    // A missing character is only logged; the bench object is created either way, so the scene
    // still opens.
    if (GameObject* prefab = engine::Resources::LoadPrefab(kCharacter))
        engine::Instantiate(prefab)->transform()->SetPosition({0, -1.5f, 0});
    else
        engine::Debug::LogError(std::string("CharacterTestBench: no character ") + kCharacter);
    GameObject::Create("Bench")->AddComponent<game::TestCharacterController>();
}

}  // namespace

void RegisterCharacterTestBenchScene() {
    engine::SceneManager::RegisterScene(kCharacterTestBenchScene, BuildCharacterTestBench);
}

}  // namespace content
