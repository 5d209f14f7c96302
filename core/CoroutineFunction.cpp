/*
 * Passes delayed actions to the shared manager, which runs them as its own coroutines.
 */
#include "core/CoroutineFunction.h"

#include "core/CoroutineUtil.h"

namespace game {

engine::Coroutine CoroutineFunction::PlayAfterTime(float seconds, std::function<void()> action) {
    CoroutineFunction* host = Instance();
    // Without a manager the action is dropped.
    if (!host) return {};
    return host->StartCoroutine(CoroutineUtil::PlayAfterTimeCor(seconds, std::move(action)));
}

}  // namespace game
