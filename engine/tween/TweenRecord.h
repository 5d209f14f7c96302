#pragma once
// The tween engine's own record of one tween or sequence. Records live in a pool and are reused,
// so a running tween costs no allocation per frame. Internal to engine/tween.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenProperty.h"

namespace engine::detail {

struct SequenceItem {
    double start = 0;
    uint32_t child = 0;  // index of the child record when this is not a callback
    uint32_t childGeneration = 0;
    std::function<void()> callback;
    bool isCallback() const { return childGeneration == 0; }
};

struct TweenRecord {
    enum class State : uint8_t { Free, Alive, Killed };

    uint32_t index = 0;       // its slot in the pool
    uint32_t generation = 1;
    State state = State::Free;
    bool isSequence = false;
    bool owned = false;       // part of a sequence, driven by it
    bool queued = false;      // created this frame, not on the running list yet
    bool started = false;     // start values read, OnStart run
    bool completed = false;
    bool paused = false;
    bool unscaled = false;
    bool autoKill = true;
    bool hasTarget = false;
    int32_t parent = -1;      // the sequence that owns it

    // Timing. `position` runs from 0 over the delay and every pass.
    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseParams easeParams;
    double position = 0;
    int completedLoops = 0;

    ObjectHandle target;   // what Kill/IsTweening of an object find, and whose end ends the tween
    ObjectHandle subject;  // the object a shorthand tween writes to
    TweenId id;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Value tweens.
    TweenMode mode = TweenMode::Lerp;
    const PropertyAccess* access = nullptr;  // with a target; else the functions below
    std::function<void(float*)> getValue;
    std::function<void(const float*)> setValue;
    int channels = 1;
    bool slerp = false;
    float from[4] = {}, to[4] = {}, change[4] = {};
    Vibration vibration;
    int segmentCount = 2;
    int segment = 0;
    float segmentFrom[3] = {}, segmentTo[3] = {};
    Vector3 lastDirection{1, 0, 0};
    std::string text, shownText;
    bool richText = false;
    int textLength = 0;
    int textShown = -1;

    // Sequences.
    std::vector<SequenceItem> items;
    double lastInsertStart = 0;
    double previousLocal = -1;  // timeline position of the previous frame within the pass
};

}  // namespace engine::detail
