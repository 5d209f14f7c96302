#pragma once
// Keeps chosen interface rectangles clear of the bottom banner. The advert manager publishes the
// banner's share of the screen as height / width in pixels (0 while no banner shows); whenever it
// changes, the area grows to the banner's height and every listed rectangle's bottom edge moves to
// 10 canvas units above the banner, its left edge kept.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class BannerArea : public engine::ComponentOf<BannerArea> {
public:
    static constexpr float kMargin = 10.0f;  // canvas units between the banner and a rectangle

    static inline float heightDevideWidth = 0.0f;
    static inline engine::Ref<BannerArea> ins;  // the last area made

    std::vector<engine::Ref<engine::RectTransform>> listReposition;

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    // The bottom offset the listed rectangles take for a canvas `canvasWidth` units wide.
    static float BottomOffset(float canvasWidth, float ratio) { return kMargin + canvasWidth * ratio; }

private:
    void Apply(float ratio);
    float lastRatio_ = -1.0f;  // the ratio applied last; -1 so the first frame applies
};

}  // namespace game
