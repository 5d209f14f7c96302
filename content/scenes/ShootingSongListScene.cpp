/*
 * Builds the shooting mode's song list from the shared free-play list and hangs two popups on its
 * canvas: a gun chooser, whose models stand in the world, and a weapon shop, whose cells come from
 * a table. Both popups are wired fully and then hidden, and two header buttons open them. Buttons
 * are bound to operations by name, so the strings here must match the names those components
 * offer.
 */
#include "content/scenes/ShootingSongListScene.h"

#include <iterator>
#include <string>

#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "content/scenes/FreePlayScene.h"
#include "core/GameMode.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/FreePlayController.h"
#include "modes/shooting/GunsConfig.h"
#include "modes/shooting/SelectGunController.h"
#include "modes/shooting/ShottingGameSongUI.h"
#include "modes/shooting/WeaponProperty.h"
#include "modes/shooting/WeaponSelect.h"
#include "modes/shooting/WeaponSelectCell.h"
#include "platform/OverlayUi.h"

namespace content {
namespace {

namespace ui = platform::ui;

using engine::GameObject;
using engine::Vector2;

// Anchors are fractions of the parent counted from its lower left corner; the positions used with
// them are offsets from that point, so items at the top right have negative ones.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kHeaderButton{176, 52};
constexpr float kModelY = 0.6f;  // world y of the shown gun model, above the panel's buttons

game::SongUI* ShootingRow(GameObject& row) { return row.AddComponent<game::ShottingGameSongUI>(); }

// Prev, Next and Select share this size and the card's bottom edge; at x -200, 0 and 200 with a
// width of 180 they stand 20 apart.
engine::Button* ChooserButton(const char* name, engine::Transform* parent, const char* caption, Vector2 at,
                              game::SelectGunController* chooser, const char* operation, bool primary = false) {
    engine::Button* button = parts::CaptionButton(name, parent, caption, kBottom, at, {180, 84}, primary);
    parts::OnClick(button, chooser, operation);
    return button;
}

game::SelectGunController* BuildGunChooser(engine::Transform* canvas) {
    parts::Panel panel = parts::MakePanel("SelectGun", canvas, "popup", "GUNS", 90);
    auto* chooser = panel.root->AddComponent<game::SelectGunController>();
    chooser->gunsConfig = game::GunsConfig::Load();
    // The models are world objects, so their container is a root of its own and not a child of the
    // panel.
    GameObject* models = GameObject::Create("GunModels");
    models->transform()->SetPosition({0.0f, kModelY, 0.0f});
    chooser->container = models->transform();
    engine::Transform* card = panel.card;
    chooser->guideText = parts::Label("Guide", card, "", 28, kBottom, {0, 200}, {560, 50}, look::kInk);
    ChooserButton("Prev", card, "<", {-200, 110}, chooser, "PrevGun");
    ChooserButton("Next", card, ">", {200, 110}, chooser, "NextGun");
    chooser->btnSelectGun = ChooserButton("Select", card, "TRY IT", {0, 110}, chooser, "SelectGun", true)->gameObject();
    parts::OnClick(parts::CaptionButton("Close", card, "X", kTopRight, {-50, -50}, {80, 80}), chooser, "Hide");
    panel.root->SetActive(false);
    // Switching off the panel doesn't reach the models, which lie outside it, so the two are
    // hidden separately and have to be shown and hidden together.
    models->SetActive(false);
    return chooser;
}

// --- The weapon shop ----------------------------------------------------------------------------

struct Weapon {
    const char* id;  // the model's object name
    const char* art;  // "UI/guns/<art>"
    int coin;  // 0: unlocked by an advert only
    const char* description;
};

// The order here is the order of the cells from left to right. BuildWeaponShop also picks the
// default weapon by its index, so moving rows changes which one that is.
const Weapon kWeapons[] = {
    {"harbour-pistol", "gun-1", 0, "Light and quick off the mark."},
    {"tide-rifle", "gun-2", 0, "Steady aim down the long lanes."},
    {"storm-cannon", "gun-3", 300, "Slow, loud and hard to miss with."},
};
// Measured from centre to centre, not edge to edge: with cells 170 wide, 10 is left between two of
// them.
constexpr float kCellGap = 180.0f;
constexpr Vector2 kCellSize{170, 220};

engine::Text* Badge(const char* name, engine::Transform* parent, const char* caption, engine::Color ink, float y) {
    engine::Text* badge = parts::Label(name, parent, caption, 26, kCentre, {0, y}, {160, 40}, ink);
    badge->fontStyle = engine::FontStyle::Bold;
    return badge;
}

// Adding half a gap puts the centres at 90, 270 and 450 from the strip's left edge, so the outer
// cells keep the same margin as the inner ones. The whole cell is the button, and the model, frame
// and badges are its children.
void BuildWeaponCell(engine::Transform* parent, game::WeaponSelect* shop, const Weapon& weapon, int index) {
    engine::Button* body = parts::CaptionButton(std::string("Cell-") + weapon.id, parent, "", {0, 0.5f},
                                                {kCellGap * (static_cast<float>(index) + 0.5f), 0}, kCellSize);
    engine::Transform* cell = body->transform();
    auto* component = cell->gameObject()->AddComponent<game::WeaponSelectCell>();
    engine::Image* model = parts::Picture(weapon.id, cell, std::string("guns/") + weapon.art, kCentre, {0, 10}, {90, 130});
    model->preserveAspect = true;
    // The description is carried by the model object, the same one that Init receives, and is
    // filled in before that call.
    auto* property = model->gameObject()->AddComponent<game::WeaponProperty>();
    property->description = weapon.description;
    // Init runs before the price, the frame and the badges are assigned below, so it can't count
    // on them.
    component->Init(shop, model->gameObject());
    component->coin = weapon.coin;
    // The frame round the previewed cell, behind the model.
    engine::RectTransform* inset = ui::Stretched("Select", cell);
    // Ten in from each side makes the frame 150 by 200 inside the 170 by 220 cell. Its image takes
    // no pointer hits, so taps go on to the cell's button.
    inset->SetOffsetMin({10, 10});
    inset->SetOffsetMax({-10, -10});
    engine::Image* frame = ui::Image(inset, engine::Color(1, 0.9f, 0.3f, 0.3f), false);
    // Siblings draw in order, and the frame is created after the model, so without this move it
    // would tint the model.
    frame->transform()->SetAsFirstSibling();
    component->gSelect = frame->gameObject();
    component->gLock = Badge("Lock", cell, "LOCKED", engine::Color(1, 0.45f, 0.4f), -85)->gameObject();
    component->gInUse = Badge("InUse", cell, "IN USE", engine::Color(0.5f, 1, 0.6f), 85)->gameObject();
    parts::OnClick(body, component, "OnClick");
}

// The shop's three action buttons lie on the same spot, so no more than one may be active at a
// time. They start inactive, and it is left to the shop to turn on the one that fits the previewed
// weapon.
engine::Button* ShopButton(const char* name, engine::Transform* parent, const char* caption, game::WeaponSelect* shop,
                           const char* operation) {
    engine::Button* button = parts::CaptionButton(name, parent, caption, kBottom, {0, 70}, {260, 84}, true);
    parts::OnClick(button, shop, operation);
    button->gameObject()->SetActive(false);
    return button;
}

game::WeaponSelect* BuildWeaponShop(engine::Transform* canvas) {
    parts::Panel panel = parts::MakePanel(kWeaponShop, canvas, "popup", "WEAPONS", 90);
    auto* shop = panel.root->AddComponent<game::WeaponSelect>();
    engine::Transform* card = panel.card;
    // The second row, "tide-rifle", is the only weapon in the default list.
    shop->listDefault = {kWeapons[1].id};

    // The window is three cells wide, 540. The strip inside it is as long as the table, so three
    // weapons just fill it, and a fourth would make it 720 and leave 180 to scroll.
    engine::RectTransform* view = ui::Rect("Weapons", card, kCentre, {0, 10}, {kCellGap * 3, kCellSize.y});
    ui::Image(view, engine::Color(0, 0, 0, 0), true);  // drags between the cells scroll too
    // The mask clips the cells to the window and uses the transparent image only as its shape.
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform* cells = ui::Rect("Cells", view, {0, 0.5f}, {0, 0}, {0, 0});
    // These anchors replace the point given to Rect: the strip follows the window's height, so its
    // size delta needs only a width. With the pivot on the left edge, a longer table grows to the
    // right and the first cell stays in place.
    cells->SetAnchors({0, 0}, {0, 1});
    cells->SetPivot({0, 0.5f});
    cells->SetSizeDelta({kCellGap * static_cast<float>(std::size(kWeapons)), 0});
    scroll->content = cells;
    shop->scrollRect = scroll;
    shop->tParentIcon = cells;
    shop->tWeaponShow = view;
    // The cells hang on the strip rather than on the window, so they move with it when it scrolls.
    for (size_t i = 0; i < std::size(kWeapons); ++i) BuildWeaponCell(cells, shop, kWeapons[i], static_cast<int>(i));

    shop->gButtonUse = ShopButton("Use", card, "USE", shop, "OnPreviewUse")->gameObject();
    shop->gButtonUnlockAds = ShopButton("UnlockAds", card, "WATCH AD", shop, "OnPreviewUnlockWithAds")->gameObject();
    shop->gButtonUnlockCoin = ShopButton("UnlockCoin", card, "BUY", shop, "OnUnlockWithCoin")->gameObject();
    parts::OnClick(parts::CaptionButton("Close", card, "X", kTopRight, {-50, -50}, {80, 80}), shop, "Close");
    panel.root->SetActive(false);
    return shop;
}

// The list comes first because the popups and their header buttons are placed on the canvas it
// creates. Each popup is built before its button, which needs the component as its click target.
void BuildShootingSongList() {
    SongListScene scene = BuildSongListScene("SHOOTING", ShootingRow);
    scene.controller->gameMode = game::GameMode::FreePlayShottingGame;
    game::SelectGunController* chooser = BuildGunChooser(scene.canvas->transform());
    // The two stack in the header band, clear of the tab strip under it.
    engine::Button* guns = parts::CaptionButton("Guns", scene.canvas->transform(), "GUNS", kTopRight, {-100, -62},
                                                kHeaderButton, true);
    parts::OnClick(guns, chooser, "Show");
    game::WeaponSelect* shop = BuildWeaponShop(scene.canvas->transform());
    // Sits 58 below the Guns button; at a height of 52 that leaves 6 between the two, so a taller
    // kHeaderButton needs new offsets.
    engine::Button* weapons = parts::CaptionButton(kWeaponsButton, scene.canvas->transform(), "WEAPONS", kTopRight,
                                                   {-100, -120}, kHeaderButton);
    parts::OnClick(weapons, shop, "Open");
}

}  // namespace

void RegisterShootingSongListScene() {
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_LEVEL_SELECT_SHOTTING_GAME,
                                        BuildShootingSongList);
}

}  // namespace content
