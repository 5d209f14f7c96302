#pragma once
// Small builders for interface screens made in code: the stand-ins' own screens (advert screens,
// the mobile-data prompt) and the content's prefabs. Positions and sizes are in units of a
// 720 x 1280 reference screen.

#include <string>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace platform::ui {

// A screen-space overlay canvas, scaled from the reference screen, drawn in `sortingOrder`.
engine::GameObject* OverlayCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);
// A rectangle anchored at one point of its parent.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
// A rectangle that fills its parent.
engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent);
engine::Image* Image(engine::RectTransform* rect, engine::Color color, bool raycastTarget = true);
engine::Text* Text(engine::RectTransform* rect, const std::string& text, int fontSize,
                   engine::Color color = engine::Color::white(),
                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A coloured button with a centred caption.
engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size, engine::Color color, const std::string& caption,
                       int fontSize);

}  // namespace platform::ui
