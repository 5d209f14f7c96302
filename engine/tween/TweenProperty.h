#pragma once
// The building block of the shorthand tweens: a property of some object type, read and written
// as up to four floats through plain functions, so running a shorthand tween needs no allocation.
// Each shorthand file (transform, interface, audio) defines its properties and thin creators.

#include <string>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

struct PropertyAccess {
    int channels = 1;  // 1 to 4 floats
    void (*get)(Object& target, float* out) = nullptr;
    void (*set)(Object& target, const float* in) = nullptr;
    // For text tweens only.
    void (*setText)(Object& target, const std::string& text) = nullptr;
};

enum class TweenMode : uint8_t {
    Lerp,           // channel by channel
    ShortestAngle,  // angles in degrees, each channel the short way round
    Shake,          // random offsets around the start value, then back to it
    Punch,          // a springy push towards an offset and back
    Text,           // types the text in, character by character
};

struct Vibration {
    Vector3 strength{1, 1, 1};  // shake: largest offset per axis; punch: the push
    int vibrato = 10;           // oscillations per second
    float randomness = 90.0f;   // shake: degrees a new direction may turn away from straight back
    float elasticity = 1.0f;    // punch: how far it swings past the start (0 to 1)
    bool fadeOut = true;        // shake: offsets shrink towards the end
};

// The target is the object the property belongs to; a null target gives an empty tween.
Tween MakePropertyTween(Object* target, const PropertyAccess& access, const float* end, float duration,
                        TweenMode mode = TweenMode::Lerp);
Tween MakeVibrationTween(Object* target, const PropertyAccess& access, TweenMode mode, const Vibration& vibration,
                         float duration);
// Types `text` into the target over the duration; with richText, tags such as <color=#fff> appear
// whole and do not count as characters.
Tween MakeTextTween(Object* target, const PropertyAccess& access, std::string text, float duration, bool richText);

}  // namespace engine::detail
