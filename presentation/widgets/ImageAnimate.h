#pragma once
// A frame-by-frame sprite animation on an image, a sprite renderer, or both. Frames advance on
// scaled game time; the first frame appears one frame time after Play, not at once.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

class ImageAnimate : public engine::ComponentOf<ImageAnimate> {
public:
    ENGINE_OPERATIONS;

    std::vector<std::shared_ptr<engine::Sprite>> spriteList;
    float timeChange = 0.0f;  // seconds per frame
    bool isLoop = true;
    bool autoPlay = true;

    void Start() override;
    void Update() override;

    void Play();
    // Ends on the last sprite.
    void Stop();
    // Shows sprite i (wrapping round the list) on the image and the renderer.
    void UpdateSprite(int i);

    bool isPlaying() const { return playing_; }
    int frameCounter() const { return counter_; }

private:
    void CacheTargets();
    void Show(const std::shared_ptr<engine::Sprite>& sprite);

    engine::Ref<engine::Image> image_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    bool cached_ = false;
    float timer_ = 0.0f;
    int counter_ = 0;
    bool playing_ = false;
    bool warnedMissing_ = false;
};

}  // namespace game
