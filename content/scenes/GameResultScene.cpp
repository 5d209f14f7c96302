/*
 * Builds two result scenes in code and registers each under its scene name. Each builder makes a
 * camera, a canvas with a backdrop and a controller, then hangs the result panels on the canvas
 * and stores them in fields of the controller or of its panel component. The panels this code
 * switches off stay hidden until something holding those references turns them on. Button clicks
 * reach their handlers through method names given as strings, so renaming a handler means changing
 * its string here too.
 */
#include "content/scenes/GameResultScene.h"

#include "content/prefabs/AchievementPrefabs.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/PanelParts.h"
#include "content/prefabs/PopupPrefabs.h"
#include "core/GameResultSceneController.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "menus/ToastHolder.h"
#include "modes/duel/TwoJondalGameResult.h"
#include "platform/OverlayUi.h"
#include "presentation/GameOverController.h"

namespace content {
namespace {

using engine::GameObject;
namespace ui = platform::ui;

// Looks at direct children only, not deeper, and answers the first one with that name. A null root
// or no match gives null.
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
    // The backdrop goes on the canvas first, so what is added later lies over it.
    ui::Image(ui::Stretched("Backdrop", canvas->transform()), engine::Color(0.12f, 0.08f, 0.24f), false);

    auto* controller = GameObject::Create("GameResultSceneController")->AddComponent<game::GameResultSceneController>();

    // If the layer cannot be placed, the block is skipped and the controller's field is left as it
    // was.
    if (GameObject* result = PlaceLayer(HudPrefabs::kSongResult, canvas->transform())) {
        result->SetActive(false);
        controller->gGameResult = result;
    }
    if (GameObject* wrap = PlaceLayer(HudPrefabs::kGameOver, canvas->transform())) {
        // The panel sits somewhere inside the placed layer and may be inactive, hence the search
        // with true. The controller gets the panel's own object, not the layer around it.
        if (auto* over = wrap->GetComponentInChildren<game::GameOverController>(true)) {
            controller->gGameOver = over->gameObject();
            BindButtons(over->gameObject(), HudPrefabs::kHomeButton, controller, "OnBtnHomeClick");
            // A free boost's badge lets the held replay in.
            BindButtons(over->gameObject(), HudPrefabs::kBadgeButton, controller, "AllowActiveScene");
        }
    }
    if (GameObject* wrap = PlaceLayer(HudPrefabs::kWeekClear, canvas->transform())) {
        // Here the controller gets the child called "WeekClear" rather than the layer, so that
        // name has to match the one in the prefab.
        GameObject* week = ChildNamed(wrap, "WeekClear");
        controller->gWeekClear = week;
        BindButtons(week, HudPrefabs::kWeekClearButton, controller, "OnBtnClearWeekClick");
    }

    if (GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, canvas->transform());
    // Achievements the outcome collects pop up over the panels.
    PlaceAchievementHandler(BuildAchievementNotifications(canvas->transform()));
    // Added last, so toasts come after the panels and the popup in the canvas order.
    engine::RectTransform* toasts = ui::Stretched("Toasts", canvas->transform());
    toasts->gameObject()->AddComponent<game::ToastHolder>();
}

// One player's line of the two-player result: icon, tag and the figures, hidden until revealed.
// The upper player's line is turned to face them.
GameObject* PlayerLine(const char* name, engine::Transform* parent, float y, bool turned, engine::Image*& icon,
                       engine::Text*& tag, engine::Text*& information) {
    engine::RectTransform* line = ui::Rect(name, parent, {0.5f, 0.5f}, {0, y}, {560, 200});
    // The turn applies to the whole line, so the children keep one set of local positions for both
    // players: the icon at x -190 shows left of centre for the first player and right of centre
    // for the second.
    if (turned) line->SetLocalEulerAngles({0, 0, 180});
    icon = ui::Image(ui::Rect("Icon", line, {0.5f, 0.5f}, {-190, 0}, {150, 150}), engine::Color::white(), false);
    icon->preserveAspect = true;
    tag = parts::Label("Tag", line, "", 40, {0.5f, 0.5f}, {-190, -92}, {150, 44});
    tag->fontStyle = engine::FontStyle::Bold;
    information = parts::Label("Information", line, "", 30, {0.5f, 0.5f}, {90, 0}, {360, 170});
    information->alignment = engine::TextAnchor::MiddleLeft;
    // Hiding the line's object hides its icon, tag and figures with it, so one switch reveals them
    // all.
    line->gameObject()->SetActive(false);
    return line->gameObject();
}

// The verdict in the middle, the second player's line above it (turned), the first player's
// below, and the buttons at the bottom.
void BuildTwoJondalResult() {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->tag = "MainCamera";
    camera->backgroundColor = engine::Color(0.09f, 0.06f, 0.18f);
    GameObject* canvas = ui::OverlayCanvas("Canvas", 0);
    ui::Image(ui::Stretched("Backdrop", canvas->transform()), engine::Color(0.12f, 0.08f, 0.24f), false);

    auto* controller =
        GameObject::Create("GameResultSceneController")->AddComponent<game::TwoJondalGameResultController>();
    engine::RectTransform* root = ui::Stretched("TwoJondalResult", canvas->transform());
    auto* panel = root->gameObject()->AddComponent<game::TwoJondalGameResult>();
    controller->twoJondalGameResult = panel;
    panel->gameResult = parts::Label("Verdict", root, "", 64, {0.5f, 0.5f}, {0, 0}, {640, 90});
    panel->gameResult->fontStyle = engine::FontStyle::Bold;
    panel->gameResult->gameObject()->SetActive(false);
    // PlayerLine hands its parts back through these three references. They are reused for both
    // players, so the first player's must be copied to the panel before the second call overwrites
    // them.
    engine::Image* icon = nullptr;
    engine::Text* tag = nullptr;
    engine::Text* information = nullptr;
    panel->firstPlayerContainer = PlayerLine("FirstPlayer", root, -230, false, icon, tag, information);
    panel->firstPlayerIcon = icon;
    panel->txtFirstPlayerTag = tag;
    panel->firstPlayerGameInformation = information;
    // At y 230 and 200 high, this line covers about 130 to 330, and the first player's covers -330
    // to -130. The verdict, 90 high at 0, fits between them.
    panel->secondPlayerContainer = PlayerLine("SecondPlayer", root, 230, true, icon, tag, information);
    panel->secondPlayerIcon = icon;
    panel->txtSecondPlayerTag = tag;
    panel->secondPlayerGameInformation = information;

    engine::RectTransform* buttons = ui::Rect("Buttons", root, {0.5f, 0}, {0, 130}, {640, 120});
    panel->buttonContainer = buttons->gameObject();
    engine::Button* replay = parts::CaptionButton("Replay", buttons, "REPLAY", {0.5f, 0.5f}, {-160, 0}, {260, 96}, true);
    parts::OnClick(replay, panel, "OnClickBtnReplay");
    panel->btnReplay = replay->gameObject();
    // Shares its centre, x -160, with Replay and is 40 wider, so the two overlap when both are
    // active. The panel holds each one separately and can switch them independently.
    engine::Button* unlock = parts::CaptionButton("UnlockReplay", buttons, "UNLOCK + REPLAY", {0.5f, 0.5f}, {-160, 0},
                                                  {300, 96}, true);
    parts::OnClick(unlock, panel, "OnClickBtnUnlockAndReplay");
    panel->btnUnlockAndReplay = unlock->gameObject();
    engine::Button* home = parts::CaptionButton(HudPrefabs::kHomeButton, buttons, "SONGS", {0.5f, 0.5f}, {170, 0},
                                                {220, 96});
    // Home calls the scene controller, while both replay buttons call the panel.
    parts::OnClick(home, controller, "OnBtnHomeClick");
    buttons->gameObject()->SetActive(false);
    // The root has its own switch on top of those of the verdict, the two player lines and the
    // buttons. Activating the root alone reveals none of them; each must be activated as well.
    root->gameObject()->SetActive(false);

    if (GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, canvas->transform());
    ui::Stretched("Toasts", canvas->transform())->gameObject()->AddComponent<game::ToastHolder>();
}

}  // namespace

// Only hands over the two builder functions; no scene object is made here. It has to run before
// either scene is opened by name.
void RegisterGameResultScene() {
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_GAME_RESULT, BuildGameResult);
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_TWO_JONDAL_GAME_RESULT, BuildTwoJondalResult);
}

}  // namespace content
