#pragma once
// The base of components the engine advances in the animators phase of every frame (after
// LateUpdate): Animator and Animation. Only active and enabled ones advance, in creation order.

#include "engine/Component.h"
#include "engine/Modules.h"

namespace engine {

class AnimationDriver : public Component {
public:
    AnimationDriver();
    AnimationDriver(const AnimationDriver& o);
    ~AnimationDriver() override;

    // One frame: the scaled and the unscaled frame time; each driver takes the one it runs on.
    virtual void AdvanceFrame(float scaledDelta, float unscaledDelta) = 0;

    // Advances every active driver by this frame's time (the frame loop's animators phase).
    static void UpdateAll();

private:
    int slot_ = -1;
};

// The engine module that drives animators in the frame's animators phase.
EngineModule AnimationModule();

}  // namespace engine
