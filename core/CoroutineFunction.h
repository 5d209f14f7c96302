#pragma once
// Runs delayed calls on a manager that survives scene changes.

#include <functional>

#include "core/SingletonComponent.h"

namespace game {

class CoroutineFunction : public SingletonComponent<CoroutineFunction> {
public:
    // Starts PlayAfterTimeCor(seconds, action) on the manager.
    static engine::Coroutine PlayAfterTime(float seconds, std::function<void()> action);
};

}  // namespace game
