#pragma once
// Shorthand tweens of world rendering: sprite colours and fades, and the camera's zoom. The
// renderer or camera is the target.

#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace engine::tween {

Tween Fade(SpriteRenderer* renderer, float alpha, float duration);
Tween ColorTo(SpriteRenderer* renderer, engine::Color end, float duration);
Tween OrthoSize(Camera* camera, float end, float duration);

}  // namespace engine::tween
