#pragma once
// Shorthand tweens of a Transform: position, scale, rotation, shakes and punches. The transform is
// their target. Shakes and punches return to the start pose at their end.

#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

enum class RotateMode {
    Fast,           // each angle the short way round
    FastBeyond360,  // exactly the given angles, so 360 turns once and loops keep turning
};

Tween Move(Transform* transform, Vector3 end, float duration);
Tween MoveX(Transform* transform, float end, float duration);
Tween MoveY(Transform* transform, float end, float duration);
Tween LocalMove(Transform* transform, Vector3 end, float duration);
Tween LocalMoveX(Transform* transform, float end, float duration);
Tween LocalMoveY(Transform* transform, float end, float duration);

Tween Scale(Transform* transform, Vector3 end, float duration);
Tween Scale(Transform* transform, float uniform, float duration);

// Euler angles in degrees.
Tween Rotate(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);

// Local position, local rotation (degrees) and local scale. vibrato: oscillations per second;
// randomness: how far (degrees) each new direction may turn away from straight back.
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);

// elasticity 0 swings between the start and the push only; 1 swings as far past the start.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

}  // namespace engine::tween
