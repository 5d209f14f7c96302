/*
 * Builds the challenge road map out of code: prefab builders that fill an empty root object, and a
 * function that places the whole view on a canvas. RegisterChallengePrefabs files the builders
 * under their names; BuildItem and BuildRoadMapView load them by those names, so registration
 * belongs before both. The builders store the parts they make in fields of the game components,
 * which is how those components reach their widgets. Buttons are tied to their targets by handler
 * names given as strings, so these must change together with the handlers.
 */
#include "content/prefabs/ChallengePrefabs.h"

#include <string>

#include "content/components/ChallengeMapLayout.h"
#include "content/components/LayoutHelpers.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/TabHeader.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/ButtonSounds.h"
#include "progression/challenge/ChallengeAchievementDetail.h"
#include "progression/challenge/ChallengeAchievementItemController.h"
#include "progression/challenge/ChallengeController.h"
#include "progression/challenge/ChallengeItemController.h"
#include "progression/challenge/ChallengeRoadMap.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

using Layout = ChallengeMapLayout;

// Goes through the owning object, so a component such as a Button can serve as the parent of
// further widgets.
RectTransform* RectOf(engine::Component* c) { return c->gameObject()->transformAs<RectTransform>(); }

const Color kConnector(1.0f, 0.8f, 0.2f);
const Color kPassed(0.27f, 0.87f, 0.38f);

// Anchor and pivot are both at the top centre, so `at` places the middle of the top edge and the
// rect grows downwards from there. A height change therefore leaves the top where it was.
RectTransform* TopRect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    RectTransform* rect = ui::Rect(name, parent, kTop, at, size);
    rect->SetPivot(kTop);
    return rect;
}

// A small coloured badge with a word on it.
GameObject* Badge(const std::string& name, engine::Transform* parent, const std::string& word, Color tint) {
    RectTransform* rect = ui::Rect(name, parent, {1, 0.5f}, {-34, 0}, {60, 30});
    ui::Image(rect, tint, false);
    ui::Text(ui::Stretched("Word", rect), word, 16, kInk)->fontStyle = engine::FontStyle::Bold;
    return rect->gameObject();
}

// The root is itself the button: its translucent background takes the touch for the whole row, and
// the click goes to the controller on the same object.
void BuildGoal(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({300, Layout::kGoalRowHeight});
    ui::Image(rect, Color(1, 1, 1, 0.55f), true);
    root.name = ChallengePrefabs::kGoalButton;
    auto* button = root.AddComponent<engine::Button>();
    root.AddComponent<game::ButtonSound>();
    auto* goal = root.AddComponent<game::ChallengeAchievementItemController>();
    parts::OnClick(button, goal, "OnClick");
    goal->icon = ui::Image(ui::Rect("Icon", rect, {0, 0.5f}, {30, 0}, {48, 48}), Color::white(), false);
    RectTransform* title = ui::Rect("Title", rect, {0, 0.5f}, {0, 0}, {0, 0});
    // With the anchors stretched over the row, the offsets act as insets, so they are set after
    // the anchors. The icon is 48 wide and centred at 30, which ends it at 54; the left inset of
    // 58 keeps the title 4 clear of it.
    title->SetAnchors({0, 0}, {1, 1});
    title->SetOffsetMin({58, 4});
    title->SetOffsetMax({-8, -4});
    goal->txtTitle = ui::Text(title, "", 20, kInk, engine::TextAnchor::MiddleLeft);
    goal->collectedIcon = Badge("Collected", rect, "DONE", kPassed);
    goal->byPassIcon = Badge("ByPass", rect, "AD", kGold);
    // Both badges occupy the same place at the right edge, so at most one should be showing at a
    // time. They start hidden.
    goal->collectedIcon->SetActive(false);
    goal->byPassIcon->SetActive(false);
}

// Stacks a node from the top down: fork line and stem, card, then the connector to the next level.
// The root is 340 wide and the card 300, so the fork line reaches 20 past the card on either side.
void BuildItem(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({340, 200});
    auto* item = root.AddComponent<game::ChallengeItemController>();

    // The fork's line runs along the item's top, from its centre towards each neighbour.
    RectTransform* left = ui::Rect("Left", rect, kTop, {0, 0}, {0, 6});
    // Anchored from the left edge to the middle with no extra width, the line is half the item
    // wide, 170 of 340, and follows the item if its width changes. The right line mirrors it.
    left->SetAnchors({0, 1}, {0.5f, 1});
    left->SetPivot(kTop);
    left->SetSizeDelta({0, 6});
    RectTransform* right = ui::Rect("Right", rect, kTop, {0, 0}, {0, 6});
    right->SetAnchors({0.5f, 1}, {1, 1});
    right->SetPivot(kTop);
    right->SetSizeDelta({0, 6});
    item->left = ui::Image(left, kConnector, false);
    item->right = ui::Image(right, kConnector, false);
    ui::Image(TopRect("Stem", rect, {0, 0}, {6, Layout::kConnectorBand}), kConnector, false);

    // Starts where the stem ends, since the stem is exactly kConnectorBand high.
    RectTransform* card = TopRect("Card", rect, {0, -Layout::kConnectorBand}, {300, 150});
    SlicedImage(card, "button", kLavender, true);
    RectTransform* goals = ui::Stretched("Goals", card);
    goals->SetOffsetMin({8, 8});
    goals->SetOffsetMax({-8, -6});
    // The header is a child of the same container that the controller receives for its goals, so
    // code that walks or clears the container's children meets the header as well.
    goals->gameObject()->AddComponent<VerticalStack>()->spacing = Layout::kGoalSpacing;
    engine::Text* header = ui::Text(TopRect("Header", goals, {0, 0}, {200, Layout::kCardHeader - 14}), "GOALS", 18,
                                    kSoftInk);
    header->fontStyle = engine::FontStyle::Bold;
    item->challengeAchievementContainer = goals;
    item->challengeAchievementTemplate = engine::Resources::LoadPrefab(ChallengePrefabs::kGoal);

    // Made after the goals because later siblings are drawn on top and get touches first; placed
    // earlier, it would leave the goal rows open to presses.
    RectTransform* lock = ui::Stretched("Lock", card);
    ui::Image(lock, kDim, true);  // a locked node's goals cannot be opened
    // Over the card's header, so the goals stay readable under the dim.
    ui::Text(TopRect("Mark", lock, {0, -4}, {200, Layout::kCardHeader - 8}), "LOCKED", 24, kGold)->fontStyle =
        engine::FontStyle::Bold;
    item->lockObject = lock->gameObject();

    // Anchored to the item's bottom edge but with its pivot at the top, so it hangs outside the
    // root's rect and fills the gap to the next level. The lock, the fork lines and this connector
    // are left showing here.
    RectTransform* bottom = ui::Rect("Bottom", rect, kBottom, {0, 0}, {6, Layout::kLevelGap});
    bottom->SetPivot(kTop);
    ui::Image(bottom, kConnector, false);
    item->bottom = bottom->gameObject();
}

// A bare holder without an image; ChallengeForkRow on it deals with the branches placed inside.
void BuildFork(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({600, 10});
    root.AddComponent<ChallengeForkRow>();
}

// The name is what the object is found by, while `caption` is what the player reads. With a null
// `target` the button is still drawn and sounds, but gets no handler and `op` goes unused.
engine::Button* Caption(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                        const std::string& caption, Color tint, engine::Component* target, const char* op) {
    RectTransform* rect = ui::Rect(name, parent, anchor, at, size);
    SlicedImage(rect, "button", tint, true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    ui::Text(ui::Stretched("Caption", rect), caption, 26, kInk)->fontStyle = engine::FontStyle::Bold;
    rect->gameObject()->AddComponent<game::ButtonSound>();
    if (target) parts::OnClick(button, target, op);
    return button;
}

// Gives the button two handlers: `select` on the detail panel, wired inside Caption, and
// setActive(true) on the tab header itself. The caption doubles as the object's name, so rewording
// a tab renames its object too.
game::TabHeader* ModeTab(engine::Transform* row, float x, const char* caption, game::ChallengeAchievementDetail* detail,
                         const char* select) {
    engine::Button* button = Caption(caption, row, kCentre, {x, 0}, {140, 70}, caption, kLavender, detail, select);
    auto* tab = button->gameObject()->AddComponent<game::TabHeader>();
    parts::OnClick(button, tab, "setActive", true);
    RectTransform* on = ui::Rect("On", RectOf(button), kBottom, {0, 6}, {110, 6});
    ui::Image(on, kFocus, false);
    tab->listObjActive.emplace_back(on->gameObject());
    // Finds the text that Caption created; the "On" bar carries just an image, so there is no
    // other text to pick up.
    tab->text = button->GetComponentInChildren<engine::Text>();
    return tab;
}

// The root is a dimmed sheet over the whole parent that takes touches, so the map behind cannot be
// pressed while the panel is open. The card and its controls lie on top of it.
game::ChallengeAchievementDetail* BuildDetail(engine::Transform* canvas) {
    RectTransform* root = ui::Stretched("ChallengeDetail", canvas);
    ui::Image(root, kDim, true);
    auto* detail = root->gameObject()->AddComponent<game::ChallengeAchievementDetail>();
    RectTransform* card = ui::Rect("Card", root, kCentre, {0, 0}, {640, 860});
    SlicedImage(card, "button", kLavender, true);
    parts::OnClick(parts::PictureButton("Close", card, "button_close", {1, 1}, {-50, -50}, {80, 80}), detail, "Hide");
    detail->imgIcon = ui::Image(ui::Rect("Icon", card, kTop, {0, -110}, {140, 140}), Color::white(), false);
    detail->txtTitle = parts::Label("Title", card, "", 34, kTop, {0, -230}, {580, 60}, kInk);
    detail->txtTitle->fontStyle = engine::FontStyle::Bold;
    detail->txtDescription = parts::Label("Description", card, "", 28, kTop, {0, -380}, {560, 220}, kInk);
    detail->txtDescription->alignment = engine::TextAnchor::UpperCenter;

    // The tab headers are children of the object that holds the TabController. Their centres are
    // 150 apart and each is 140 wide, leaving gaps of 10; the outer edges at -295 and 295 fit the
    // row's 600.
    RectTransform* tabs = ui::Rect("Modes", card, kTop, {0, -560}, {600, 80});
    tabs->gameObject()->AddComponent<game::TabController>();
    detail->noteDownButton = ModeTab(tabs, -225, "NOTES", detail, "SelectNoteDownMode");
    detail->noteUpButton = ModeTab(tabs, -75, "NOTE UP", detail, "SelectNoteUpMode");
    detail->pebblonButton = ModeTab(tabs, 75, "BALL HOP", detail, "SelectPebblonMode");
    detail->shootingGameButton = ModeTab(tabs, 225, "SHOOTING", detail, "SelectShootingGameMode");

    engine::Button* play = Caption(ChallengePrefabs::kPlayButton, card, kBottom, {0, 110}, {300, 110}, "PLAY",
                                   Color(0.5f, 0.95f, 0.55f), detail, "OnPlayButtonClicked");
    detail->adsIcon = parts::Picture("Advert", RectOf(play), "icon_advert", {0, 0.5f}, {44, 0}, {64, 64})->gameObject();
    // The panel starts closed, with its parts already built and wired.
    root->gameObject()->SetActive(false);
    return detail;
}

}  // namespace

// Building an item loads the goal prefab by name, so the goal has to be known by the time the
// first item is built.
void RegisterChallengePrefabs() {
    engine::Resources::RegisterPrefab(ChallengePrefabs::kGoal, BuildGoal);
    engine::Resources::RegisterPrefab(ChallengePrefabs::kItem, BuildItem);
    engine::Resources::RegisterPrefab(ChallengePrefabs::kFork, BuildFork);
}

// Besides placing the widgets, this fills the controller's fields. The back button keeps the
// controller as its target, so the controller must live as long as the view does.
void BuildRoadMapView(engine::Transform* canvas, game::ChallengeController& controller) {
    RectTransform* view = ui::Stretched("RoadMap", canvas);
    ui::Image(view, kBackdrop, true);
    controller.view = view->gameObject();
    parts::Label("Title", view, "CHALLENGE", 56, kTop, {0, -90}, {480, 80})->fontStyle = engine::FontStyle::Bold;
    Caption(ChallengePrefabs::kBackButton, view, kTop, {-270, -90}, {140, 80}, "BACK", kLavender, &controller, "Hide");

    RectTransform* scrollView = ui::Rect("Map", view, kCentre, {0, 0}, {0, 0});
    // Stretched over the view, less 30 at the bottom and 160 at the top. The title and back button
    // are 80 high and centred 90 below the top, so they end at 130 and the map starts 30 beneath
    // them.
    scrollView->SetAnchors({0, 0}, {1, 1});
    scrollView->SetOffsetMin({0, 30});
    scrollView->SetOffsetMax({0, -160});
    ui::Image(scrollView, Color(0, 0, 0, 0), true);  // drags between the cards scroll too
    // Clips the map to this rect. The mask takes its shape from the transparent image, which
    // therefore has to stay although it is not drawn.
    scrollView->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = scrollView->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // The map stops at its ends and cannot be pulled past them.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    RectTransform* content = TopRect("Content", scrollView, {0, 0}, {0, 0});
    // As wide as the scroll view and pinned to its top, with a height of 0 to begin with. Because
    // the pivot is at the top, added height extends downwards and the first level stays in place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot(kTop);
    content->SetSizeDelta({0, 0});
    content->gameObject()->AddComponent<ChallengeMapLayout>();
    scroll->content = content;

    controller.scrollContainer = scroll;
    controller.rootContainer = content;
    controller.singleChallengeTemplate = engine::Resources::LoadPrefab(ChallengePrefabs::kItem);
    controller.forkChallengeTemplate = engine::Resources::LoadPrefab(ChallengePrefabs::kFork);
    // Built last and under the view, so it covers the map and title bar, and hiding the view hides
    // the panel along with it.
    controller.challengeAchievementDetail = BuildDetail(view);
    controller.challengeRoadMap =
        engine::Resources::Load<game::ChallengeRoadMap>(game::ChallengeController::kRoadMapResource);
}

}  // namespace content
