#pragma once
// The hit effect of a lane: a particle burst in the lane's colour, flipped for notes that travel
// upward, plus the lane's own trigger. The match takes it from a pool keyed by `id` and returns it
// after `time` seconds.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/triggers/DoTrigger.h"

namespace game {

class TouchEffect : public engine::ComponentOf<TouchEffect> {
public:
    engine::Ref<engine::ParticleSystem> particle;
    std::vector<engine::Color> colorLane;
    std::vector<engine::Ref<DoTrigger>> listTrigger;
    float time = 1.0f;
    std::string id = "default";

    void SetEffectDirection(int direction);
    void SetColorId(int lane);
    void Play(int lane);
};

}  // namespace game
