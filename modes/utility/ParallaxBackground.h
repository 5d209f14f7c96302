#pragma once
// A backdrop layer that follows the match's background (the stage root, which moves for the
// camera) by a fraction of its movement, so far layers drift slower than the stage. Until the
// scene has a GameStatic with a match controller it waits, and looks again every frame.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

class ParallaxBackground : public engine::ComponentOf<ParallaxBackground> {
  public:
    ENGINE_OPERATIONS;

    float parallaxEffectMultiplier = 0.0f;

    void Start() override;
    // After the others have moved: eases, over one frame, by the background's movement since the
    // last frame times the multiplier.
    void LateUpdate() override;
    void SetValue(float multiplier) { parallaxEffectMultiplier = multiplier; }

    engine::GameObject* followed() const { return background_.get(); }

  private:
    // Follows the current match controller's background, when there is one.
    void FindBackground();

    engine::Ref<engine::GameObject> background_;
    engine::Vector3 lastPosition_;
    engine::Tween step_;
};

}  // namespace game
