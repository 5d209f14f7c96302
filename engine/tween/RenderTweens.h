#pragma once
// Shorthand tweens of world rendering: sprite colours and fades, and the camera's zoom. The
// renderer or camera is the target.

#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace engine::tween {

Tween Fade(SpriteRenderer* renderer, float alpha, float duration);
Tween ColorTo(SpriteRenderer* renderer, engine::Color end, float duration);
// A colour property of a (shared) material; it ends quietly when the material is gone.
Tween MaterialColorTo(const std::shared_ptr<Material>& material, std::string property, engine::Color end,
                      float duration);
Tween OrthoSize(Camera* camera, float end, float duration);

}  // namespace engine::tween
