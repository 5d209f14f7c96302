#include "content/scenes/BootScene.h"

#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "services/AdsManager.h"
#include "services/RemoteConfig.h"

namespace content {

void RegisterBootScene() {
    engine::SceneManager::RegisterScene("Boot", [] {
        engine::GameObject::Create("Main Camera");
        // The remote configuration comes first: the play state subscribes to it when it starts.
        engine::GameObject::Create("RemoteConfig")->AddComponent<game::RemoteConfig>();
        auto* level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
        level->songData = engine::Resources::Load<game::SongData>("SongData");
        engine::GameObject::Create("AdsManager")->AddComponent<game::AdsManager>();
    });
}

}  // namespace content
