/*
 * Repeats one linear 360-degree tween; each restart returns to an angle that looks the same as the
 * end, so no jump shows.
 */
#include "presentation/widgets/RotationLoop.h"

#include "engine/tween/TransformTweens.h"

namespace game {

void RotationLoop::Start() {
    engine::Vector3 start = transform()->localEulerAngles();
    // FastBeyond360 makes the tween travel the whole circle; the shortest way to that angle would
    // be no turn.
    engine::tween::LocalRotate(transform(), start + engine::Vector3{0, 0, 360}, timePerLoop,
                               engine::tween::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(kLoops, engine::LoopType::Restart);
}

}  // namespace game
