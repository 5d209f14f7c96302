/*
 * Compares the shared static ratio with the one applied last on every update and redoes the layout
 * only when they differ, so writing the static field is enough to move the listed rectangles.
 */
#include "services/BannerArea.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BannerArea::Awake() {
    ins = this;
    transform()->SetAsLastSibling();
}

void BannerArea::Update() {
    if (heightDevideWidth == lastRatio_) return;
    lastRatio_ = heightDevideWidth;
    Apply(heightDevideWidth);
}

void BannerArea::Apply(float ratio) {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    auto* canvasRect = root ? root->gameObject()->transformAs<engine::RectTransform>() : nullptr;
    const float width = canvasRect ? canvasRect->rect().width : 0.0f;
    // On a canvas 1000 units wide a ratio of 0.15 gives 10 + 1000 * 0.15 = 160; with no root
    // canvas the width is 0 and only the margin of 10 is left.
    const float bottom = BottomOffset(width, ratio);
    if (auto* own = gameObject()->transformAs<engine::RectTransform>())
        own->SetSizeDelta({own->sizeDelta().x, bottom - own->anchoredPosition().y});
    for (const engine::Ref<engine::RectTransform>& ref : listReposition)
        if (engine::RectTransform* rect = ref.get()) rect->SetOffsetMin({rect->offsetMin().x, bottom});
}

void BannerArea::Show() { gameObject()->SetActive(true); }
void BannerArea::Hide() { gameObject()->SetActive(false); }

}  // namespace game
