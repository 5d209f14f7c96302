#pragma once
// Frame timing. The engine writes these once per frame; game code reads them and may set
// timeScale (slow motion). Scaled values follow timeScale; unscaled and real ones do not.

#include <memory>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline float timeSinceLevelLoad = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0.0f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float timeScale = 1.0f;
    static inline int frameCount = 0;

    // Precise accumulators behind the float fields; waits compare against these.
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline double realtimeAsDouble = 0.0;
    static inline double levelLoadTime = 0.0;

    static void Reset();
};

// Where the frame loop takes its time from.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made, for the frame that is about to run.
    virtual double BeginFrame() = 0;
    // Real clocks may sleep here to hold the target frame rate.
    virtual void EndFrame(int /*targetFrameRate*/) {}
};

class RealClock final : public Clock {
public:
    RealClock();
    double BeginFrame() override;
    void EndFrame(int targetFrameRate) override;

private:
    double start_;
    double frameStart_ = 0;
};

// Advances by a fixed step each frame: tests and headless runs repeat exactly.
class SteppingClock final : public Clock {
public:
    explicit SteppingClock(double step = 1.0 / 60.0) : step_(step) {}
    double BeginFrame() override {
        double t = now_;
        now_ += step_;
        return t;
    }
    void SetStep(double step) { step_ = step; }
    double step() const { return step_; }

private:
    double step_;
    double now_ = 0;
};

// A monotonic wall clock in seconds, for the few places that need real time outside frames.
double MonotonicSeconds();

}  // namespace engine
