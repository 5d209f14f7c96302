/*
 * Builds the week event's screen in code and registers it as a scene. BuildEvent first puts the
 * event's catalogue on a play state, then creates the EventController and fills its fields with
 * the title, the buttons, the list and the templates it works from. Week rows, reward rows and the
 * reward panel all carry a WeekEventItem and differ in which of its fields are set. What sits
 * under the body moves with the banner area, while the templates, the reward panel and the toasts
 * hang on the canvas itself.
 */
#include "content/scenes/EventScene.h"

#include <string>

#include "content/components/LayoutHelpers.h"
#include "content/prefabs/BoostPrefabs.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/ToastHolder.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/ButtonSounds.h"
#include "progression/EventController.h"
#include "progression/WeekEventItem.h"
#include "services/BannerArea.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

// Shared by the rows, the scrolled content and the template holder, so they stay equally wide when
// it changes.
constexpr float kRowWidth = 680.0f;
constexpr int kTrackTexts = 3;
const Color kGlow(1.0f, 0.84f, 0.25f, 0.9f);

// A marker that fills the row behind its card (the glow) or sits on it.
GameObject* Marker(const char* name, RectTransform* row, const std::string& text, Vector2 anchor, Vector2 at,
                   Vector2 size, Color color) {
    engine::Text* label = parts::Label(name, row, text, 26, anchor, at, size, color);
    label->fontStyle = engine::FontStyle::Bold;
    return label->gameObject();
}

// The common base of both row kinds. The new item comes back through the reference parameter, so
// callers may use their pointer only after this call.
RectTransform* RowCard(const char* name, Transform* parent, float height, game::WeekEventItem*& item) {
    RectTransform* row = ui::Rect(name, parent, kTop, {0, 0}, {kRowWidth, height});
    // The glow is created before the card so that the card lies over it. In a week row of 680 by
    // 200 the card is 664 by 184, which leaves a rim of 8 on each side.
    auto* glow = ui::Image(ui::Stretched("Glow", row), kGlow, false);
    SlicedImage(ui::Rect("Card", row, kCentre, {0, 0}, {kRowWidth - 16, height - 16}), "popup", Color::white());
    item = row->gameObject()->AddComponent<game::WeekEventItem>();
    item->gGlow = glow->gameObject();
    return row;
}

game::WeekEventItem* BuildWeekRow(Transform* parent) {
    game::WeekEventItem* item = nullptr;
    RectTransform* row = RowCard("WeekRow", parent, EventScene::kWeekRowHeight, item);
    item->type = 1;
    item->txtName = parts::Label("Name", row, "", 34, {0, 1}, {200, -40}, {360, 50}, kInk);
    item->txtName->fontStyle = engine::FontStyle::Bold;
    item->txtHardMode = parts::Label("Difficulty", row, "", 26, {1, 1}, {-100, -40}, {160, 44}, kSoftInk);
    // One line per track, 32 apart and measured down from the row's top: -84, -116 and -148, which
    // fits in the row height of 200. More lines would need a taller kWeekRowHeight.
    for (int i = 0; i < kTrackTexts; ++i)
        item->listTxtTrackName.emplace_back(parts::Label("Track" + std::to_string(i), row, "", 24, {0, 1},
                                                         {220, -84.0f - 32.0f * static_cast<float>(i)}, {400, 30},
                                                         kSoftInk));
    item->gFinished = Marker("Finished", row, "CLEARED", {1, 0}, {-100, 36}, {170, 40}, Color(0.2f, 0.7f, 0.35f));
    // Placed 12 above the row's top edge, pointing at the row above, which is the following week
    // because the list stacks its last row on top.
    item->gNext = Marker("Next", row, "^", {0.5f, 1}, {0, 12}, {40, 30}, kLavender);
    return item;
}

// The badges of a reward row or panel: a holder that lines them up and the hidden template each
// one is copied from (an image with its kind's label under it).
void RewardIcons(game::WeekEventItem& item, RectTransform* parent, Vector2 anchor, Vector2 at) {
    RectTransform* holder = ui::Rect("Rewards", parent, anchor, at, {0, 90});
    // The pivot follows the anchor: the reward row (x 0) holds its badges by the left edge, the
    // panel (x 0.5) by the middle.
    holder->SetPivot({anchor.x, 0.5f});
    holder->gameObject()->AddComponent<HorizontalStack>()->spacing = 16;
    item.tRewardHolder = holder;
    RectTransform* icon = ui::Rect("RewardIcon", parent, kCentre, {0, 0}, {90, 90});
    ui::Image(icon, Color::white(), false)->preserveAspect = true;
    parts::Label("Kind", icon, "", 18, {0.5f, 0}, {0, -12}, {150, 24}, kInk)->fontStyle = engine::FontStyle::Bold;
    // The template is a sibling of the holder, not a child, so the stack does not line it up with
    // the badges. It is itself inactive, so a copy has to be switched on.
    icon->gameObject()->SetActive(false);
    item.gRewardItemTemplate = icon->gameObject();
}

// Leaves the name, difficulty and track fields unset, as BuildWeekRow leaves the reward holder and
// badge template unset. Code handling either kind of row has to allow for that.
game::WeekEventItem* BuildRewardRow(Transform* parent) {
    game::WeekEventItem* item = nullptr;
    RectTransform* row = RowCard("RewardRow", parent, EventScene::kRewardRowHeight, item);
    item->type = 1;
    parts::Label("Title", row, "REWARDS", 24, {0, 0.5f}, {105, 0}, {150, 40}, kSoftInk)->fontStyle =
        engine::FontStyle::Bold;
    RewardIcons(*item, row, {0, 0.5f}, {190, 10});
    item->gFinished = Marker("Finished", row, "TAKEN", {1, 0.5f}, {-70, 0}, {120, 40}, Color(0.2f, 0.7f, 0.35f));
    item->gNext = Marker("Next", row, "^", {0.5f, 1}, {0, 12}, {40, 30}, kLavender);
    return item;
}

engine::ScrollRect* BuildList(RectTransform* body, game::EventController& controller) {
    RectTransform* view = ui::Rect("List", body, kCentre, {0, 0}, {720, 0});
    // Stretched over the whole body, the view takes its size from the two offsets: 250 free at the
    // bottom and 170 at the top. The size given at creation no longer decides it.
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin({0, EventScene::kListBottom});
    view->SetOffsetMax({0, -EventScene::kListTop});
    // Invisible, but it gives the mask a shape to clip the rows to and lets a drag that starts
    // between two rows reach the scroll view.
    ui::Image(view, Color(0, 0, 0, 0), true);
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = ui::Rect("Content", view, kTop, {0, 0}, {kRowWidth, 0});
    // Held by its top edge, the content grows downwards as the stack fits its height to the rows.
    content->SetPivot({0.5f, 1});
    auto* stack = content->gameObject()->AddComponent<VerticalStack>();
    stack->spacing = 12;
    stack->fitHeight = true;
    // Week 0 at the bottom, the later weeks above it: the list opens scrolled to the current week.
    stack->lastOnTop = true;
    scroll->content = content;
    // The controller gets the same object the scroll view moves, so rows added to this holder are
    // both stacked and scrolled.
    controller.tListHolder = content;
    return scroll;
}

// The panel of the rewards just handed out; the event hides its "next" marker when it shows it.
game::WeekEventItem* BuildRewardPanel(Transform* canvas) {
    parts::Panel panel = parts::MakePanel("RewardPanel", canvas, "panel_result", "Rewards!", 130);
    auto* item = panel.root->AddComponent<game::WeekEventItem>();
    parts::Label("Hint", panel.card, "Unlocked in the shop:", 30, kCentre, {0, 150}, {520, 50}, kLavender);
    RewardIcons(*item, panel.card, {0.5f, 0.5f}, {0, 0});
    // Needed although the panel is shown without it: the event reaches for this marker when it
    // opens the panel.
    item->gNext = Marker("Next", panel.card, "v", {0.5f, 0}, {0, 40}, {40, 30}, kLavender);
    panel.root->SetActive(false);
    return item;
}

void BuildEvent() {
    GameObject* canvas = MenuCanvas();
    // The event's catalogue travels on a play state of its own, handed to the one that lasts.
    auto* carrier = GameObject::Create("EventLevelController")->AddComponent<game::LevelController>();
    // The id names both the scene and its catalogue, so this loads "Events/event-summer-jam".
    carrier->eventSongData = engine::Resources::Load<game::SongData>(std::string("Events/") + EventScene::kDemoEventId);

    GameObject* root = GameObject::Create("Event");
    auto* controller = root->AddComponent<game::EventController>();

    RectTransform* body = ui::Stretched("Body", canvas->transform());
    body->SetOffsetMin({0, game::BannerArea::kMargin});
    auto* banner = ui::Rect("BannerArea", canvas->transform(), {0.5f, 0}, {0, 0}, {720, 0});
    banner->SetAnchors({0, 0}, {1, 0});
    banner->SetPivot({0.5f, 0});
    // Only the body is handed over for moving, which is why the title, list, buttons and boosts
    // are its children.
    banner->gameObject()->AddComponent<game::BannerArea>()->listReposition.emplace_back(body);

    controller->txtName = parts::Label("Title", body, "", 52, kTop, {0, -90}, {520, 80});
    controller->txtName->fontStyle = engine::FontStyle::Bold;
    // No click is bound to Quit or Next here; the controller receives both buttons through its
    // fields.
    engine::Button* quit = parts::CaptionButton("Quit", body, "QUIT", {0, 1}, {80, -90}, {130, 70});
    quit->gameObject()->AddComponent<game::ButtonSound>();
    controller->btnQuit = quit;
    controller->scrollbar = BuildList(body, *controller);
    // Centred at 180 and 100 high, the button reaches up to 230, so it stays under the list, which
    // ends at 250.
    engine::Button* next = parts::CaptionButton("Next", body, "NEXT", {0.5f, 0}, {0, 180}, {320, 100}, true);
    next->gameObject()->AddComponent<game::ButtonSound>();
    controller->btnNext = next;
    BuildBoostBar(body, {0.5f, 0}, {0, 66});

    RectTransform* templates = ui::Rect("RowTemplates", canvas->transform(), kTop, {0, 0}, {kRowWidth, 0});
    controller->gWeekItem = BuildWeekRow(templates);
    controller->gRewardItem = BuildRewardRow(templates);
    // Only the holder is switched off. The rows keep their own active state, so a copy placed
    // under the list shows without further steps.
    templates->gameObject()->SetActive(false);
    controller->gRewardReceive = BuildRewardPanel(canvas->transform());
    ui::Stretched("Toasts", canvas->transform())->gameObject()->AddComponent<game::ToastHolder>();
}

}  // namespace

void RegisterEventScene() { engine::SceneManager::RegisterScene(EventScene::kDemoEventId, BuildEvent); }

}  // namespace content
