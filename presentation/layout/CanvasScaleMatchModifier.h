#pragma once
// Makes a canvas follow the screen's height on screens wider than the reference aspect (tablets)
// and its width on screens as narrow or narrower (tall phones), so the layout never overflows
// sideways.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

class CanvasScaleMatchModifier : public engine::ComponentOf<CanvasScaleMatchModifier> {
public:
    engine::Vector2 referenceResolution{640.0f, 640.0f * 16.0f / 9.0f};
    float lastWidth = 0.0f;
    engine::Ref<engine::CanvasScaler> scaler;

    void Awake() override;

private:
    // Sets the scaler's match for the current screen (only when the width changed).
    void Apply();
};

}  // namespace game
