/*
 * Checks the easing curves through EvaluateEase, which maps a tween's progress to how much of the
 * change is done. The listed curves are held to their ends and to the clamping outside 0 to 1,
 * then a table compares chosen points with values worked out by hand. A last test samples whole
 * curves to see which of them leave the range on the way. The function is called directly, so no
 * engine has to be started.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// This list is kept by hand: a curve added to Ease is covered by the loop over the ends only once
// it is entered here too.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,    Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,     Ease::InOutBack,    Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        EXPECT_FLOAT_EQ(EvaluateEase(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f), 1.0f) << static_cast<int>(e);
        // Out of range progress is clamped, never extrapolated.
        EXPECT_FLOAT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(e, 1.5f), 1.0f);
    }
}

TEST(Ease, KeyPoints) {
    // The values come from the usual formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // InExpo at 0.5 is 2 to the power -5, or 0.03125. InBounce mirrors OutBounce, so at 0.5 it is
    // 1 - 0.765625 = 0.234375.
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InOutExpo, 0.5f, 0.5f},     {Ease::InOutCirc, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

// Finds the highest or lowest value over 999 evenly spaced points strictly between the ends. The
// starting values of -10 and 10 lie well outside what the curves reach, so the first sample
// replaces them.
float Extreme(Ease e, bool max) {
    float best = max ? -10.0f : 10.0f;
    for (int i = 1; i < 1000; ++i) {
        float v = EvaluateEase(e, static_cast<float>(i) / 1000.0f);
        best = max ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

TEST(Ease, BackAndElasticLeaveTheRangeBounceDoesNot) {
    EXPECT_LT(Extreme(Ease::InBack, false), -0.05f);
    EXPECT_GT(Extreme(Ease::OutBack, true), 1.05f);
    EXPECT_GT(Extreme(Ease::OutElastic, true), 1.05f);
    EXPECT_GE(Extreme(Ease::OutBounce, false), 0.0f);
    EXPECT_LE(Extreme(Ease::OutBounce, true), 1.0f);
    // A larger overshoot goes further.
    float small = 0, large = 0;
    for (int i = 1; i < 100; ++i) {
        float t = static_cast<float>(i) / 100.0f;
        // Only the first of the two parameters, the overshoot, differs between these calls; the
        // second stays at 0.3.
        small = std::max(small, EvaluateEase(Ease::OutBack, t, {1.0f, 0.3f}));
        large = std::max(large, EvaluateEase(Ease::OutBack, t, {3.0f, 0.3f}));
    }
    EXPECT_GT(large, small);
}

}  // namespace
