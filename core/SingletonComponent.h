#pragma once
// Base of managers that are placed in the first scene: the first copy stays (and survives scene
// changes), later copies that other scenes bring along remove their component at once.

#include "core/GameStatics.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

template <class T>
class SingletonComponent : public engine::ComponentOf<T> {
public:
    static T* Instance() {
        RegisterReset();
        if (!instance) {
            instance = engine::FindObjectOfType<T>();
            if (!instance) {
                engine::GameObject* go = engine::GameObject::Create(engine::TypeNameOf<T>());
                T* created = go->AddComponent<T>();
                instance = created;
            }
            engine::DontDestroyOnLoad(instance->gameObject());
        }
        return instance.get();
    }

    // The creation step; subclasses extend it and call this first.
    void Awake() override { KeepFirstInstance(); }

    // True when this is the registered instance; otherwise removes this component and answers false.
    bool KeepFirstInstance() {
        if (Instance() == static_cast<T*>(this)) return true;
        engine::Destroy(this);
        return false;
    }

    static inline engine::Ref<T> instance;

private:
    static void RegisterReset() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        RegisterStaticReset([] { instance = nullptr; });
    }
};

}  // namespace game
