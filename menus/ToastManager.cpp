/*
 * Finds or makes a toast object, puts it in the current scene's holder and starts it. The manager
 * passes itself as the cache, so the finished toast comes back through backToCache and can serve a
 * later message.
 */
#include "menus/ToastManager.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "menus/Toast.h"
#include "menus/ToastHolder.h"

namespace game {

void ToastManager::showToast(const std::string& text, int /*duration*/, std::function<void()> onDone) {
    ToastHolder* holder = ToastHolder::Instance.get();
    if (!holder) {
        engine::Debug::LogError("Can not find toast holder. Please add one");
        return;
    }
    engine::GameObject* go = pool.Get();
    // Nothing to reuse: a new object is made and handed to the pool at once.
    if (!go) {
        engine::GameObject* prefab = engine::Resources::LoadPrefab(kResource);
        if (!prefab) {
            engine::Debug::LogError(std::string("The toast resource ") + kResource + " is missing");
            return;
        }
        go = engine::Instantiate(prefab, holder->transform());
        pool.Track(go);
    }
    go->SetActive(true);
    // A pooled toast may still hang under another parent, so parent, scale and position are set on
    // each use.
    go->transform()->SetParent(holder->transform(), false);
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetPosition({0, 0, 0});
    if (Toast* toast = go->GetComponent<Toast>()) toast->showToast(this, text, std::move(onDone));
}

void ToastManager::backToCache(engine::GameObject* object) { pool.Release(object); }

}  // namespace game
