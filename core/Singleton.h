#pragma once
// Base of game-wide managers that are found or created on first use and outlive scene changes.
// Once any manager of a type has been destroyed (as every object is while the game shuts down),
// Instance answers none for that type for the rest of the run instead of making a new one.

#include <mutex>
#include <string>

#include "core/GameStatics.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace game {

template <class T>
class Singleton : public engine::ComponentOf<T> {
public:
    static T* Instance();

    // Registers this manager. A manager with its own creation step replaces this one and is then
    // registered only through Instance.
    void Awake() override { instance = static_cast<T*>(this); }
    void OnDestroy() override { isQuitting = true; }
    // Runs once on a manager that Instance has just created.
    virtual void OnCreated() {}

    static inline engine::Ref<T> instance;
    static inline bool isQuitting = false;

private:
    static inline std::mutex instanceLock;
    static void RegisterReset() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        RegisterStaticReset([] {
            instance = nullptr;
            isQuitting = false;
        });
    }
};

template <class T>
T* Singleton<T>::Instance() {
    RegisterReset();
    const std::string typeName = engine::TypeNameOf<T>();
    if (isQuitting) {
        engine::Debug::LogWarning("[Singleton] Instance '" + typeName +
                                  "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard lock(instanceLock);
    if (!instance) {
        auto found = engine::FindObjectsOfType<T>();
        instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            engine::Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                "the scene might fix it.");
        } else if (!instance) {
            engine::GameObject* go = engine::GameObject::Create("(singleton) " + typeName);
            T* created = go->AddComponent<T>();
            instance = created;
            created->OnCreated();
            engine::DontDestroyOnLoad(go);
            engine::Debug::Log("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + go->name +
                               "' was created with DontDestroyOnLoad.");
        } else {
            engine::Debug::Log("[Singleton] Using instance already created: " + instance->gameObject()->name);
            engine::DontDestroyOnLoad(instance->gameObject());
        }
    }
    return instance.get();
}

}  // namespace game
