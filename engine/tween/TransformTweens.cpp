/*
 * Maps each transform shorthand to a property access and an interpolation mode, then passes both
 * to the shared tween builders. The accesses are generated from templates over a getter and setter
 * of Transform, for a whole vector or one axis. Moves, scales and turns go through Make or Make1
 * with an end value, shakes and punches through Vibrate with a strength. A null transform gives an
 * empty Tween, because the builders check the target before using it.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenChannels.h"
#include "engine/tween/TweenProperty.h"

namespace engine::tween {
namespace {

using detail::PropertyAccess;
using detail::TweenMode;

// Unchecked downcast: Make, Make1 and Vibrate pair these accesses with a Transform pointer, so the
// object is one.
Transform& T(Object& o) { return static_cast<Transform&>(o); }

void Put(Vector3 v, float* out) { detail::Channels<Vector3>::Put(v, out); }
Vector3 Take(const float* in) { return detail::Channels<Vector3>::Take(in); }

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

// A whole Vector3 property of the transform, or one axis of it.
template <Getter get, Setter set>
const PropertyAccess kWhole{3, [](Object& o, float* out) { Put((T(o).*get)(), out); },
                            [](Object& o, const float* in) { (T(o).*set)(Take(in)); }};

// Animates one axis through the whole-vector setter. Each write reads the vector afresh and
// replaces one component, so MoveX and MoveY can run together: at (1, 2, 3), writing 5 to axis 0
// sets (5, 2, 3).
template <Getter get, Setter set, int axis>
const PropertyAccess kAxis{1,
                           [](Object& o, float* out) {
                               float v[3];
                               Put((T(o).*get)(), v);
                               out[0] = v[axis];
                           },
                           [](Object& o, const float* in) {
                               float v[3];
                               Put((T(o).*get)(), v);
                               v[axis] = in[0];
                               (T(o).*set)(Take(v));
                           }};

// References to accesses with static storage, so the address a tween record keeps stays valid
// while tweens run.
const PropertyAccess& kPosition = kWhole<&Transform::position, &Transform::SetPosition>;
const PropertyAccess& kPositionX = kAxis<&Transform::position, &Transform::SetPosition, 0>;
const PropertyAccess& kPositionY = kAxis<&Transform::position, &Transform::SetPosition, 1>;
const PropertyAccess& kLocalPosition = kWhole<&Transform::localPosition, &Transform::SetLocalPosition>;
const PropertyAccess& kLocalPositionX = kAxis<&Transform::localPosition, &Transform::SetLocalPosition, 0>;
const PropertyAccess& kLocalPositionY = kAxis<&Transform::localPosition, &Transform::SetLocalPosition, 1>;
const PropertyAccess& kLocalScale = kWhole<&Transform::localScale, &Transform::SetLocalScale>;
const PropertyAccess& kEuler = kWhole<&Transform::eulerAngles, &Transform::SetEulerAngles>;
const PropertyAccess& kLocalEuler = kWhole<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>;

// The builder copies the end values into the record before it returns, so a local array is enough.
Tween Make(Transform* t, const PropertyAccess& access, Vector3 end, float duration, TweenMode mode = TweenMode::Lerp) {
    float v[3];
    Put(end, v);
    return detail::MakePropertyTween(t, access, v, duration, mode);
}

Tween Make1(Transform* t, const PropertyAccess& access, float end, float duration) {
    return detail::MakePropertyTween(t, access, &end, duration);
}

// Settings are passed on raw; MakeVibrationTween raises a negative vibrato to 0 and clamps
// elasticity to the range 0 to 1.
Tween Vibrate(Transform* t, const PropertyAccess& access, TweenMode mode, float duration, Vector3 strength, int vibrato,
              float randomness, float elasticity, bool fadeOut) {
    detail::Vibration v;
    v.strength = strength;
    v.vibrato = vibrato;
    v.randomness = randomness;
    v.elasticity = elasticity;
    v.fadeOut = fadeOut;
    return detail::MakeVibrationTween(t, access, mode, v, duration);
}

// From 350 to 10 degrees, Lerp runs back through 180, while ShortestAngle covers the 20 degrees
// between them. FastBeyond360 needs Lerp, since the short way from 0 to 360 is no turn at all.
TweenMode AngleMode(RotateMode mode) {
    return mode == RotateMode::Fast ? TweenMode::ShortestAngle : TweenMode::Lerp;
}

}  // namespace

Tween Move(Transform* t, Vector3 end, float duration) { return Make(t, kPosition, end, duration); }
Tween MoveX(Transform* t, float end, float duration) { return Make1(t, kPositionX, end, duration); }
Tween MoveY(Transform* t, float end, float duration) { return Make1(t, kPositionY, end, duration); }
Tween LocalMove(Transform* t, Vector3 end, float duration) { return Make(t, kLocalPosition, end, duration); }
Tween LocalMoveX(Transform* t, float end, float duration) { return Make1(t, kLocalPositionX, end, duration); }
Tween LocalMoveY(Transform* t, float end, float duration) { return Make1(t, kLocalPositionY, end, duration); }

Tween Scale(Transform* t, Vector3 end, float duration) { return Make(t, kLocalScale, end, duration); }
Tween Scale(Transform* t, float uniform, float duration) {
    return Make(t, kLocalScale, {uniform, uniform, uniform}, duration);
}

// The angles are tweened as three Euler channels, not as a quaternion, which is what lets a turn
// go past 180 degrees.
Tween Rotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    return Make(t, kEuler, end, duration, AngleMode(mode));
}
Tween LocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    return Make(t, kLocalEuler, end, duration, AngleMode(mode));
}

// Shakes pass a fixed elasticity of 1, as they offer no such setting, and work on local properties
// so that a moving parent still carries the object along.
Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Vibrate(t, kLocalPosition, TweenMode::Shake, duration, strength, vibrato, randomness, 1, fadeOut);
}
// One strength for the three axes, z included.
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Vibrate(t, kLocalEuler, TweenMode::Shake, duration, strength, vibrato, randomness, 1, fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Vibrate(t, kLocalScale, TweenMode::Shake, duration, strength, vibrato, randomness, 1, fadeOut);
}
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

// Punches push along a given direction, so they pass randomness 0, and they fade out in every
// case.
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Vibrate(t, kLocalPosition, TweenMode::Punch, duration, punch, vibrato, 0, elasticity, true);
}
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Vibrate(t, kLocalEuler, TweenMode::Punch, duration, punch, vibrato, 0, elasticity, true);
}
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Vibrate(t, kLocalScale, TweenMode::Punch, duration, punch, vibrato, 0, elasticity, true);
}

}  // namespace engine::tween
