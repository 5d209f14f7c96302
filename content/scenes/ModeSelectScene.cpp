/*
 * Builds the mode-select screen: a grid of mode entries and a difficulty picker, with the story
 * panel, settings, achievements, popups and toasts layered over them. Most buttons come from
 * Entry, which ties a tap to a named operation on a component, often the one ModeSelectController.
 * The controller and the story panel share a single picker, and the lockers share a single warning
 * panel. Layers are drawn in sibling order, so the sequence of creation and of SetAsLastSibling
 * calls in BuildModeSelect decides what covers what. The week card stands apart, as a prefab
 * registered beside the scene.
 */
#include "content/scenes/ModeSelectScene.h"

#include <string>

#include "content/components/BeatBounce.h"
#include "content/prefabs/AchievementPrefabs.h"
#include "content/components/WeekOpponentPortrait.h"
#include "content/components/LayoutHelpers.h"
#include "content/prefabs/CloudBanners.h"
#include "content/prefabs/CloudForms.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/SettingsPanel.h"
#include "content/prefabs/WeekStrip.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/EventScene.h"
#include "content/scenes/ShopScene.h"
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
#include "menus/MenuPopups.h"
#include "menus/ModeLocker.h"
#include "menus/ModeSelectController.h"
#include "menus/NetworkConnectionStatus.h"
#include "menus/SelectMode.h"
#include "menus/ToastHolder.h"
#include "menus/WeekSelect.h"
#include "services/BannerAds.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/ButtonSounds.h"
#include "presentation/widgets/HighScore.h"
#include "presentation/widgets/ObjectSwitches.h"
#include "progression/LeaderboardController.h"
#include "progression/WeekProgressionUI.h"
#include "progression/achievements/AchievementCenterController.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

// A week card gets exactly this many track lines, whatever the week holds. BuildWeekCard sets them
// 60 apart from y = 120, so the fourth is at -60; the card's lower edge is at -210.
constexpr int kTrackLines = 4;

// `at` is the entry's middle, measured from the middle of the parent's top edge, so going down
// means a negative y. With a null target no operation is wired and the tap is left to the caller;
// the click sound is added either way.
engine::Button* Entry(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& caption,
                      Color tint, engine::Component* target, const char* operation, engine::Value argument = {}) {
    RectTransform* rect = ui::Rect(name, parent, kTop, at, size);
    SlicedImage(rect, "button", tint, true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::Text* text = ui::Text(ui::Stretched("Caption", rect), caption, 30, kInk);
    text->fontStyle = engine::FontStyle::Bold;
    if (target) parts::OnClick(button, target, operation, std::move(argument));
    rect->gameObject()->AddComponent<game::ButtonSound>();
    return button;
}

// A lock badge on the entry's corner; the locker shows it while the mode is closed.
template <class Locker>
void AddLocker(engine::Button* entry, game::SomethingWentWrong* warning) {
    auto* locker = entry->gameObject()->AddComponent<Locker>();
    auto* rect = entry->gameObject()->transformAs<RectTransform>();
    // Anchored to the entry's top right corner: a square of 52 with its middle 30 in from both
    // edges, so it stays 4 units clear of them.
    RectTransform* badge = ui::Rect("Lock", rect, {1, 1}, {-30, -30}, {52, 52});
    ui::Image(badge, kInk, false);
    ui::Text(ui::Stretched("Mark", badge), "LOCK", 14, kGold)->fontStyle = engine::FontStyle::Bold;
    locker->lockIcon = badge->gameObject();
    locker->modeWarning = warning;
}

// The returned picker goes to both the controller and WeekSelect, so the menu and the story panel
// work on the same choice. The arrows, 80 wide at x = -190 and 190, reach the edges of the
// 460-unit rect and leave 15 units to the middle button, which ends at 135.
game::SelectMode* DifficultyPicker(Transform* parent, Vector2 at) {
    RectTransform* rect = ui::Rect("SelectMode", parent, kTop, at, {460, 90});
    auto* picker = rect->gameObject()->AddComponent<game::SelectMode>();
    // Entry counts from the parent's top, so y = -45 centres the arrow in the picker's height of
    // 90.
    Entry("Previous", rect, {-190, -45}, {80, 80}, "<", kLavender, picker, "PreviousMode");
    Entry("Next", rect, {190, -45}, {80, 80}, ">", kLavender, picker, "NextMode");
    RectTransform* current = ui::Rect("Current", rect, kCentre, {0, 0}, {270, 84});
    ui::Image(current, Color(0, 0, 0, 0), true);
    parts::OnClick(current->gameObject()->AddComponent<engine::Button>(), picker, "OnClickCurrentMode");
    const char* names[] = {"EASY", "NORMAL", "HARD"};
    // The three labels lie on the same spot and none is switched off here. `names`,
    // kDifficultyTints and listDifficultMode share the index d, in the order easy, normal, hard,
    // so reordering one means reordering them all.
    for (int d = 0; d < 3; ++d) {
        RectTransform* label = ui::Rect(names[d], current, kCentre, {0, 0}, {270, 84});
        SlicedImage(label, "button", kDifficultyTints[d]);
        ui::Text(ui::Stretched("Caption", label), names[d], 34, kInk)->fontStyle = engine::FontStyle::Bold;
        picker->listDifficultMode.emplace_back(label->gameObject());
    }
    RectTransform* lock = ui::Rect("Lock", current, {1, 1}, {-20, -20}, {48, 48});
    ui::Image(lock, kInk, false);
    ui::Text(ui::Stretched("Mark", lock), "LOCK", 14, kGold);
    picker->iconLock = lock->gameObject();
    return picker;
}

// ---- The week card ("weekselect/Default") -------------------------------------------------

void BuildWeekCard(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({600, 420});
    auto* item = root.AddComponent<game::WeekSelectItem>();
    SlicedImage(ui::Rect("Card", rect, kCentre, {0, 0}, {600, 420}), "popup", Color::white());
    // Portrait and tracks sit side by side: the portrait spans x = -270 to -70 and the track lines
    // -60 to 280, within the card's 300 either way.
    RectTransform* singer = ui::Rect("Singer", rect, kCentre, {-170, 20}, {200, 200});
    engine::Image* portrait = ui::Image(singer, Color::white(), false);
    portrait->sprite = parts::UiSprite("star_filled");  // until the week's opponent is known
    portrait->preserveAspect = true;
    singer->gameObject()->AddComponent<WeekOpponentPortrait>();
    singer->gameObject()->AddComponent<BeatBounce>();
    item->character = singer->gameObject();
    for (int i = 0; i < kTrackLines; ++i) {
        engine::Text* line = parts::Label("Track" + std::to_string(i), rect, "", 28, kCentre,
                                          {110, 120.0f - 60.0f * static_cast<float>(i)}, {340, 50}, kInk);
        line->alignment = engine::TextAnchor::MiddleLeft;
        item->listTrack.emplace_back(line);
    }
}

// ---- The story panel ------------------------------------------------------------------------

// The cross-promotion banner shown in place of a week card on the weeks past the last local one;
// the week select hands it its banner, so it asks for no list itself.
game::BannerAds* BuildWeekBanner(Transform* panel) {
    // Same position and size as the `Weeks` holder in BuildStoryPanel. Move one and the other must
    // move too, or the banner no longer takes the card's place.
    RectTransform* root = ui::Rect("WeekBanner", panel, kTop, {0, -560}, {600, 420});
    auto* banner = root->gameObject()->AddComponent<game::BannerAds>();
    banner->id = "weekselect-banner";
    banner->isLoadFromServer = false;
    engine::Image* picture = ui::Image(ui::Rect("Picture", root, kCentre, {0, 30}, {560, 320}), Color::white());
    picture->preserveAspect = true;
    parts::OnClick(picture->gameObject()->AddComponent<engine::Button>(), banner, "OnClick");
    banner->image = picture;
    banner->text = parts::Label("Text", root, "", 28, kBottom, {0, 20}, {580, 60}, kLavender);
    root->gameObject()->SetActive(false);
    return banner;
}
game::WeekSelect* BuildStoryPanel(Transform* canvas, game::ModeSelectController* controller, game::SelectMode* picker) {
    RectTransform* panel = ui::Stretched("WeekSelect", canvas);
    ui::Image(panel, kBackdrop, true);
    auto* week = panel->gameObject()->AddComponent<game::WeekSelect>();
    auto* closer = panel->gameObject()->AddComponent<game::ObjectDisplayController>();
    week->selectMode = picker;

    engine::Button* back = Entry("Back", panel, {-270, -60}, {150, 80}, "BACK", kLavender, closer, "Hide");
    // A second operation on the same button: Entry has already wired Hide on the panel's own
    // display controller, and this one goes to the mode-select controller.
    parts::OnClick(back, controller, "OnCloseSubScreen");
    week->currentWeek = parts::Label("Title", panel, "", 52, kTop, {0, -320}, {560, 80});
    week->currentWeek->fontStyle = engine::FontStyle::Bold;
    week->gPrevWeek = Entry("PrevWeek", panel, {-320, -560}, {70, 110}, "<", kLavender, week, "PrevWeek")->gameObject();
    week->gNextWeek = Entry("NextWeek", panel, {320, -560}, {70, 110}, ">", kLavender, week, "NextWeek")->gameObject();
    RectTransform* holder = ui::Rect("Weeks", panel, kTop, {0, -560}, {600, 420});
    week->tWeekItemHolder = holder;
    week->bannerAds = BuildWeekBanner(panel);
    RectTransform* best = ui::Rect("Highscore", panel, kTop, {0, -800}, {560, 44});
    week->highScore = best->gameObject()->AddComponent<game::HighScore>();
    ui::Text(ui::Stretched("Text", best), "", 28, kLavender);

    // A locked week offers a try for an advert; an open one its start.
    RectTransform* lock = ui::Rect("Locked", panel, kTop, {0, -880}, {600, 90});
    RectTransform* note = ui::Rect("Note", lock, kCentre, {-150, 0}, {280, 80});
    SlicedImage(note, "button", kSoftInk);
    ui::Text(ui::Stretched("Caption", note), "LOCKED", 28, Color::white())->fontStyle = engine::FontStyle::Bold;
    Entry("TryWeek", lock, {150, -45}, {260, 90}, "TRY (AD)", kGold, controller, "OnClickTryWeekWithAds");
    week->gLockWeek = lock->gameObject();
    // Same place as the `Locked` row above, so only one of the two should be active at a time.
    // Neither is switched off here; WeekSelect gets both, as gLockWeek and gStartGame.
    RectTransform* start = ui::Rect("StartGame", panel, kTop, {0, -880}, {600, 90});
    engine::Button* play = parts::CaptionButton("Start", start, "START", kCentre, {0, 0}, {300, 90}, true);
    parts::OnClick(play, controller, "OnClickStartStoryMode");
    week->gStartGame = start->gameObject();

    auto* beat = GameObject::Create("Beat", panel)->AddComponent<game::BPMTick>();
    beat->bpm = 110;
    week->bPMTick = beat;
    BuildWeekStrip(panel, {0, 260}, 700);
    panel->gameObject()->SetActive(false);
    return week;
}

void BuildExitPopup(Transform* canvas) {
    GameObject* host = GameObject::Create("ExitGame", canvas);
    host->AddComponent<RectTransform>();
    RectTransform* shown = ui::Stretched("Popup", host->transform());
    ui::Image(shown, kDim, true);
    SlicedImage(ui::Rect("Card", shown, kCentre, {0, 0}, {600, 320}), "popup", Color::white());
    parts::Label("Question", shown, "Quit the game?", 38, kCentre, {0, 60}, {540, 70}, kInk);
    auto* yes = parts::CaptionButton("Yes", shown, "YES", kCentre, {-130, -60}, {220, 84}, true);
    auto* no = parts::CaptionButton("No", shown, "NO", kCentre, {130, -60}, {220, 84});
    shown->gameObject()->SetActive(false);
    // The component goes on the host and not on the part that gets hidden, so hiding `Popup`
    // leaves the component's own object active. Its fields must be set before the Awake call
    // below, which hooks up the buttons.
    auto* exit = host->AddComponent<game::ExitGamePopup>();
    exit->btnYes = yes;
    exit->btnNo = no;
    exit->gShow = shown->gameObject();
    exit->Awake();  // the buttons exist only now; hook them up
}

void BuildModeSelect() {
    GameObject* canvas = MenuCanvas();
    // The controller lives on its own object outside the canvas and is made ahead of the entries,
    // because many of them take it as their target.
    GameObject* root = GameObject::Create("ModeSelect");
    auto* controller = root->AddComponent<game::ModeSelectController>();
    root->AddComponent<game::NetworkConnectionStatus>();

    engine::Text* title = parts::Label("Title", canvas->transform(), "PLAY", 64, kTop, {0, -110}, {480, 90});
    title->fontStyle = engine::FontStyle::Bold;
    Entry("Home", canvas->transform(), {-270, -110}, {140, 80}, "HOME", kLavender, controller, "OnClickHome");
    game::SelectMode* picker = DifficultyPicker(canvas->transform(), {0, -230});
    controller->selectMode = picker;

    // Made early because the lockers below need the pointer; a later call lifts it over the layers
    // created in between.
    game::SomethingWentWrong* warning = forms::WarningPanel(canvas->transform(), "ModeWarning");
    Transform* menu = canvas->transform();
    // The entries form two columns at x = -160 and 160, with rows 130 apart from -400 to -1050. At
    // 300 by 110 each, that leaves 20 units between neighbours both ways.
    const Vector2 size{300, 110};
    Entry("StoryMode", menu, {-160, -400}, size, "STORY", kGold, controller, "OnClickStoryMode");
    Entry("FreePlay", menu, {160, -400}, size, "FREE PLAY", {0.5f, 0.95f, 0.55f}, controller, "OnClickFreePlay");
    AddLocker<game::NodeUpModeLocker>(
        Entry("NoteUpStory", menu, {-160, -530}, size, "NOTE UP", kLavender, controller, "OnClickStoryModeNoteUp"),
        warning);
    AddLocker<game::TwoJondalModeLocker>(
        Entry("TwoPlayer", menu, {160, -530}, size, "2 PLAYERS", kLavender, controller, "OnClickFreePlayTwoJondal"),
        warning);
    AddLocker<game::PebblonModeLocker>(
        Entry("BallHop", menu, {-160, -660}, size, "BALL HOP", kLavender, controller, "OnClickFreePlayPebblon"), warning);
    AddLocker<game::ShottingGameModeLocker>(
        Entry("Shooting", menu, {160, -660}, size, "SHOOTING", kLavender, controller, "OnClickFreePlayShottingGame"),
        warning);
    AddLocker<game::CharacterTestModeLocker>(Entry("CharacterTest", menu, {-160, -790}, size, "CHARACTER TEST",
                                                   kLavender, controller, "OnClickCharacterTestMode"),
                                             warning);
    AddLocker<game::ChallengeModeLocker>(
        Entry("Challenge", menu, {160, -790}, size, "CHALLENGE", kLavender, controller, "OnChallengeMenuClicked"),
        warning);

    // The online entries: the story board and the support screen (both only while online calls are on).
    engine::Button* board = Entry("Leaderboard", menu, {-160, -920}, size, "LEADERBOARD", kGold, nullptr, nullptr);
    // The opener is added to the button's own object, so the button has to exist first. That is
    // why Entry got no target and the tap is wired here.
    auto* opener = board->gameObject()->AddComponent<game::LeaderboardButtonController>();
    opener->leaderboardBackgroundColor = {kGold.r, kGold.g, kGold.b, 0.2f};
    parts::OnClick(board, opener, "OnClicked");
    Transform* support = forms::SupportScreen(
        menu, Entry("Support", menu, {160, -920}, size, "SUPPORT", kLavender, nullptr, nullptr));

    game::AchievementCenterController* achievements =
        BuildAchievementList(canvas->transform(), game::AchievementCollection::LoadDefault());
    Entry(AchievementPrefabs::kOpenButton, menu, {-160, -1050}, size, "ACHIEVEMENTS", kGold, achievements,
          "ShowAchievementList");
    // Event and Shop share one operation and differ in the string they pass: here an event id,
    // below a scene name.
    Entry("Event", menu, {160, -1050}, size, "SUMMER JAM EVENT", kGold, controller, "OnClickEvent",
          engine::Value(std::string(EventScene::kDemoEventId)));
    // Under the last row, its middle above the advert banner (which covers the bottom 112 pixels).
    Entry("Shop", menu, {-160, -1160}, {300, 90}, "SHOP", kGold, controller, "OnClickEvent",
          engine::Value(std::string(ShopScene::kSceneName)));

    // The panel is created after the picker and the menu, so it covers both. It has no picker of
    // its own, which is why the shared one is then lifted back above it.
    controller->weekSelect = BuildStoryPanel(canvas->transform(), controller, picker);
    // The picker sits above the story panel too.
    picker->transform()->SetAsLastSibling();
    // Lifted after the picker, so that a locked mode's warning covers it too.
    warning->transform()->SetAsLastSibling();
    // Without a settings layer no entry is made either, so no button is left with nothing to open.
    if (GameObject* settings = PlaceLayer(SettingsPanel::kPrefab, canvas->transform())) {
        engine::Button* open = Entry(SettingsPanel::kOpenButton, canvas->transform(), {255, -110}, {190, 80},
                                     "SETTINGS", kLavender, settings->GetComponent<game::ObjectDisplayController>(),
                                     "Show");
        open->GetComponentInChildren<engine::Text>()->fontSize = 26;  // the longest caption of the top row
        settings->transform()->SetAsLastSibling();  // over the entry that opens it
    }
    achievements->transform()->SetAsLastSibling();  // over the top row too
    BuildExitPopup(canvas->transform());
    // The popup is optional, and a null prefab skips it. Created after the lifts above, it lies
    // over the settings and achievement layers.
    if (GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, canvas->transform());
    PlaceCloudBanners(canvas->transform(), support);
    // Added to the canvas last, so toasts are drawn over the layers and popups before them.
    ui::Stretched("Toasts", canvas->transform())->gameObject()->AddComponent<game::ToastHolder>();
}

}  // namespace

void RegisterModeSelectScene() {
    // The prefab is stored under the constant that WeekSelect itself defines, so a change of name
    // there is followed here. Both calls hand over a function, and neither builds a card or a
    // screen at this point.
    engine::Resources::RegisterPrefab(game::WeekSelect::kDefaultTemplate, BuildWeekCard);
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_MODE_SELECT, BuildModeSelect);
}

}  // namespace content
