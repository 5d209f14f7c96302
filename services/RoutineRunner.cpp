/*
 * Gives each routine a fresh object to run on, outside any scene, and destroys that object once
 * the routine has finished.
 */
#include "services/RoutineRunner.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

engine::Coroutine RoutineRunner::Run(engine::Routine routine) {
    engine::GameObject* go = engine::GameObject::Create("RoutineRunner");
    engine::DontDestroyOnLoad(go);
    RoutineRunner* runner = go->AddComponent<RoutineRunner>();
    return runner->StartCoroutine(runner->RunThenRemove(std::move(routine)));
}

engine::Routine RoutineRunner::RunThenRemove(engine::Routine routine) {
    co_await std::move(routine);
    // Must follow the await, since this object hosts the running coroutine.
    engine::Destroy(gameObject());
}

}  // namespace game
