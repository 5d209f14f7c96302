#pragma once
// The pieces the HUD and the result screens are built of: pictures of the UI art, picture
// buttons, captioned buttons on the sliced button art, and panels with a title in their header
// band. Sizes are in units of the 720 x 1280 reference screen.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Value.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace content::parts {

// "UI/<name>" as a sprite; sliced when `border` (left, bottom, right, top pixels) is given.
std::shared_ptr<engine::Sprite> UiSprite(const std::string& name, engine::Vector4 border = {});
// A picture of the UI art at its own pixel size (or `size` when given).
engine::Image* Picture(const std::string& objectName, engine::Transform* parent, const std::string& art,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size = {});
// A button drawn by one piece of the UI art.
engine::Button* PictureButton(const std::string& objectName, engine::Transform* parent, const std::string& art,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// A button on the sliced button art with a caption; `primary` takes the green one.
engine::Button* CaptionButton(const std::string& objectName, engine::Transform* parent, const std::string& caption,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                              bool primary = false);
// Binds a click to a named operation of a component (persistent, so it follows copies).
void OnClick(engine::Button* button, engine::Component* target, const std::string& operation,
             engine::Value argument = {});
// A label with a bold outline-free look the panels share.
engine::Text* Label(const std::string& objectName, engine::Transform* parent, const std::string& text, int fontSize,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                    engine::Color color = engine::Color::white());

struct Panel {
    engine::GameObject* root = nullptr;        // covers the screen, dimming what is behind
    engine::RectTransform* card = nullptr;      // the panel art
    engine::Text* title = nullptr;
};
// A panel of the UI art ("panel_pause", ...) centred on a dimmed screen, with its title.
Panel MakePanel(const std::string& objectName, engine::Transform* parent, const std::string& art,
                const std::string& title, float titleBand);

}  // namespace content::parts
