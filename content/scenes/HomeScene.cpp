#include "content/scenes/HomeScene.h"

#include <memory>
#include <string>

#include "chart/YoutubeVideoPlayer.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "content/scenes/BootScene.h"
#include "core/GameVersionInfo.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/GameIntroController.h"
#include "menus/GameIntroDataConfig.h"
#include "menus/HomeController.h"
#include "services/BannerAds.h"
#include "services/NoticeContactAdmin.h"
#include "platform/OverlayUi.h"
#include "platform/StreamVideoPlayer.h"
#include "platform/VideoPlayer.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

const Color kIntroShade(0.02f, 0.01f, 0.05f, 0.96f);

// Where each lane's note is on its way down, between the title and the tap line.
constexpr float kNoteHeights[4] = {-60, 110, -230, 10};


// Four falling lanes in the note colours, each with a note on its way down.
void Lanes(Transform* canvas) {
    for (int lane = 0; lane < 4; ++lane) {
        Color c = kLaneColours[lane];
        c.a = 0.09f;
        const float x = -216.0f + 144.0f * lane;
        ui::Image(ui::Rect("Lane" + std::to_string(lane), canvas, kCentre, {x, 0}, {120, 1280}), c, false);
        RectTransform* note = ui::Rect("LaneNote" + std::to_string(lane), canvas, kCentre, {x, kNoteHeights[lane]},
                                       {104, 104});
        engine::Image* picture = ui::Image(note, Color::white(), false);
        picture->sprite = engine::Resources::Load<engine::Sprite>("Notes/default/note" + std::to_string(lane));
        picture->preserveAspect = true;
    }
    // The tap line the notes fall to.
    ui::Image(ui::Rect("TapLine", canvas, kBottom, {0, 320}, {600, 8}), kLavender, false);
}

// The title group: hidden while an intro clip is prepared or plays.
GameObject* Title(Transform* canvas) {
    RectTransform* group = ui::Stretched("Title", canvas);
    engine::Text* name = parts::Label("GameName", group, "tapline", 120, kTop, {0, -330}, {700, 150});
    name->fontStyle = engine::FontStyle::Bold;
    parts::Label("Tagline", group, "four lanes, one beat", 34, kTop, {0, -430}, {700, 50}, kLavender);
    engine::Text* hint = parts::Label("TapToStart", group, "TAP TO START", 44, kBottom, {0, 220}, {700, 64}, kFocus);
    hint->fontStyle = engine::FontStyle::Bold;
    engine::Text* version = parts::Label("Version", group, "", 22, kBottom, {0, 140}, {700, 30}, kSoftInk);
    version->gameObject()->AddComponent<game::GameVersionInfo>()->gameVersionText = version;
    return group->gameObject();
}

// The whole screen answers the title's tap.
GameObject* TapArea(Transform* canvas, game::HomeController& home) {
    RectTransform* area = ui::Stretched("TapArea", canvas);
    ui::Image(area, Color(0, 0, 0, 0));
    auto* button = area->gameObject()->AddComponent<engine::Button>();
    parts::OnClick(button, &home, "EnterGame");
    return area->gameObject();
}

// The intro panel: the video surface, the streamed player behind it and a skip control.
void IntroPanel(Transform* canvas, game::GameIntroController& intro) {
    RectTransform* panel = ui::Stretched("GameIntro", canvas);
    ui::Image(panel, kIntroShade);
    RectTransform* surface = ui::Rect("VideoSurface", panel, kCentre, {0, 0}, {720, 405});
    ui::Image(surface, Color(0, 0, 0));
    GameObject* video = surface->gameObject();
    video->AddComponent<platform::VideoPlayer>()->playOnAwake = false;
    video->AddComponent<platform::StreamVideoEvents>();
    video->AddComponent<platform::StreamVideoPlayer>();
    intro.youtubeVideoPlayer = video->AddComponent<game::YoutubeVideoPlayer>();
    engine::Button* skip = parts::CaptionButton("Skip", panel, "SKIP", {1, 0}, {-130, 110}, {200, 84});
    parts::OnClick(skip, &intro, "SkipGameIntro");
    intro.gameIntroContainer = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

const Color kBannerShade(0.0f, 0.0f, 0.0f, 0.85f);
// Over the loading screens (1000 and 1100), under advert screens and system dialogs.
constexpr int kBannerSortingOrder = 1200;

// The full-screen cross-promotion banner over the title, hidden until the banner list names one
// for its placement: background, picture (a tap opens the banner's link), text and a close button.
void FullScreenBanner() {
    GameObject* canvas = ui::OverlayCanvas("BannerCanvas", kBannerSortingOrder);
    RectTransform* holder = ui::Stretched("BannerAds", canvas->transform());
    auto* banner = holder->gameObject()->AddComponent<game::BannerAds>();
    banner->id = game::BannerAds::kFullScreenId;
    RectTransform* panel = ui::Stretched("BannerPanel", holder);
    ui::Image(panel, kBannerShade);
    engine::Image* background = ui::Image(ui::Stretched("Background", panel), Color::white(), false);
    background->gameObject()->SetActive(false);
    RectTransform* pictureRect = ui::Rect("Picture", panel, kCentre, {0, 80}, {640, 800});
    engine::Image* picture = ui::Image(pictureRect, Color::white());
    picture->preserveAspect = true;
    parts::OnClick(pictureRect->gameObject()->AddComponent<engine::Button>(), banner, "OnClick");
    banner->text = parts::Label("Text", panel, "", 36, kCentre, {0, -400}, {660, 110});
    engine::Button* close = parts::CaptionButton("Close", panel, "CLOSE", kBottom, {0, 120}, {260, 90});
    parts::OnClick(close, banner, "Close");
    banner->image = picture;
    banner->imageBg = background;
    banner->gShow = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

// The notice asking players of some countries to contact us, hidden unless the lookup names one.
void ContactNotice(Transform* canvas) {
    RectTransform* holder = ui::Rect("NoticeContactAdmin", canvas, kTop, {0, -560}, {660, 90});
    auto* notice = holder->gameObject()->AddComponent<game::NoticeContactAdmin>();
    RectTransform* panel = ui::Stretched("Notice", holder);
    ui::Image(panel, kBannerShade, false);
    parts::Label("Text", panel, "Contact us for help with the game", 30, kCentre, {0, 0}, {640, 80}, kFocus);
    notice->bg = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

void BuildHome() {
    GameObject* canvas = MenuCanvas();
    Lanes(canvas->transform());

    auto* home = GameObject::Create("HomeController")->AddComponent<game::HomeController>();
    GameObject* tapArea = TapArea(canvas->transform(), *home);
    GameObject* title = Title(canvas->transform());

    auto* intro = GameObject::Create("GameIntroController")->AddComponent<game::GameIntroController>();
    intro->gameIntroDataConfig = engine::Resources::Load<game::GameIntroDataConfig>(game::GameIntroDataConfig::kResource);
    intro->objectsDisableWhenPlay = {engine::Ref<GameObject>(title), engine::Ref<GameObject>(tapArea)};
    IntroPanel(canvas->transform(), *intro);
    ContactNotice(canvas->transform());
    FullScreenBanner();
}

}  // namespace

void RegisterHomeScene() { engine::SceneManager::RegisterScene(game::SceneController::SCENE_HOME, BuildHome); }

}  // namespace content
