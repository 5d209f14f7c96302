/*
 * Chooses, when the object wakes, whether the canvas scaler matches the screen's width or its
 * height.
 */
#include "presentation/layout/CanvasScaleMatchModifier.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace game {

void CanvasScaleMatchModifier::Awake() {
    scaler = GetComponent<engine::CanvasScaler>();
    Apply();
}

void CanvasScaleMatchModifier::Apply() {
    if (!scaler) {
        engine::Debug::LogWarning("[CanvasScaleMatchModifier] '" + gameObject()->name + "' has no canvas scaler");
        return;
    }
    float w = float(engine::Screen::width());
    float h = float(engine::Screen::height());
    if (w == lastWidth || w <= 0) return;
    lastWidth = w;
    scaler->matchWidthOrHeight = 0.0f;
    // The left side is the screen's height in reference units at matched width: 768 by 1024 gives
    // 853, below 1137.8, so height is matched; 1080 by 2400 gives 1422 and width stays.
    if (referenceResolution.x * h / w < referenceResolution.y) scaler->matchWidthOrHeight = 1.0f;
    engine::Canvas::ForceUpdateCanvases();
}

}  // namespace game
