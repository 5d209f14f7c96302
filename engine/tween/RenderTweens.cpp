/*
 * Builds sprite and camera tweens from static getter and setter pairs handed to the property tween
 * builder, which makes the component the target. The material tween goes through To with two
 * closures instead and so starts without a target.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenChannels.h"
#include "engine/tween/TweenProperty.h"

namespace engine::tween {
namespace {

using detail::Channels;
using detail::PropertyAccess;

SpriteRenderer& R(Object& o) { return static_cast<SpriteRenderer&>(o); }

// The tween record keeps a pointer to its access, so these have to outlive the tweens. Writing
// alpha alone leaves the sprite's red, green and blue untouched.
const PropertyAccess kAlpha{1, [](Object& o, float* out) { out[0] = R(o).color.a; },
                            [](Object& o, const float* in) { R(o).color.a = in[0]; }};
const PropertyAccess kColor{4, [](Object& o, float* out) { Channels<engine::Color>::Put(R(o).color, out); },
                            [](Object& o, const float* in) { R(o).color = Channels<engine::Color>::Take(in); }};
const PropertyAccess kOrthoSize{1, [](Object& o, float* out) { out[0] = static_cast<Camera&>(o).orthographicSize; },
                                [](Object& o, const float* in) { static_cast<Camera&>(o).orthographicSize = in[0]; }};

}  // namespace

Tween Fade(SpriteRenderer* renderer, float alpha, float duration) {
    return detail::MakePropertyTween(renderer, kAlpha, &alpha, duration);
}

Tween ColorTo(SpriteRenderer* renderer, engine::Color end, float duration) {
    float v[4];
    Channels<engine::Color>::Put(end, v);
    return detail::MakePropertyTween(renderer, kColor, v, duration);
}

Tween MaterialColorTo(const std::shared_ptr<Material>& material, std::string property, engine::Color end,
                      float duration) {
    // Held weakly so the tween does not prolong the material's life; lock pins it for the length
    // of one call.
    std::weak_ptr<Material> weak = material;
    return To(
        [weak, property] {
            auto m = weak.lock();
            // A colour has to be answered even once the material is gone; the setter then writes
            // nothing.
            return m ? m->GetColor(property) : engine::Color::white();
        },
        [weak, property](engine::Color c) {
            if (auto m = weak.lock()) m->SetColor(property, c);
        },
        end, duration);
}

Tween OrthoSize(Camera* camera, float end, float duration) {
    return detail::MakePropertyTween(camera, kOrthoSize, &end, duration);
}

}  // namespace engine::tween
