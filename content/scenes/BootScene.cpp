#include "content/scenes/BootScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace content {

void RegisterBootScene() {
    engine::SceneManager::RegisterScene("Boot", [] { engine::GameObject::Create("Main Camera"); });
}

}  // namespace content
