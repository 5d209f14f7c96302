#pragma once
// What the cloud tests share: online calls switched on with a short request timeout, and steps
// that let real time pass while a request is on its way.

#include <chrono>
#include <functional>
#include <thread>

#include "core/GameConfig.h"
#include "services/cloud/HttpTransport.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

inline constexpr float kCloudTestTimeout = 1.0f;  // seconds: a hanging request gives up quickly

inline void SwitchCloudOn() {
    game::GameConfig::isApiEnabled = 1;
    game::HttpTransport::timeoutSeconds = kCloudTestTimeout;
}

// Frames (with a short real sleep each) until `done`; false after `seconds` of wall time.
template <class StepFn>
bool StepUntilWallClock(StepFn step, const std::function<bool()>& done, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
