#pragma once
// A check box drawn by two frame animations: one plays when it turns on, the other when it turns
// off. Only the one for the current state is shown.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "presentation/widgets/ImageAnimate.h"

namespace game {

class CheckBoxAnimation : public engine::ComponentOf<CheckBoxAnimation> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<ImageAnimate> enable;
    engine::Ref<ImageAnimate> disable;
    bool isEnable = true;

    // Shows the state without playing its animation.
    void Init(bool state);
    // Flips the state and plays the animation of the new one.
    void Toggle();
    void RefreshView(bool animate);
};

}  // namespace game
