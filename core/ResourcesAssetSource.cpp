/*
 * Loads a prefab by path and lets the picker choose the component wanted from it. The outcome is
 * told twice, first through the matching callback and then as the single result the routine
 * yields.
 */
#include "core/ResourcesAssetSource.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {

// The parameters are taken by value because the coroutine keeps them in its frame, where they
// outlast the caller's arguments and the source's own path.
AssetRoutine LoadFromResources(std::string path, IAssetSource::Picker pick,
                               IAssetSource::FoundCallback onSuccess, IAssetSource::FailedCallback onFailed) {
    engine::Debug::Log("START LOAD OBJECT FROM RESOUCE: " + path);
    engine::GameObject* prefab = engine::Resources::LoadPrefab(path);
    // A template without the wanted component cannot be used either: it counts as missing.
    engine::Component* component = prefab && pick ? pick(*prefab) : nullptr;
    // A missing prefab, an empty picker and a picker that finds nothing all end here.
    if (!component) {
        engine::Debug::LogError("Couldn't not load object from " + path);
        if (onFailed) onFailed();
        co_yield AssetNotFound{};
        co_return;
    }
    if (onSuccess) onSuccess(component);
    co_yield AssetFound{engine::Ref<engine::Component>(component)};
}

}  // namespace

AssetRoutine ResourcesAssetSource::LoadComponent(Picker pick, FoundCallback onSuccess,
                                                 FailedCallback onFailed) {
    return LoadFromResources(path, std::move(pick), std::move(onSuccess), std::move(onFailed));
}

}  // namespace game
