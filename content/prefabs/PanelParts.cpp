/*
 * Builds common UI pieces by layering small helpers: a rect from the overlay helpers, an image on
 * it, then a sprite loaded from the UI art. The button and panel helpers build on these and return
 * raw pointers to components owned by the object tree under the given parent. No state is kept
 * between calls, and clicks are bound separately through OnClick.
 */
#include "content/prefabs/PanelParts.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"

namespace content::parts {

namespace ui = platform::ui;
using engine::Color;

namespace {
const Color kDim(0.03f, 0.02f, 0.08f, 0.62f);
const Color kTitleInk(0.11f, 0.08f, 0.2f);
}  // namespace

std::shared_ptr<engine::Sprite> UiSprite(const std::string& name, engine::Vector4 border) {
    auto sprite = engine::Resources::Load<engine::Sprite>("UI/" + name);
    // Missing art gives null, and an all-zero border gives back the loaded sprite itself. One
    // non-zero side is enough to go on to the copy.
    if (!sprite || (border.x == 0 && border.y == 0 && border.z == 0 && border.w == 0)) return sprite;
    // The border is set on a copy, because writing it to the loaded sprite would change it for
    // everyone else holding that pointer.
    auto sliced = std::make_shared<engine::Sprite>(*sprite);
    sliced->border = border;
    return sliced;
}

engine::Image* Picture(const std::string& objectName, engine::Transform* parent, const std::string& art,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = ui::Rect(objectName, parent, anchor, position, size);
    engine::Image* image = ui::Image(rect, Color::white(), false);
    image->sprite = UiSprite(art);
    // One zero side is enough to take the art's own size for both, so {300, 0} does not mean "300
    // wide". When the art is missing there is no native size to take, and the rect keeps the size
    // passed in.
    if ((size.x == 0 || size.y == 0) && image->sprite) image->SetNativeSize();
    else image->preserveAspect = true;
    return image;
}

engine::Button* PictureButton(const std::string& objectName, engine::Transform* parent, const std::string& art,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    engine::Image* image = Picture(objectName, parent, art, anchor, position, size);
    // Picture makes images that ignore taps, so this has to be turned on for the button to be hit.
    image->raycastTarget = true;
    return image->gameObject()->AddComponent<engine::Button>();
}

engine::Button* CaptionButton(const std::string& objectName, engine::Transform* parent, const std::string& caption,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, bool primary) {
    engine::RectTransform* rect = ui::Rect(objectName, parent, anchor, position, size);
    // White leaves the primary art in its own colours; the plain button art is tinted violet.
    engine::Image* image = ui::Image(rect, primary ? Color::white() : Color(0.55f, 0.5f, 0.95f));
    image->sprite = UiSprite(primary ? "button_primary" : "button", {44, 40, 44, 40});
    image->type = engine::Image::Type::Sliced;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::Text* text = ui::Text(ui::Stretched("Caption", rect), caption, 30, primary ? kTitleInk : Color::white());
    text->fontStyle = engine::FontStyle::Bold;
    return button;
}

void OnClick(engine::Button* button, engine::Component* target, const std::string& operation,
             engine::Value argument) {
    // A null button or target leaves the click unbound without an error. Each call adds a binding,
    // so one button can drive several targets.
    if (button && target) button->onClick.AddPersistent(target, operation, std::move(argument));
}

engine::Text* Label(const std::string& objectName, engine::Transform* parent, const std::string& text, int fontSize,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, Color color) {
    return ui::Text(ui::Rect(objectName, parent, anchor, position, size), text, fontSize, color);
}

Panel MakePanel(const std::string& objectName, engine::Transform* parent, const std::string& art,
                const std::string& title, float titleBand) {
    Panel p;
    engine::RectTransform* root = ui::Stretched(objectName, parent);
    ui::Image(root, kDim);  // also keeps taps off the song behind it
    p.root = root->gameObject();
    // No size is passed, so the card takes the art's native size. The title's width below is
    // worked out from that, so the card must come first.
    engine::Image* card = Picture("Card", root, art, {0.5f, 0.5f}, {0, 0});
    card->raycastTarget = true;
    p.card = card->gameObject()->transformAs<engine::RectTransform>();
    // The label is centred in the header band: a titleBand of 120 puts it 60 below the card's top
    // edge and makes it 120 high. Its width leaves 30 units free on either side.
    p.title = Label("Title", p.card, title, 44, {0.5f, 1}, {0, -titleBand / 2}, {p.card->sizeDelta().x - 60, titleBand},
                    kTitleInk);
    p.title->fontStyle = engine::FontStyle::Bold;
    return p;
}

}  // namespace content::parts
