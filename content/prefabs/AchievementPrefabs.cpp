/*
 * Builds the achievement list panel and the panel of newly collected achievements, and places the
 * handler that links the second one to the game. Each panel gets a controller, a column that grows
 * with its rows, and a row template kept in a hidden holder; the builders fill the controllers'
 * references, so these depend on the wiring done here. Both panels start hidden and are returned
 * as their controllers. PlaceAchievementHandler takes the notification controller, so that panel
 * is built first.
 */
#include "content/prefabs/AchievementPrefabs.h"

#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"
#include "progression/achievements/AchievementCenterController.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/achievements/AchievementListController.h"
#include "progression/achievements/AchievementNotificationController.h"

namespace content {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

constexpr Vector2 kRowSize{640, 150};
constexpr Vector2 kTopLeft{0, 1};

// Anchor and pivot are both the parent's top left, so `at` places the text's own top left corner
// and a negative y goes down. The text starts empty.
engine::Text* LeftText(const char* name, RectTransform* parent, Vector2 at, Vector2 size, int fontSize, Color color) {
    RectTransform* rect = ui::Rect(name, parent, kTopLeft, at, size);
    rect->SetPivot(kTopLeft);
    engine::Text* text = ui::Text(rect, "", fontSize, color, engine::TextAnchor::UpperLeft);
    return text;
}

// The picture keeps its proportions inside the square, so icons of other shapes are not stretched.
engine::Image* Icon(const char* name, RectTransform* parent, Vector2 at, float size) {
    engine::Image* image = ui::Image(ui::Rect(name, parent, kLeft, at, {size, size}), Color::white(), false);
    image->preserveAspect = true;
    return image;
}

// A column of rows inside `parent`, growing with its rows.
RectTransform* Column(const char* name, RectTransform* parent, float spacing) {
    RectTransform* column = ui::Rect(name, parent, kTop, {0, 0}, {kRowSize.x, 0});
    // With the pivot on the top edge the column grows downwards from its place; its height of 0 is
    // replaced by the fitter with what the rows need.
    column->SetPivot({0.5f, 1});
    auto* layout = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::LayoutGroup::Alignment::Center;
    column->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    return column;
}

// The references set here are the parts the item controller works with, so a part that is added or
// removed must be matched in the controller.
game::AchievementItemController* BuildListItem(RectTransform* templates) {
    RectTransform* row = ui::Rect(AchievementPrefabs::kItemName, templates, kTop, {0, 0}, kRowSize);
    SlicedImage(row, "button", Color::white(), true);
    auto* item = row->gameObject()->AddComponent<game::AchievementItemController>();
    // The method is given by name, so renaming it means changing this string too.
    parts::OnClick(row->gameObject()->AddComponent<engine::Button>(), item, "OnClick");
    item->icon = Icon("Icon", row, {80, 0}, 110);
    item->secondaryIcon = Icon("Avatar", row, {125, -40}, 56);
    item->txtTitle = LeftText("Title", row, {160, -16}, {460, 40}, 30, kInk);
    item->txtTitle->fontStyle = engine::FontStyle::Bold;
    item->txtContent = LeftText("Content", row, {160, -56}, {460, 56}, 22, kSoftInk);

    RectTransform* progress = ui::Rect("Progress", row, {0, 0}, {390, 24}, {460, 26});
    ui::Image(ui::Stretched("Back", progress), kSoftInk, false);
    engine::Image* fill = ui::Image(ui::Stretched("Fill", progress), kGold, false);
    // Filled from the left, the bar shows progress as a share of its width: at one half, 230 of
    // the 460 units are covered.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::Image::Left;
    item->progress = fill;
    item->txtProgressDetail = ui::Text(ui::Stretched("Detail", progress), "", 20, kInk);
    item->progressContainer = progress->gameObject();

    // Made after the row's contents and before the lock mark, so with later children drawn on top
    // the tint dims the row but not the mark.
    RectTransform* blur = ui::Stretched("Blur", row);
    ui::Image(blur, Color(0.12f, 0.08f, 0.24f, 0.35f), false);
    item->blur = blur->gameObject();
    RectTransform* lock = ui::Rect("Locked", row, {1, 1}, {-50, -36}, {80, 40});
    ui::Image(lock, kInk, false);
    ui::Text(ui::Stretched("Mark", lock), "LOCKED", 16, kGold)->fontStyle = engine::FontStyle::Bold;
    item->locked = lock->gameObject();
    return item;
}

// A plainer card than the list's row: icon, avatar and two texts, without button, progress bar or
// lock.
game::AchievementNotificationItemController* BuildNotificationItem(RectTransform* templates) {
    RectTransform* card = ui::Rect(AchievementPrefabs::kNotificationItemName, templates, kTop, {0, 0}, {kRowSize.x, 130});
    SlicedImage(card, "button", kGold, false);
    auto* item = card->gameObject()->AddComponent<game::AchievementNotificationItemController>();
    item->icon = Icon("Icon", card, {75, 0}, 100);
    item->secondaryIcon = Icon("Avatar", card, {115, -36}, 50);
    item->txtTitle = LeftText("Title", card, {150, -14}, {470, 40}, 30, kInk);
    item->txtTitle->fontStyle = engine::FontStyle::Bold;
    item->txtContent = LeftText("Content", card, {150, -54}, {470, 60}, 22, kInk);
    return item;
}

// An inactive holder for the row templates, outside every layout.
RectTransform* Templates(RectTransform* parent) {
    RectTransform* templates = ui::Rect("Templates", parent, kTop, {0, 0}, {0, 0});
    // Templates are hidden through this parent and not by their own flag, so a copy put under an
    // active parent shows without being switched on.
    templates->gameObject()->SetActive(false);
    return templates;
}

}  // namespace

// The caller supplies the collection, which is handed on to the list controller, and gets back the
// controller that closes the panel.
game::AchievementCenterController* BuildAchievementList(engine::Transform* canvas,
                                                        std::shared_ptr<game::AchievementCollection> collection) {
    RectTransform* panel = ui::Stretched(AchievementPrefabs::kListPanel, canvas);
    ui::Image(panel, kBackdrop, true);
    auto* center = panel->gameObject()->AddComponent<game::AchievementCenterController>();
    parts::Label("Title", panel, "ACHIEVEMENTS", 44, kTop, {40, -110}, {420, 80})->fontStyle = engine::FontStyle::Bold;
    engine::Button* close = parts::CaptionButton(AchievementPrefabs::kCloseButton, panel, "BACK", kTop, {-270, -110},
                                                 {150, 80});
    parts::OnClick(close, center, "HideAchievementList");

    RectTransform* view = ui::Rect("View", panel, kTop, {0, -190}, {680, 1040});
    view->SetPivot({0.5f, 1});
    ui::Image(view, Color(0, 0, 0, 0), true);
    // The mask cuts the rows to the view's rectangle; the image that gives it its shape is not
    // drawn.
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* rows = Column("Rows", view, 16);
    // The column's height sets how far the list scrolls. With rows of 150 and gaps of 16, seven
    // rows need 1146 units, 106 more than the view shows.
    scroll->content = rows;

    auto* list = panel->gameObject()->AddComponent<game::AchievementListController>();
    list->achievementContainer = rows;
    // The template stands under the panel and not in the rows column, so it takes no place in the
    // list.
    list->achievementItemTemplate = BuildListItem(Templates(panel));
    list->achievementCollection = std::move(collection);
    center->achievementListController = list;
    // Hidden last, once the controllers and their references are in place.
    panel->gameObject()->SetActive(false);
    return center;
}

game::AchievementNotificationController* BuildAchievementNotifications(engine::Transform* canvas) {
    RectTransform* panel = ui::Rect(AchievementPrefabs::kNotificationPanel, canvas, kTop, {0, -40}, {kRowSize.x, 0});
    panel->SetPivot({0.5f, 1});
    auto* notifications = panel->gameObject()->AddComponent<game::AchievementNotificationController>();
    RectTransform* column = Column("Collected", panel, 12);
    notifications->collectedAchievementContainer = column;
    notifications->collectedAchievementTemplate = BuildNotificationItem(Templates(panel));
    // The panel has no height of its own, so the top right anchor keeps the button at the upper
    // edge however many cards the column holds.
    engine::Button* close = parts::CaptionButton(AchievementPrefabs::kCloseButton, panel, "X", {1, 1}, {10, 10}, {60, 60});
    parts::OnClick(close, notifications, "Hide");
    panel->gameObject()->SetActive(false);
    return notifications;
}

game::AchievementEventHandler* PlaceAchievementHandler(game::AchievementNotificationController* panel) {
    // The handler gets an object of its own outside the panels, so it stays active while they are
    // hidden.
    auto* handler = engine::GameObject::Create("AchievementEventHandler")->AddComponent<game::AchievementEventHandler>();
    handler->achievementNotificationController = panel;
    // Loaded here and not passed in, unlike the list's collection.
    handler->achievementCollection = game::AchievementCollection::LoadDefault();
    return handler;
}

}  // namespace content
