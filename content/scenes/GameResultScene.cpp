#include "content/scenes/GameResultScene.h"

#include "content/prefabs/AchievementPrefabs.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/PopupPrefabs.h"
#include "core/GameResultSceneController.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/ToastHolder.h"
#include "platform/OverlayUi.h"
#include "presentation/GameOverController.h"

namespace content {
namespace {

using engine::GameObject;
namespace ui = platform::ui;

GameObject* ChildNamed(GameObject* root, const char* name) {
    if (!root) return nullptr;
    for (engine::Transform* child : root->transform()->children())
        if (child->gameObject()->name == name) return child->gameObject();
    return nullptr;
}

void BuildGameResult() {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->tag = "MainCamera";
    camera->backgroundColor = engine::Color(0.09f, 0.06f, 0.18f);

    GameObject* canvas = ui::OverlayCanvas("Canvas", 0);
    ui::Image(ui::Stretched("Backdrop", canvas->transform()), engine::Color(0.12f, 0.08f, 0.24f), false);

    auto* controller = GameObject::Create("GameResultSceneController")->AddComponent<game::GameResultSceneController>();

    if (GameObject* result = PlaceLayer(HudPrefabs::kSongResult, canvas->transform())) {
        result->SetActive(false);
        controller->gGameResult = result;
    }
    if (GameObject* wrap = PlaceLayer(HudPrefabs::kGameOver, canvas->transform())) {
        if (auto* over = wrap->GetComponentInChildren<game::GameOverController>(true)) {
            controller->gGameOver = over->gameObject();
            BindButtons(over->gameObject(), HudPrefabs::kHomeButton, controller, "OnBtnHomeClick");
            // A free boost's badge lets the held replay in.
            BindButtons(over->gameObject(), HudPrefabs::kBadgeButton, controller, "AllowActiveScene");
        }
    }
    if (GameObject* wrap = PlaceLayer(HudPrefabs::kWeekClear, canvas->transform())) {
        GameObject* week = ChildNamed(wrap, "WeekClear");
        controller->gWeekClear = week;
        BindButtons(week, HudPrefabs::kWeekClearButton, controller, "OnBtnClearWeekClick");
    }

    if (GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, canvas->transform());
    // Achievements the outcome collects pop up over the panels.
    PlaceAchievementHandler(BuildAchievementNotifications(canvas->transform()));
    engine::RectTransform* toasts = ui::Stretched("Toasts", canvas->transform());
    toasts->gameObject()->AddComponent<game::ToastHolder>();
}

}  // namespace

void RegisterGameResultScene() {
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_GAME_RESULT, BuildGameResult);
}

}  // namespace content
