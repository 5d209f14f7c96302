/*
 * Update asks the registered source for the slider, filters its value into lastValue_ and poses
 * the animator from that; with no source or no slider, the pose is left alone.
 */
#include "presentation/widgets/HealthBarAnimation.h"

#include "core/GameStatics.h"

namespace game {

namespace {
constexpr float kFallThreshold = -0.0001f;
}  // namespace

HealthBarAnimation::HealthSliderSource& HealthBarAnimation::Source() {
    static HealthSliderSource source;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterStaticReset([] { source = nullptr; });
    }
    return source;
}

void HealthBarAnimation::SetHealthSliderSource(HealthSliderSource source) { Source() = std::move(source); }

void HealthBarAnimation::Update() {
    const HealthSliderSource& source = Source();
    engine::Slider* slider = source ? source() : nullptr;
    if (!slider) return;
    float v = slider->value();
    // The starting -1 makes the first reading count whatever the flags say. With runWhenDescrease
    // off, a fall from 0.8 to 0.5 keeps 0.8. Tiny falls are measured from the held value, so they
    // add up until they pass the threshold.
    if (lastValue_ < 0 || (v > lastValue_ && runWhenIncrease) || (v - lastValue_ < kFallThreshold && runWhenDescrease))
        lastValue_ = v;
    if (!animator) return;
    animator->Play(animationName, 0, isReverse ? 1.0f - lastValue_ : lastValue_);
    animator->speed = 0.0f;
}

}  // namespace game
