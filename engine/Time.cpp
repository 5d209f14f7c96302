/*
 * Restores the starting values of the engine's time fields and provides a real clock that counts
 * from its own creation and sleeps off what is left of each frame.
 */
#include "engine/Time.h"

#include <chrono>
#include <thread>

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = timeSinceLevelLoad = 0.0f;
    fixedTime = 0.0f;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    timeScale = 1.0f;
    frameCount = 0;
    timeAsDouble = unscaledTimeAsDouble = realtimeAsDouble = levelLoadTime = 0.0;
}

// The zero point is arbitrary, so only differences between readings mean anything.
double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

RealClock::RealClock() : start_(MonotonicSeconds()) {}

double RealClock::BeginFrame() {
    frameStart_ = MonotonicSeconds();
    return frameStart_ - start_;
}

void RealClock::EndFrame(int targetFrameRate) {
    // Zero or less means no frame limit.
    if (targetFrameRate <= 0) return;
    double budget = 1.0 / targetFrameRate;
    double elapsed = MonotonicSeconds() - frameStart_;
    // At 60 frames per second the budget is about 16.7 ms, so a frame that took 10 ms sleeps for
    // about 6.7.
    if (elapsed < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - elapsed));
}

}  // namespace engine
