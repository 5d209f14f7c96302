#pragma once
// Sets the scale factor of the canvas on its object from the screen size.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{720.0f, 1280.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, values between blend the two (in log space).
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // constant pixel size
    float physicalUnitDpi = 96.0f;  // constant physical size: canvas units are 1/96 inch
    float referencePixelsPerUnit = 100.0f;

    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
    void OnEnable() override;
};

}  // namespace engine
