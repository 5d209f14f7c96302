/*
 * Keeps a process-wide list of drivers and advances the active ones in each UpdateAll, which
 * AnimationModule hooks into the Animators phase. Constructors append, the destructor only blanks
 * its slot, and the outermost UpdateAll closes the gaps, so indices hold still while a pass runs.
 */
#include "engine/anim/AnimationDriver.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct Drivers {
    std::vector<AnimationDriver*> list;  // null where one went during a pass
    int passes = 0;                      // nesting depth of UpdateAll
    bool holes = false;
};

Drivers& D() {
    static Drivers* d = new Drivers();
    return *d;
}

int Enlist(AnimationDriver* driver) {
    D().list.push_back(driver);
    return static_cast<int>(D().list.size()) - 1;
}

}  // namespace

AnimationDriver::AnimationDriver() : slot_(Enlist(this)) {}
// A copy enlists itself; with the original's slot it would not be updated.
AnimationDriver::AnimationDriver(const AnimationDriver& o) : Component(o), slot_(Enlist(this)) {}

AnimationDriver::~AnimationDriver() {
    Drivers& d = D();
    if (slot_ >= 0 && slot_ < static_cast<int>(d.list.size()) && d.list[static_cast<size_t>(slot_)] == this) {
        d.list[static_cast<size_t>(slot_)] = nullptr;
        d.holes = true;
    }
}

void AnimationDriver::UpdateAll() {
    Drivers& d = D();
    const float scaled = Time::deltaTime;
    const float unscaled = Time::unscaledDeltaTime;
    ++d.passes;
    // By index and up to the count at the start: drivers made during the pass wait a frame.
    for (size_t i = 0, n = d.list.size(); i < n; ++i) {
        AnimationDriver* driver = d.list[i];
        if (driver && driver->isActiveAndEnabled()) driver->AdvanceFrame(scaled, unscaled);
    }
    // Only the outermost pass may compact, since an enclosing loop still counts by the old
    // indices. [A, null, C] becomes [A, C] with C's slot_ going from 2 to 1, which its destructor
    // needs to find its entry.
    if (--d.passes == 0 && d.holes) {
        size_t kept = 0;
        for (AnimationDriver* driver : d.list)
            if (driver) {
                driver->slot_ = static_cast<int>(kept);
                d.list[kept++] = driver;
            }
        d.list.resize(kept);
        d.holes = false;
    }
}

EngineModule AnimationModule() {
    EngineModule m;
    m.name = "animators";
    m.init = [](const EngineConfig&) { Engine::AddHook(Phase::Animators, [] { AnimationDriver::UpdateAll(); }); };
    return m;
}

}  // namespace engine
