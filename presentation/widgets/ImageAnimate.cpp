/*
 * Play only resets the timer and counter; Update then draws the sprites as time passes, through
 * UpdateSprite and Show. counter_ is the index of the next sprite to draw, not the one on screen.
 * Update does nothing until the targets are cached, by Start or by an earlier UpdateSprite.
 */
#include "presentation/widgets/ImageAnimate.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {

const engine::OperationTable* ImageAnimate::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("Play", &ImageAnimate::Play), engine::Op("Stop", &ImageAnimate::Stop)});
    return &table;
}

void ImageAnimate::CacheTargets() {
    image_ = GetComponent<engine::Image>();
    renderer_ = GetComponent<engine::SpriteRenderer>();
    cached_ = true;
}

void ImageAnimate::Start() {
    CacheTargets();
    if (autoPlay) Play();
}

void ImageAnimate::Play() {
    timer_ = 0.0f;
    counter_ = 0;
    playing_ = true;
}

void ImageAnimate::Stop() {
    playing_ = false;
    if (spriteList.empty()) return;
    counter_ = int(spriteList.size()) - 1;
    UpdateSprite(counter_);
}

void ImageAnimate::UpdateSprite(int i) {
    if (spriteList.empty()) return;
    // Callers may drive the animation before it has started (a check box set up by its screen).
    if (!cached_) CacheTargets();
    int count = int(spriteList.size());
    // The double modulo keeps negative indices in range: with 4 sprites, -1 gives 3 and 5 gives 1.
    Show(spriteList[size_t(((i % count) + count) % count)]);
}

void ImageAnimate::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) {
        // A hole in the list keeps the previous picture rather than flashing an empty box.
        if (!warnedMissing_)
            engine::Debug::LogWarning("[ImageAnimate] '" + gameObject()->name + "' has a missing sprite in its list");
        warnedMissing_ = true;
        return;
    }
    if (image_) image_->sprite = sprite;
    if (renderer_) renderer_->sprite = sprite;
}

void ImageAnimate::Update() {
    int count = int(spriteList.size());
    if (count == 0 || (!image_ && !renderer_) || !(timeChange > 0.0f) || !playing_) return;
    if (!isLoop && counter_ > count) return;
    timer_ += engine::Time::deltaTime;
    // At most one sprite is drawn per update. The excess time stays in timer_, so after a long
    // frame the animation catches up over the next updates instead of skipping sprites.
    if (timer_ > timeChange) {
        UpdateSprite(counter_ % count);
        ++counter_;
        timer_ -= timeChange;
    }
    // With 3 sprites and no loop, drawing sprite 2 raises the counter to 3 and playing ends with
    // that sprite still shown.
    if (!isLoop && counter_ >= count) playing_ = false;
}

}  // namespace game
