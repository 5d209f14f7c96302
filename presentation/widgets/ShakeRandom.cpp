/*
 * Loops a sequence of one random wait and one shake, tagged with this component so that OnDestroy
 * can kill it.
 */
#include "presentation/widgets/ShakeRandom.h"

#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ShakeRandom::Start() {
    interval_ = engine::Random::Range(minTime, maxTime);
    // With a drawn wait of 4 s and a shake of 1 s, the 1000 repeats last 5000 s.
    engine::tween::NewSequence()
        .AppendInterval(interval_)
        .Append(engine::tween::ShakeRotation(transform(), timeShake, strengthRotate, 10, 90.0f, true))
        .SetLoops(kRepeats)
        .SetId(this);
}

void ShakeRandom::OnDestroy() { engine::tween::Kill(this); }

}  // namespace game
