/*
 * Builds interface objects by creating a game object, adding its components and setting their
 * fields. The rectangle builders return the new transform, which the image and text builders then
 * take to add a graphic to the same object. Button combines them all: a rectangle with an image,
 * and a stretched child that carries the caption.
 */
#include "platform/OverlayUi.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::ui {

using namespace engine;

GameObject* OverlayCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    // Halfway between matching the width and matching the height, so both count equally in the
    // scale.
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return go;
}

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    // With both anchors at one point the size delta is the rectangle's actual size, whatever the
    // size of the parent.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Stretched(const std::string& name, Transform* parent) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->Stretch();
    return rt;
}

// The component type is written as engine::Image because this function's own name hides it inside
// the namespace.
engine::Image* Image(RectTransform* rect, Color color, bool raycastTarget) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::Text* Text(RectTransform* rect, const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    auto* t = rect->gameObject()->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    // Text never catches the pointer, so a press on a caption reaches the button under it.
    t->raycastTarget = false;
    return t;
}

engine::Button* Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       Color color, const std::string& caption, int fontSize) {
    RectTransform* rt = Rect(name, parent, anchor, position, size);
    // Left as a raycast target by default, which gives the button an area that can be pressed.
    Image(rt, color);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    Text(Stretched("Label", rt), caption, fontSize);
    return button;
}

}  // namespace platform::ui
