/*
 * Assembles the strip from plain UI objects and hands back one WeekProgressionUI with its
 * references filled in. A clipped view carries the ScrollRect, the row that takes the badges and a
 * read-only progress bar along its foot. No week data is read here, so the badge's name text
 * starts empty and the bar's fill starts with no width.
 */
#include "content/prefabs/WeekStrip.h"

#include "content/components/LayoutHelpers.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"
#include "progression/WeekProgressionUI.h"

namespace content {

using engine::Color;
using engine::RectTransform;
namespace ui = platform::ui;
using namespace look;

game::WeekProgressionUI* BuildWeekStrip(engine::Transform* parent, engine::Vector2 position, float width) {
    RectTransform* view = ui::Rect("Progression", parent, kBottom, position, {width, 150});
    // The clear image takes touches, so a drag that starts between two badges still scrolls; the
    // mask clips by it without drawing it.
    ui::Image(view, Color(0, 0, 0, 0), true);
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    RectTransform* row = ui::Rect("Weeks", view, {0, 0.5f}, {0, 10}, {width, 110});
    // Anchor and pivot both sit on the left edge, so a change in the row's width moves only its
    // right end.
    row->SetPivot({0, 0.5f});
    row->gameObject()->AddComponent<HorizontalStack>()->spacing = 16;
    scroll->content = row;
    auto* strip = view->gameObject()->AddComponent<game::WeekProgressionUI>();
    strip->scrollRect = scroll;
    strip->weekContainer = row;

    RectTransform* bar = ui::Rect("Bar", view, kBottom, {0, 12}, {width - 40, 14});
    ui::Image(bar, kSoftInk, false);
    RectTransform* fill = ui::Rect("Fill", bar, {0, 0.5f}, {0, 0}, {0, 14});
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetPivot({0, 0.5f});
    ui::Image(fill, kGold, false);
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    // The slider only displays progress; the player cannot drag it.
    slider->interactable = false;
    strip->progressSlider = slider;

    RectTransform* templates = ui::Rect("BadgeTemplate", parent, kTop, {0, 0}, {0, 0});
    // Only the holder is inactive. The badge under it keeps its own active flag, so a copy placed
    // under the live row shows without being switched on.
    templates->gameObject()->SetActive(false);
    RectTransform* badge = ui::Rect("Badge", templates, kCentre, {0, 0}, {100, 110});
    ui::Image(badge, Color(0, 0, 0, 0), true);
    badge->gameObject()->AddComponent<engine::Button>();
    auto* item = badge->gameObject()->AddComponent<game::WeekProgressionItem>();
    RectTransform* body = ui::Rect("Container", badge, kCentre, {0, 0}, {100, 110});
    item->container = body;
    item->weekIcon = ui::Image(ui::Rect("Icon", body, kCentre, {0, 14}, {70, 70}), Color::white(), false);
    item->weekIcon->preserveAspect = true;
    item->weekName = parts::Label("Name", body, "", 18, kCentre, {0, -40}, {100, 26}, Color::white());
    // Same place and size as the week icon but added after it, so a visible lock is drawn over the
    // icon.
    item->lockIcon = ui::Image(ui::Rect("Lock", body, kCentre, {0, 14}, {70, 70}), kDim, false);
    item->clearIcon = ui::Text(ui::Rect("Clear", body, kCentre, {24, 40}, {40, 30}), "OK", 18, kGold);
    strip->weekItemTemplate = item;
    return strip;
}

}  // namespace content
