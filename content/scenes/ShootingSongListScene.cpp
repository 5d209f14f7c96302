#include "content/scenes/ShootingSongListScene.h"

#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "content/scenes/FreePlayScene.h"
#include "core/GameMode.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "menus/FreePlayController.h"
#include "modes/shooting/GunsConfig.h"
#include "modes/shooting/SelectGunController.h"
#include "modes/shooting/ShottingGameSongUI.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr float kModelY = 0.6f;  // world y of the shown gun model, above the panel's buttons

game::SongUI* ShootingRow(GameObject& row) { return row.AddComponent<game::ShottingGameSongUI>(); }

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
    models->SetActive(false);
    return chooser;
}

void BuildShootingSongList() {
    SongListScene scene = BuildSongListScene("SHOOTING", ShootingRow);
    scene.controller->gameMode = game::GameMode::FreePlayShottingGame;
    game::SelectGunController* chooser = BuildGunChooser(scene.canvas->transform());
    engine::Button* guns = parts::CaptionButton("Guns", scene.canvas->transform(), "GUNS", kTopRight, {-100, -90},
                                                {150, 70}, true);
    parts::OnClick(guns, chooser, "Show");
}

}  // namespace

void RegisterShootingSongListScene() {
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_LEVEL_SELECT_SHOTTING_GAME,
                                        BuildShootingSongList);
}

}  // namespace content
