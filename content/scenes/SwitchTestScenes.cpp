/*
 * Makes a pair of near-identical scenes that lead to each other, for trying out scene changes,
 * adverts, toasts and the common popup by hand. One builder lays out both from a title, a target
 * and a sky colour. Its buttons name operations of SwitchTestController, which passes them on to
 * the scene loader, the toast manager or the popup. Each service is looked up at the moment of
 * use, and a missing toast manager, popup or loading screen is passed over quietly.
 */
#include "content/scenes/SwitchTestScenes.h"

#include <algorithm>
#include <string>

#include "content/prefabs/PopupPrefabs.h"
#include "core/GameConfig.h"
#include "core/GameVersionInfo.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CommonPopup.h"
#include "menus/SceneLoading.h"
#include "menus/ToastHolder.h"
#include "menus/ToastManager.h"
#include "platform/OverlayUi.h"
#include "services/AdsManager.h"

namespace content {
namespace {

using engine::Color;
namespace ui = platform::ui;

// The screens' controller: a scene controller that ends the loading screen once its scene is up
// (as every screen does) and offers the screens' buttons.
class SwitchTestController : public engine::ComponentOf<SwitchTestController, game::SceneController> {
public:
    // Declares the Operations() override defined below the class, through which buttons find the
    // methods by name.
    ENGINE_OPERATIONS;
    // Name of the scene GoToOther loads. The builder sets it after AddComponent, so it should not
    // be relied on in Awake.
    std::string otherScene;

    // The settings belong to the whole game and are not put back, so they stay changed after this
    // scene closes. Taking the smaller value only ever shortens the interval: 60 becomes 5, while
    // 3 stays 3. They are set before the base Awake so that it already sees the new values.
    void Awake() override {
        // So that a person sees the interstitial within seconds of starting rather than after the
        // menu gate's minute and a second launch.
        game::GameConfig::menuInterstitialInterval = std::min(game::GameConfig::menuInterstitialInterval, 5);
        game::GameConfig::minSessionsForInterstitial = 0;
        Super::Awake();
    }

    void Start() override {
        Super::Start();
        // The loading screen may not exist, as when this is the first scene opened, hence the
        // check.
        if (game::SceneLoading* loading = game::SceneLoading::instance.get()) loading->EndLoading();
    }

    void GoToOther() { LoadScene(otherScene); }

    void ShowToast() {
        if (game::ToastManager* toasts = game::ToastManager::Instance())
            toasts->showToast("Hello from " + engine::SceneManager::GetActiveScene().name, 0, nullptr);
    }

    void ShowPopup() {
        game::CommonPopup* popup = game::CommonPopup::ins.get();
        if (!popup) return;
        // The popup keeps these callbacks and may hold them longer than this controller lives, so
        // they take a Ref and test it before use.
        engine::Ref<SwitchTestController> self(this);
        popup->Show(
            "Switch test", "A popup with three buttons. A tap outside closes it.", "Show a toast",
            [self] {
                // Does not call Hide itself, unlike the other two buttons; the toast holder is
                // placed above the popup so the message can be seen over it.
                if (self) self->ShowToast();
            },
            "Go to the other scene",
            [self] {
                // Hides the popup before the scene change starts. It is fetched again here instead
                // of being captured, so a popup destroyed in the meantime is not touched.
                if (game::CommonPopup* p = game::CommonPopup::ins.get()) p->Hide();
                if (self) self->GoToOther();
            },
            "Close",
            [] {
                if (game::CommonPopup* p = game::CommonPopup::ins.get()) p->Hide();
            },
            true);
    }
};

const engine::OperationTable* SwitchTestController::Operations() const {
    // Built once and chained to the base class's table, so the scene controller's own operations
    // can still be called by name. A new button action needs an entry here as well as its method.
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("GoToOther", &SwitchTestController::GoToOther),
                                               engine::Op("ShowToast", &SwitchTestController::ShowToast),
                                               engine::Op("ShowPopup", &SwitchTestController::ShowPopup)});
    return &table;
}

// The operation string must match a name in the table above. The click is stored as controller
// plus name, not as a function.
void AddButton(engine::Transform* parent, SwitchTestController* controller, const std::string& name,
               const std::string& caption, float y, Color color, const char* operation) {
    engine::Button* button = ui::Button(name, parent, {0.5f, 0.5f}, {0, y}, {440, 100}, color, caption, 36);
    button->onClick.AddPersistent(controller, operation);
}

// Scenes are told apart only by the arguments; other is the registered name to load, while
// otherTitle is just the wording on the button.
void BuildSwitchScene(const std::string& title, const std::string& other, const std::string& otherTitle, Color sky) {
    auto* cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->tag = "MainCamera";
    cameraGo->transform()->SetPosition({0, 0, -10});
    cameraGo->AddComponent<engine::Camera>()->backgroundColor = sky;

    // The advert manager belongs to the first scene; a copy that another scene brings removes itself.
    engine::GameObject::Create("AdsManager")->AddComponent<game::AdsManager>();

    auto* controller = engine::GameObject::Create("SceneController")->AddComponent<SwitchTestController>();
    controller->otherScene = other;
    controller->delayLoadingTime = 0.5f;

    engine::GameObject* canvas = ui::OverlayCanvas("Canvas", 0);
    engine::Transform* root = canvas->transform();
    ui::Text(ui::Rect("Title", root, {0.5f, 1}, {0, -160}, {660, 100}), title, 64)->fontStyle = engine::FontStyle::Bold;
    ui::Text(ui::Rect("Hint", root, {0.5f, 1}, {0, -250}, {660, 80}),
             "Switching shows the loading screen and, from a few seconds after start, a test interstitial.", 26,
             Color(1, 1, 1, 0.75f));
    // The three buttons are 100 high and stand 130 apart, at y 120, -10 and -140, which leaves 30
    // between them.
    AddButton(root, controller, "GoButton", "Go to " + otherTitle, 120, Color(0.95f, 0.55f, 0.2f), "GoToOther");
    AddButton(root, controller, "ToastButton", "Show a toast", -10, Color(0.3f, 0.55f, 0.9f), "ShowToast");
    AddButton(root, controller, "PopupButton", "Show a popup", -140, Color(0.45f, 0.4f, 0.8f), "ShowPopup");

    auto* version = ui::Text(ui::Rect("Version", root, {0.5f, 0}, {0, 170}, {400, 40}), "", 24, Color(1, 1, 1, 0.5f));
    // The label starts empty and is handed to GameVersionInfo as the text to fill.
    version->gameObject()->AddComponent<game::GameVersionInfo>()->gameVersionText = version;

    // The popup is optional: with no prefab registered the rest of the screen is still built. It
    // goes under the canvas root after the buttons, so it covers them.
    if (engine::GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, root);
    // Last on the canvas, so toasts show over the popup too.
    ui::Stretched("Toasts", root)->gameObject()->AddComponent<game::ToastHolder>();
}

}  // namespace

// Each scene names the other as its target, so renaming one means changing the string in both
// registrations.
void RegisterSwitchTestScenes() {
    engine::SceneManager::RegisterScene("SwitchTestA", [] {
        BuildSwitchScene("Scene A", "SwitchTestB", "scene B", Color(0.1f, 0.15f, 0.32f));
    });
    engine::SceneManager::RegisterScene("SwitchTestB", [] {
        BuildSwitchScene("Scene B", "SwitchTestA", "scene A", Color(0.08f, 0.28f, 0.18f));
    });
}

}  // namespace content
