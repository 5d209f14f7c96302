#include "presentation/layout/ImageFitHelpers.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ImageFitHelpers::FitImageToSprite(engine::Image* image) {
    if (!image || !image->sprite) return;
    engine::RectTransform* rect = image->rectTransform();
    if (!rect) return;
    engine::Vector3 bounds = image->sprite->bounds().size();
    float sw = bounds.x, sh = bounds.y;
    // sw == 0 also covers 0 / 0, which would otherwise write a height that is not a number.
    if (sw == 0.0f || sw / sh == 0.0f) return;
    float w = rect->rect().width;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, w * sh / sw);
}

}  // namespace game
