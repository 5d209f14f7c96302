/*
 * Computes the scale factor that Canvas::UpdateRoot asks for, and triggers that update when
 * enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor;
        case ScaleMode::ConstantPhysicalSize: return dpi > 0 ? dpi / std::max(1.0f, physicalUnitDpi) : 1.0f;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Sizes of zero or below would break the ratios or their logarithms, so the scale falls back
    // to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float wr = screen.x / referenceResolution.x;
    float hr = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(wr, hr);
        case ScreenMatchMode::Shrink: return std::max(wr, hr);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space makes a match of 0.5 treat doubling the width and halving the height
    // alike.
    float t = Mathf::Clamp01(matchWidthOrHeight);
    // Ratios of 2 and 0.5 at a match of 0.5 give log 0 and scale 1, where a plain average would
    // give 1.25.
    float log = std::log2(wr) * (1.0f - t) + std::log2(hr) * t;
    return std::exp2(log);
}

void CanvasScaler::OnEnable() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateRoot();
}

}  // namespace engine
