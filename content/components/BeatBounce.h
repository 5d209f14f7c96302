#pragma once
// A picture that bounces on every beat of the clock it is added to (the singer of a week card).

#include "chart/ITickable.h"
#include "engine/Component.h"

namespace content {

class BeatBounce : public engine::ComponentOf<BeatBounce>, public game::ITickable {
public:
    float strength = 0.08f;  // share of the size added at the top of a bounce
    void Tick(int bpm) override;
};

}  // namespace content
