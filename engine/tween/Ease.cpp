/*
 * Turns linear progress into eased progress through one stateless function that switches over the
 * curve. Curves that need branches or shared algebra go through the helpers before it, the rest
 * are written inline. In-out curves squeeze the in shape into the first half and its mirror image
 * into the second, meeting at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;

// Four parabolas that meet at 1; n equals d squared, so the first reaches exactly 1 at t = 1/d.
// The later ones are centred by the subtraction and lifted by their constant: at t = 2/d the
// second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, EaseParams p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // An amplitude below 1 would put asin out of its domain. The shift sets the phase so that the
    // sine is -1/amplitude at t = 1 and the curve lands on 1.
    float amplitude = std::max(1.0f, p.overshoot);
    float period = p.period > 0.0f ? p.period : 0.3f;
    float shift = period / (2.0f * Mathf::PI) * std::asin(1.0f / amplitude);
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * (2.0f * Mathf::PI) / period));
}

// Power curves share one shape: in = t^n, out mirrors it, in-out joins both halves.
float InPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPow(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
// With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? 0.5f * std::pow(2.0f * t, static_cast<float>(n))
                    : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, static_cast<float>(n));
}

}  // namespace

float EvaluateEase(Ease ease, float t, EaseParams p) {
    // Pins both ends exactly; InExpo, for one, would otherwise start at 2^-10, about 0.001.
    // Progress outside 0 to 1 is clamped too.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = p.overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic: return InElastic(t, p);
        case Ease::OutElastic: return 1.0f - InElastic(1.0f - t, p);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * InElastic(2.0f * t, p) : 1.0f - 0.5f * InElastic(2.0f - 2.0f * t, p);
        // Below 0 while t < s / (s + 1), about 0.63 with the default s, dipping to roughly -0.1.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, so the larger overshoot keeps the default dip near 0.1.
            float k = s * 1.525f;
            if (t < 0.5f) {
                float u = 2.0f * t;
                return 0.5f * u * u * ((k + 1.0f) * u - k);
            }
            float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached just for a value outside the enumerators, which then moves linearly.
    return t;
}

}  // namespace engine
