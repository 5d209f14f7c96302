#pragma once
// Easing curves: map the linear progress of a tween (0 to 1) to the progress of its value.

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

struct EaseParams {
    // Back: how far the curve overshoots. Elastic: the amplitude (at least 1).
    float overshoot = 1.70158f;
    // Elastic: the period as a share of the duration.
    float period = 0.3f;
};

// Every curve answers 0 at t = 0 and 1 at t = 1; Back and Elastic leave [0, 1] in between.
float EvaluateEase(Ease ease, float t, EaseParams params = {});

}  // namespace engine
