/*
 * Creates the game-wide objects on demand and registers a scene that holds them and a camera.
 */
#include "content/scenes/BootScene.h"

#include "core/DebugList.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "platform/DebugConsoleEntry.h"
#include "services/AdsManager.h"
#include "services/GSRestAPI.h"
#include "services/RemoteConfig.h"

namespace content {

// Each object is checked through its own static pointer, so a call adds just what is absent: with
// only a LevelController standing, the other four are made.
void PlaceGameWideObjects() {
    // The remote configuration comes first: the play state subscribes to it when it starts.
    if (!game::RemoteConfig::ins) engine::GameObject::Create("RemoteConfig")->AddComponent<game::RemoteConfig>();
    if (!game::LevelController::ins) {
        auto* level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
        // The catalogue is loaded only together with a new controller; one already standing keeps
        // the catalogue it has.
        level->songData = engine::Resources::Load<game::SongData>("SongData");
    }
    if (!game::AdsManager::ins) engine::GameObject::Create("AdsManager")->AddComponent<game::AdsManager>();
    if (!game::GSRestAPI::Instance) engine::GameObject::Create("GSRestAPI")->AddComponent<game::GSRestAPI>();
    if (!game::DebugList::instance) {
        engine::GameObject* debug = engine::GameObject::Create("DebugList");
        debug->AddComponent<game::DebugList>();
        // The console entry has no check of its own: it shares DebugList's object and so its
        // condition.
        debug->AddComponent<platform::DebugConsoleEntry>();
    }
}

void RegisterBootScene() {
    engine::SceneManager::RegisterScene("Boot", [] {
        engine::GameObject::Create("Main Camera");
        PlaceGameWideObjects();
    });
}

}  // namespace content
