#pragma once
// The tween engine: the record pool, the per-frame pass and the timeline maths. Internal to
// engine/tween; game code uses Tween.h and the shorthand headers.

#include <cstdint>

#include "engine/Modules.h"
#include "engine/tween/TweenRecord.h"

namespace engine::detail {

class TweenManager {
public:
    static TweenHandle Create(bool sequence);
    // The live record of a handle, or null once it is gone.
    static TweenRecord* Lookup(TweenHandle h);
    static TweenHandle HandleOf(const TweenRecord& r);

    // One frame: advance every running tween by its frame time.
    static void Update();
    // Drops every tween without running callbacks (engine start and end).
    static void Reset();

    static void Kill(TweenRecord& r, bool complete);
    static void Complete(TweenRecord& r);
    static void Goto(TweenRecord& r, double position, bool andPlay);

    enum class Placement { Append, Prepend, Insert, Join };
    static void AddToSequence(TweenRecord& sequence, TweenHandle child, Placement placement, double at);
    static void AddCallback(TweenRecord& sequence, double at, std::function<void()> fn);
    static void AddInterval(TweenRecord& sequence, double seconds, bool prepend);

    // Runs fn on every live top-level tween whose target or id equals the key; answers how many.
    template <class Fn>
    static int ForEachMatching(const TweenId& key, Fn&& fn);
    static int ActiveCount();
    // Free records up to these counts, sequences' with room for their items.
    static void Reserve(int tweens, int sequences, int itemsPerSequence);
    static void KillAll(bool complete);

    // Delay plus every pass; infinite for endless loops.
    static double Span(const TweenRecord& r);

private:
    static bool Matches(const TweenRecord& r, const TweenId& key);
    static uint32_t RunningCount();
    static uint32_t QueuedCount();
    static uint32_t RunningAt(uint32_t i);
    static uint32_t QueuedAt(uint32_t i);
    static TweenRecord& At(uint32_t index);
};

template <class Fn>
int TweenManager::ForEachMatching(const TweenId& key, Fn&& fn) {
    if (key.empty()) return 0;
    int count = 0;
    // By index: a callback run by fn may create tweens, which only ever join the queued list.
    for (uint32_t i = 0, n = RunningCount(); i < n; ++i) {
        TweenRecord& r = At(RunningAt(i));
        if (Matches(r, key)) {
            ++count;
            fn(r);
        }
    }
    for (uint32_t i = 0, n = QueuedCount(); i < n; ++i) {
        TweenRecord& r = At(QueuedAt(i));
        if (Matches(r, key)) {
            ++count;
            fn(r);
        }
    }
    return count;
}

// The engine module that drives tweens in the frame's tween phase.
EngineModule TweenModule();

}  // namespace engine::detail
