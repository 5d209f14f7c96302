#pragma once
// An animation trigger fired on every beat of the clock it is registered with (the tempo does not
// matter).

#include "chart/ITickable.h"
#include "presentation/triggers/AnimationTrigger.h"

namespace game {

class AnimationTick : public engine::ComponentOf<AnimationTick, AnimationTrigger>, public ITickable {
public:
    void Tick(int bpm) override;
};

}  // namespace game
