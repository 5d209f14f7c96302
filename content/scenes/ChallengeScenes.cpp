/*
 * Builds the challenge scenes in code and registers a builder for each under its scene name. The
 * two match scenes go through one shared builder and differ only in the match component and the
 * layout passed to it. The result scene creates its controllers first, then the panels, and last
 * links the panels to the road map, because each step needs objects made by the one before.
 * Sibling order on the canvas decides what covers what.
 */
#include "content/scenes/ChallengeScenes.h"

#include "content/prefabs/ChallengePrefabs.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "content/prefabs/PopupPrefabs.h"
#include "content/scenes/GameScene.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ToastHolder.h"
#include "modes/noteup/DTUChallengeGameController.h"
#include "platform/OverlayUi.h"
#include "presentation/GameOverController.h"
#include "presentation/GameUI.h"
#include "progression/challenge/ChallengeBrokenGameResult.h"
#include "progression/challenge/ChallengeController.h"
#include "progression/challenge/ChallengeEventHandler.h"
#include "progression/challenge/ChallengeGameController.h"
#include "progression/challenge/ChallengeGameLiveUpdate.h"
#include "progression/challenge/ChallengeGameResult.h"
#include "progression/challenge/ChallengeGameResultController.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
namespace ui = platform::ui;
using namespace look;

void PlaceToasts(engine::Transform* canvas) {
    // The popup is optional: if its prefab does not load, the toast holder is still placed.
    if (GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, canvas);
    ui::Stretched("Toasts", canvas)->gameObject()->AddComponent<game::ToastHolder>();
}

void BuildChallenge() {
    GameObject* canvas = MenuCanvas();
    auto* controller = GameObject::Create("ChallengeController")->AddComponent<game::ChallengeController>();
    // The view is built around the controller it is given, so the controller has to exist first.
    BuildRoadMapView(canvas->transform(), *controller);
    PlaceToasts(canvas->transform());
}

// Passed as a function to the scene builder, which decides when the match component is added and
// to which root.
game::GameController* AddChallengeMatch(GameObject* root) {
    return root->AddComponent<game::ChallengeGameController>();
}

game::GameController* AddNoteUpChallengeMatch(GameObject* root) {
    return root->AddComponent<game::DTUChallengeGameController>();
}

}  // namespace

// A challenge match's scene: its mode's game scene, the run's judge and the goal's live line.
game::GameController* BuildChallengeMatchScene(MatchFactory addMatch, const MatchLayout& layout) {
    game::GameController* match = BuildMatchScene(addMatch, layout);
    // Placed before the HUD check, so a match without a HUD still gets its judge.
    GameObject::Create("ChallengeEventHandler")->AddComponent<game::ChallengeEventHandler>();
    game::GameUI* hud = match->gameUI.get();
    // The live line needs the HUD as its parent; without one the match is returned as it stands.
    if (!hud) return match;
    RectTransform* line = ui::Rect("ChallengeLine", hud->transform(), kTop, {0, -275}, {660, 80});
    ui::Image(line, Color(0, 0, 0, 0.35f), false);
    auto* live = line->gameObject()->AddComponent<game::ChallengeGameLiveUpdate>();
    live->txtChallengeGameInformation = ui::Text(ui::Stretched("Text", line), "", 26);
    // The live line sits under the HUD's panels, which cover it when they open.
    line->SetAsFirstSibling();
    return match;
}

namespace {

// The empty layout keeps MatchLayout's defaults; the note-up scene pairs its own match type with
// NoteUpLayout. The two arguments belong together.
void BuildGameChallenge() { BuildChallengeMatchScene(&AddChallengeMatch, {}); }
void BuildGameChallengeDownToUp() { BuildChallengeMatchScene(&AddNoteUpChallengeMatch, NoteUpLayout()); }

engine::Button* PanelButton(const char* name, RectTransform* card, float x, const char* caption, bool primary,
                            engine::Component* target, const char* op) {
    // Buttons hang from the card's bottom middle. At x of -200, 0 and 200 with a width of 180,
    // neighbours are 20 apart and a full row spans -290 to 290.
    engine::Button* b = parts::CaptionButton(name, card, caption, {0.5f, 0}, {x, 120}, {180, 100}, primary);
    // A null target leaves the button without a handler. `op` is the handler's method name as
    // text, so it must match the target's own spelling.
    if (target) parts::OnClick(b, target, op);
    return b;
}

// HOME goes to the scene's controller, while REPLAY and the advert button go to the panel's own
// component; that is why the builder needs the controller as an argument. The panel's link to the
// road map is set later by the caller.
game::ChallengeBrokenGameResult* BuildBrokenPanel(engine::Transform* canvas, game::GameResultSceneController* scene) {
    parts::Panel panel = parts::MakePanel("ChallengeBroken", canvas, "panel_result", "Challenge broken!", 130);
    auto* broken = panel.root->AddComponent<game::ChallengeBrokenGameResult>();
    broken->txtContent = parts::Label("Content", panel.card, "", 30, {0.5f, 1}, {0, -380}, {560, 360});
    broken->txtContent->alignment = engine::TextAnchor::UpperCenter;
    PanelButton(HudPrefabs::kHomeButton, panel.card, -200, "HOME", false, scene, "OnBtnHomeClick");
    PanelButton(HudPrefabs::kReplayButton, panel.card, 0, "REPLAY", true, broken, "OnClickBtnReplay");
    // Kept as a GameObject rather than a Button, so the panel can show or hide the whole button.
    broken->btnUnlockWithAds =
        PanelButton("UnlockWithAds", panel.card, 200, "SKIP (AD)", false, broken, "OnUnlockByAdsButtonClicked")
            ->gameObject();
    // Hidden last, once the component and its references are in place. The finished panel is
    // instead made inactive before its component is added.
    panel.root->SetActive(false);
    return broken;
}

game::ChallengeGameResult* BuildFinishedPanel(engine::Transform* canvas) {
    parts::Panel panel = parts::MakePanel("ChallengeResult", canvas, "panel_result", "Song clear!", 130);
    // The panel shows itself once its result is in: a copy waits inactive.
    panel.root->SetActive(false);
    auto* result = panel.root->AddComponent<game::ChallengeGameResult>();
    result->txtGameResult = parts::Label("Verdict", panel.card, "", 64, {0.5f, 1}, {0, -230}, {560, 100});
    result->txtGameResult->fontStyle = engine::FontStyle::Bold;
    result->txtResult = parts::Label("Result", panel.card, "", 30, {0.5f, 1}, {0, -470}, {560, 300});
    result->txtResult->alignment = engine::TextAnchor::UpperCenter;
    result->btnHome = PanelButton(HudPrefabs::kHomeButton, panel.card, -200, "HOME", false, result, "OnClickBtnHome")
                          ->gameObject();
    result->btnNext = PanelButton("Next", panel.card, 0, "MAP", true, result, "OnClickBtnRoadMap")->gameObject();
    // REPLAY has the same place and size as MAP. Shown together, REPLAY would cover it, as it is
    // added later, so both objects are handed to the result component to be switched separately.
    result->btnReplay =
        PanelButton(HudPrefabs::kReplayButton, panel.card, 0, "REPLAY", true, result, "OnClickBtnReplay")->gameObject();
    result->btnUnlockAndNext =
        PanelButton("UnlockAndNext", panel.card, 200, "SKIP (AD)", false, result, "OnClickBtnUnlockAndNext")
            ->gameObject();
    return result;
}

// Builds in dependency order: camera and backdrop, the two controllers, the panels, the road map
// view, then the links between them. Toasts come last so that they are drawn over everything else
// on the canvas.
void BuildChallengeGameResult() {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->tag = "MainCamera";
    camera->backgroundColor = Color(0.09f, 0.06f, 0.18f);
    GameObject* canvas = ui::OverlayCanvas("Canvas", 0);
    ui::Image(ui::Stretched("Backdrop", canvas->transform()), kBackdrop, false);

    // The road map view first, so that the result scene's own controller is the scene's controller.
    auto* map = GameObject::Create("ChallengeController")->AddComponent<game::ChallengeController>();
    // Keeps the road map from opening by itself on entry; this scene starts with a result panel
    // instead.
    map->showOnStart = false;
    auto* controller =
        GameObject::Create("ChallengeGameResultController")->AddComponent<game::ChallengeGameResultController>();

    controller->challengeBrokenGameResult = BuildBrokenPanel(canvas->transform(), controller);
    controller->challengeGameResult = BuildFinishedPanel(canvas->transform());
    // The game-over panel is the shared HUD layer, not one built here. If the layer or its
    // controller is absent, the scene is still built and gGameOver stays unset.
    if (GameObject* wrap = PlaceLayer(HudPrefabs::kGameOver, canvas->transform())) {
        // Passing true includes inactive children, so the controller is found even while its panel
        // is hidden.
        if (auto* over = wrap->GetComponentInChildren<game::GameOverController>(true)) {
            controller->gGameOver = over->gameObject();
            // The shared panel's buttons are found by name and routed to this scene's controller.
            BindButtons(over->gameObject(), HudPrefabs::kHomeButton, controller, "OnBtnHomeClick");
            BindButtons(over->gameObject(), HudPrefabs::kBadgeButton, controller, "AllowActiveScene");
        }
    }
    // Added after the result panels, so the map covers them once it is shown. The call must come
    // before the next line, which uses the view it builds for `map`.
    BuildRoadMapView(canvas->transform(), *map);
    map->view->SetActive(false);
    // Both panels get the same map controller, so a goal passed from either one opens the same
    // view.
    controller->challengeBrokenGameResult->challengeController = map;
    controller->challengeGameResult->challengeController = map;
    PlaceToasts(canvas->transform());
}

}  // namespace

void RegisterChallengeScenes() {
    // Prefabs are registered ahead of the scenes whose builders use them. The builders are only
    // handed over here, not run.
    RegisterChallengePrefabs();
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_CHALLENGE, BuildChallenge);
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_GAME_CHALLENGE, BuildGameChallenge);
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_GAME_CHALLENGE_NOTE_UP,
                                        BuildGameChallengeDownToUp);
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_CHALLENGE_GAME_RESULT, BuildChallengeGameResult);
}

}  // namespace content
