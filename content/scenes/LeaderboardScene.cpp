/*
 * Builds the leaderboard screen and hands its pieces to one LeaderboardController: the tint, the
 * container for the rows, a hidden row as template, the load warning and the name popup. No scores
 * are read here; the code only creates and connects objects. BuildLeaderboard makes the popup
 * before the name button, which needs a pointer to it, and afterwards sets by sibling order which
 * layer covers which.
 */
#include "content/scenes/LeaderboardScene.h"

#include "content/components/LayoutHelpers.h"
#include "content/prefabs/CloudForms.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuPopups.h"
#include "menus/ToastHolder.h"
#include "platform/OverlayUi.h"
#include "progression/LeaderboardController.h"
#include "services/support/PlayerNamePopup.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

// Sets the template's size and the list's width. With a spacing of 8 a row takes up 80 units, so
// nine rows need 712 of the list's 780, while a tenth would end at 792, past the mask's edge.
constexpr Vector2 kRowSize{640, 72};

// One row: place, name and score on a tinted band; a hidden template outside the list.
game::LeaderboardItemController* RowTemplate(Transform* canvas) {
    RectTransform* row = ui::Rect("PlayerRow", canvas, kTop, {0, 0}, kRowSize);
    auto* item = row->gameObject()->AddComponent<game::LeaderboardItemController>();
    item->background = ui::Image(row, Color::white(), false);
    item->txtOrder = ui::Text(ui::Rect("Order", row, kLeft, {50, 0}, {80, 60}), "", 30, kInk);
    item->txtPlayerName = ui::Text(ui::Rect("Name", row, kLeft, {300, 0}, {340, 60}), "", 28, kInk,
                                   engine::TextAnchor::MiddleLeft);
    item->textPlayerScore = ui::Text(ui::Rect("Score", row, kRight, {-95, 0}, {170, 60}), "", 28, kInk,
                                     engine::TextAnchor::MiddleRight);
    row->gameObject()->SetActive(false);
    return item;
}

// The list the rows stack in, under a mask.
Transform* RowList(Transform* canvas) {
    // The middle is 720 down and the height 780, so the view runs from 330 to 1110 below the
    // canvas top.
    RectTransform* view = ui::Rect("Board", canvas, kTop, {0, -720}, {660, 780});  // between the title and the advert banner
    ui::Image(view, Color(0, 0, 0, 0), false);
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    RectTransform* rows = ui::Rect("Rows", view, kTop, {0, 0}, {kRowSize.x, 780});
    rows->SetPivot({0.5f, 1});
    rows->SetAnchoredPosition({0, 0});
    rows->gameObject()->AddComponent<VerticalStack>()->spacing = 8;
    return rows;
}

// The player's name, which opens the popup.
void NameButton(Transform* canvas, game::PlayerNamePopup* popup) {
    engine::Button* button = parts::CaptionButton("PlayerName", canvas, "", kTop, {190, -110}, {300, 80});
    auto* name = button->gameObject()->AddComponent<game::PlayerNameButtonController>();
    name->playerNamePopup = popup;
    // The button's own caption doubles as the text for the name, so it must stay a child of the
    // button.
    name->playerName = button->GetComponentInChildren<engine::Text>();
    // Operations are named by string, which the compiler can't check, so this spelling has to
    // match the target's exactly.
    parts::OnClick(button, name, "OnPlayerNameEdittingButtonClicked");
}

void BuildLeaderboard() {
    GameObject* canvas = MenuCanvas();
    Transform* c = canvas->transform();
    auto* controller = GameObject::Create("Leaderboard")->AddComponent<game::LeaderboardController>();
    controller->background = ui::Image(ui::Stretched("Tint", c), Color::white(), false);  // the mode's wash
    engine::Text* title = parts::Label("Title", c, "LEADERBOARD", 56, kTop, {0, -200}, {640, 80});
    title->fontStyle = engine::FontStyle::Bold;
    parts::OnClick(parts::CaptionButton("Back", c, "BACK", kTop, {-250, -110}, {180, 80}), controller,
                   "OnBackButtonClicked");
    controller->leaderboardContainer = RowList(c);
    controller->leaderboardPlayerTemplate = RowTemplate(c);
    controller->somethingWentWrong = forms::WarningPanel(c, "LoadWarning");
    controller->playerNamePopup = forms::NamePopup(c);
    NameButton(c, controller->playerNamePopup.get());
    controller->somethingWentWrong->transform()->SetAsLastSibling();  // over the name button
    // Each call moves its object to the end, and the last one moved is on top: popup over warning,
    // warning over name button. The toast layer is created after both and so lies over them.
    controller->playerNamePopup->transform()->SetAsLastSibling();
    ui::Stretched("Toasts", c)->gameObject()->AddComponent<game::ToastHolder>();
}

}  // namespace

void RegisterLeaderboardScene() {
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_LEADERBOARD, BuildLeaderboard);
}

}  // namespace content
