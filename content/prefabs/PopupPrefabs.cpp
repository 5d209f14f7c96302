/*
 * Registers builders for two message templates, a toast and a message box with up to four buttons.
 * Each builder receives an empty root, gives it a RectTransform, adds the pieces beneath it and
 * hands references to them to the game component on the root. The texts start empty, to be filled
 * in by whoever shows the message.
 */
#include "content/prefabs/PopupPrefabs.h"

#include "content/components/LayoutHelpers.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CommonPopup.h"
#include "menus/Toast.h"
#include "menus/ToastManager.h"
#include "platform/OverlayUi.h"

namespace content {
namespace {

using engine::Color;
namespace ui = platform::ui;

void BuildToast(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // A starting size only: the text below carries a fitter that allows it to reach 620, wider
    // than this 400 background.
    rect->SetSizeDelta({400, 70});
    ui::Image(rect, Color(0.08f, 0.08f, 0.1f, 0.9f), false);
    engine::RectTransform* textRect = ui::Rect("Text", rect, {0.5f, 0.5f}, {0, 0}, {380, 50});
    auto* text = ui::Text(textRect, "", 30);
    textRect->gameObject()->AddComponent<TextSizeFitter>()->maxWidth = 620.0f;
    auto* toast = root.AddComponent<game::Toast>();
    toast->text = text;
    toast->rect = rect;
}

// The root stays active while only its Container child is switched off, so the popup component
// sits on a live object even when nothing is on screen.
void BuildCommonPopup(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->Stretch();
    auto* popup = root.AddComponent<game::CommonPopup>();

    engine::RectTransform* container = ui::Stretched("Container", rect);
    // The dimmed backdrop doubles as the close button. It is created before the box and so lies
    // behind it: taps beside the box reach it, while the box's own image covers the middle.
    engine::RectTransform* outside = ui::Stretched("Outside", container);
    ui::Image(outside, Color(0, 0, 0, 0.6f));
    popup->buttonClose = outside->gameObject()->AddComponent<engine::Button>();

    engine::RectTransform* box = ui::Rect("Box", container, {0.5f, 0.5f}, {0, 0}, {620, 660});
    ui::Image(box, Color(0.97f, 0.96f, 0.93f));
    popup->titleText = ui::Text(ui::Rect("Title", box, {0.5f, 1}, {0, -60}, {560, 70}), "", 40, Color(0.12f, 0.1f, 0.2f));
    popup->titleText->fontStyle = engine::FontStyle::Bold;
    popup->messageText =
        ui::Text(ui::Rect("Message", box, {0.5f, 1}, {0, -190}, {560, 170}), "", 28, Color(0.2f, 0.2f, 0.25f));

    // All four buttons are created at the same spot and rely on VerticalStack to spread them. At
    // 66 high they need 264 of the column's 310, which leaves 46 for the gaps.
    engine::RectTransform* column = ui::Rect("Buttons", box, {0.5f, 0}, {0, 175}, {520, 310});
    column->gameObject()->AddComponent<VerticalStack>();
    const Color colors[] = {Color(0.2f, 0.5f, 0.95f), Color(0.25f, 0.7f, 0.4f), Color(0.6f, 0.6f, 0.65f),
                            Color(0.85f, 0.35f, 0.3f)};
    // Pointers to the popup's own fields, so the loop can assign them by index. This list, the
    // texts and the colours must keep the same order and length: index 2 is button3, button3Text
    // and the grey.
    engine::Ref<engine::Button>* buttons[] = {&popup->button1, &popup->button2, &popup->button3, &popup->button4};
    engine::Ref<engine::Text>* texts[] = {&popup->button1Text, &popup->button2Text, &popup->button3Text,
                                          &popup->button4Text};
    for (int i = 0; i < 4; ++i) {
        // The caption is created empty by the helper, and its Text is then looked up among the
        // button's children so the popup can set it later.
        engine::Button* button = ui::Button("Button" + std::to_string(i + 1), column, {0.5f, 1}, {0, 0}, {480, 66},
                                            colors[i], "", 30);
        *buttons[i] = button;
        *texts[i] = button->GetComponentInChildren<engine::Text>();
    }
    // Hidden last, once everything is wired. The popup keeps this reference because the container,
    // not the root, is what has to be switched on.
    popup->container = container->gameObject();
    container->gameObject()->SetActive(false);
}

}  // namespace

void RegisterPopupPrefabs() {
    engine::Resources::RegisterPrefab(game::ToastManager::kResource, BuildToast);
    engine::Resources::RegisterPrefab(PopupPrefabs::kCommonPopup, BuildCommonPopup);
}

}  // namespace content
