#pragma once
// The game-wide overlays made on first use from a resource and kept across scene changes.

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace game {

// The overlay's instance; when there is none, one made from the resource (none, with an error
// line, when the resource is missing).
template <class T>
T* OverlayFromResource(engine::Ref<T>& instance, const char* resource) {
    if (instance) return instance.get();
    engine::GameObject* prefab = engine::Resources::LoadPrefab(resource);
    if (!prefab) {
        engine::Debug::LogError(std::string("The overlay resource ") + resource + " is missing");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab);
    engine::DontDestroyOnLoad(go);
    // Made inside a scene's construction, its creation hook has not run yet.
    if (!instance) instance = go->GetComponentInChildren<T>(true);
    return instance.get();
}

}  // namespace game
