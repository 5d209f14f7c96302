#pragma once
// The marker of a stage's start, end and lose animation steps: the match plays a step only while
// `isPlayed` is clear and sets it when the step starts; a skip marks the steps that `canIgnore`
// as played and stops at the first one that cannot be skipped.

#include "engine/Component.h"

namespace game {

class InGameAnimationControl : public engine::ComponentOf<InGameAnimationControl> {
public:
    bool canIgnore = true;
    bool isPlayed = false;
};

}  // namespace game
