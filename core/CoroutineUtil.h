#pragma once
// Delayed calls: run an action after some seconds of game time.

#include <functional>

#include "engine/Routine.h"

namespace game {

class CoroutineUtil {
public:
    // A routine that waits `seconds` of scaled game time (held while the time scale is 0), then
    // runs `action` when one is given. Start it on one of your own components so it dies with it.
    static engine::Routine PlayAfterTimeCor(float seconds, std::function<void()> action);
};

}  // namespace game
