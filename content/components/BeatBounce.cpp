/*
 * Punches the object's scale on each tick while it is active in the hierarchy.
 */
#include "content/components/BeatBounce.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace content {

void BeatBounce::Tick(int /*bpm*/) {
    if (!gameObject()->activeInHierarchy()) return;
    engine::tween::Kill(transform(), true);
    // Made a target of the transform, so that the next tick's Kill finds this punch.
    engine::tween::PunchScale(transform(), {strength, strength, 0}, 0.25f, 1, 0).SetTarget(transform());
}

}  // namespace content
