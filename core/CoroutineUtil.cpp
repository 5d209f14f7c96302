/*
 * Implements the delay as a coroutine whose frame keeps its own action across the wait.
 */
#include "core/CoroutineUtil.h"

namespace game {

engine::Routine CoroutineUtil::PlayAfterTimeCor(float seconds, std::function<void()> action) {
    co_await engine::Wait(seconds);
    if (action) action();
}

}  // namespace game
