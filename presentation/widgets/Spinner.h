#pragma once
// A busy indicator: turns its picture steadily about the screen's axis.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Spinner : public engine::ComponentOf<Spinner> {
public:
    engine::Ref<engine::RectTransform> Progress;
    float RotationSpeed = 100.0f;  // degrees per second

    void Update() override;
};

}  // namespace game
