#pragma once
// A pose that follows the player's health: the animator holds the named state frozen at the
// health bar's value (or at its complement when reversed). Rises, falls or both may be ignored,
// so a pose can, say, only ever sink.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Slider.h"

namespace game {

class HealthBarAnimation : public engine::ComponentOf<HealthBarAnimation> {
public:
    // The health bar's slider while a match exists, is playing and has a health bar; none
    // otherwise. The match controller provides it.
    using HealthSliderSource = std::function<engine::Slider*()>;
    static void SetHealthSliderSource(HealthSliderSource source);

    engine::Ref<engine::Animator> animator;
    std::string animationName;
    bool runWhenIncrease = true;
    bool runWhenDescrease = true;
    bool isReverse = false;

    void Update() override;

    float lastValue() const { return lastValue_; }

private:
    static HealthSliderSource& Source();
    float lastValue_ = -1.0f;
};

}  // namespace game
