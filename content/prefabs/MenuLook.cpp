/*
 * Gives menu screens their common sliced art and starting objects, with the sprite helper feeding
 * the image helper and the canvas builder standing apart from both.
 */
#include "content/prefabs/MenuLook.h"

#include "content/prefabs/PanelParts.h"
#include "content/scenes/BootScene.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/OverlayUi.h"

namespace content::look {

std::shared_ptr<engine::Sprite> SlicedArt(const char* art) { return parts::UiSprite(art, {44, 40, 44, 40}); }

engine::Image* SlicedImage(engine::RectTransform* rect, const char* art, engine::Color tint, bool raycast) {
    engine::Image* image = platform::ui::Image(rect, tint, raycast);
    image->sprite = SlicedArt(art);
    // The sprite's borders count only in sliced mode; a simple image would stretch the corners
    // too.
    image->type = engine::Image::Type::Sliced;
    return image;
}

engine::GameObject* MenuCanvas() {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->tag = "MainCamera";
    camera->backgroundColor = kBackdrop;
    PlaceGameWideObjects();
    // Order 0 keeps menus under the loading canvases, which sort at 1000 and 1100.
    engine::GameObject* canvas = platform::ui::OverlayCanvas("Canvas", 0);
    // Added first, so that later siblings draw over it.
    platform::ui::Image(platform::ui::Stretched("Backdrop", canvas->transform()), kBackdrop, false);
    return canvas;
}

}  // namespace content::look
