/*
 * Builds the HUD of the play scene in three kinds and the panels of the result scene, and
 * registers each under its own prefab path. One routine assembles every HUD kind and stores the
 * parts in its GameUI component; the panels come from builders of their own, two of which also
 * serve the result scene. A panel binds the buttons whose target it knows, and the rest are left
 * to be found by name and bound by whoever places it. Later children lie over earlier ones, so
 * parts are made from back to front. PlaceLayer puts a registered prefab on a canvas, after which
 * FindButton and BindButtons reach its buttons.
 */
#include "content/prefabs/HudPrefabs.h"

#include <vector>

#include "chart/HealthBar.h"
#include "modes/chartest/CharacterTestGameUI.h"
#include "modes/chartest/CharacterTestHealthBar.h"
#include "modes/duel/TwoJondalHealthBar.h"
#include "content/prefabs/PanelParts.h"
#include "content/prefabs/SettingsPanel.h"
#include "content/prefabs/WeekStrip.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/QuavWeekClear.h"
#include "platform/OverlayUi.h"
#include "presentation/GameOverController.h"
#include "presentation/GameUI.h"
#include "presentation/MusicTimeBar.h"
#include "presentation/PauseGameUI.h"
#include "presentation/PauseKey.h"
#include "presentation/QuavGameResult.h"
#include "presentation/ReplayGame.h"
#include "presentation/TimeCountDown.h"
#include "presentation/widgets/ObjectSwitches.h"
#include "progression/WeekProgressionUI.h"

namespace content {

namespace ui = platform::ui;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

const Color kSoft(1, 1, 1, 0.8f);
const Color kGold(1.0f, 0.85f, 0.3f);

// Lets a finished button or image serve as the parent of further parts, such as the advert icon on
// a caption button.
RectTransform* RectOf(engine::Component* c) { return c->gameObject()->transformAs<RectTransform>(); }

// The root of a screen-sized layer, laid out on the reference screen; PlaceLayer stretches it over
// the canvas it is placed on, and its parts follow.
RectTransform* ScreenRoot(GameObject& root) {
    // Comes before the parts, which are laid out against this rectangle; PlaceLayer looks for it
    // again on the copy.
    RectTransform* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({720, 1280});
    return rect;
}

// Answers its argument, so a builder can hide an object and store it in one expression. The object
// must not be null.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// --- The play parts ---------------------------------------------------------------------------

// The bar's missing share from the left in the opponent's colour over the player's, the two
// icons riding on the line between them.
// The two-player bar sits across the middle of the screen, between the halves, with each
// player's share beside it.
// The HUDs differ in their health bar and score line only.
enum class HudKind { Plain, TwoPlayers, CharacterTest };

// The kind decides the component and the place of the bar; the fills and icons are the same for
// all. The two special bars are held as their base HealthBar, so the shared fields are filled once
// at the end.
GameObject* BuildHealthBar(engine::Transform* parent, HudKind kind) {
    const bool twoPlayers = kind == HudKind::TwoPlayers;
    RectTransform* root = twoPlayers ? ui::Rect("HealthBar", parent, {0.5f, 0.5f}, {0, 0}, {620, 48})
                                     : ui::Rect("HealthBar", parent, {0.5f, 1}, {0, -150}, {620, 48});
    game::HealthBar* bar = nullptr;
    if (twoPlayers) {
        auto* split = root->gameObject()->AddComponent<game::TwoJondalHealthBar>();
        // The shares start at 0.50 to agree with the half-full bar below.
        split->txtPlayerHealth = parts::Label("PlayerShare", root, "0.50", 26, {0.5f, 0}, {0, -22}, {200, 36});
        split->txtOpponentHealth = parts::Label("OpponentShare", root, "0.50", 26, {0.5f, 1}, {0, 22}, {200, 36});
        split->txtPlayerHealth->fontStyle = split->txtOpponentHealth->fontStyle = engine::FontStyle::Bold;
        // The upper player reads their share the right way up.
        split->txtOpponentHealth->transform()->SetLocalEulerAngles({0, 0, 180});
        bar = split;
    } else if (kind == HudKind::CharacterTest) {
        bar = root->gameObject()->AddComponent<game::CharacterTestHealthBar>();
    } else {
        bar = root->gameObject()->AddComponent<game::HealthBar>();
    }
    parts::Picture("Frame", root, "healthbar_frame", {0.5f, 0.5f}, {0, 0});  // the plate behind the fills
    constexpr float kSlotWidth = 596, kSlotHeight = 26;
    RectTransform* slot = ui::Rect("Slot", root, {0.5f, 0.5f}, {0, 0}, {kSlotWidth, kSlotHeight});
    engine::Image* player = ui::Image(ui::Stretched("Player", slot), Color::white(), false);
    player->sprite = parts::UiSprite("healthbar_fill_player");
    engine::Image* missing = ui::Image(ui::Stretched("Missing", slot), Color::white(), false);
    missing->sprite = parts::UiSprite("healthbar_fill_opponent");
    // Both fills cover the whole slot and this one lies on top, cut to its fill amount. At 0.5 it
    // hides the left 298 of the 596 units, and the player's colour shows through on the right.
    missing->type = engine::Image::Type::Filled;
    missing->fillMethod = engine::FillMethod::Horizontal;
    missing->fillOrigin = engine::Image::Left;
    missing->fillAmount = 0.5f;

    // The faces ride on a track shorter than the bar by their reach on each side, so at full or
    // empty health they end at the bar's ends rather than past them.
    constexpr float kIconSize = 96, kIconOffset = 44, kReach = kIconOffset + kIconSize / 2;
    // The reach is 44 + 48 = 92, so the track is 596 - 184 = 412 long. With the handle at an end,
    // 206 from the middle, the outer icon's edge is at 206 + 92 = 298, exactly half the slot. A
    // change to the icon's size or offset must go through these constants to keep that.
    RectTransform* track = ui::Rect("Icons", slot, {0.5f, 0.5f}, {0, 0}, {kSlotWidth - 2 * kReach, kSlotHeight});
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // A higher value moves the handle left, so value v goes with a fill amount of 1 - v. They meet
    // exactly at the middle only: at v = 1 the handle stops at -206 while the fill's edge is at
    // -298.
    slider->direction = engine::Slider::Direction::RightToLeft;
    slider->interactable = false;
    // The handle has no size and is just the point the icons hang from. Each icon is centred 44 to
    // its side and reaches 48 either way, so the two overlap by 8 units at the line.
    RectTransform* handle = ui::Rect("Handle", track, {0.5f, 0.5f}, {0, 0}, {0, 0});
    slider->handleRect = handle;
    bar->opIcon = ui::Image(ui::Rect("OpIcon", handle, {0.5f, 0.5f}, {-kIconOffset, 0}, {kIconSize, kIconSize}),
                            Color::white(), false);
    bar->myIcon = ui::Image(ui::Rect("MyIcon", handle, {0.5f, 0.5f}, {kIconOffset, 0}, {kIconSize, kIconSize}),
                            Color::white(), false);
    bar->myIcon->preserveAspect = bar->opIcon->preserveAspect = true;
    bar->fillImage = missing;
    bar->iconSlider = slider;
    bar->myHealthImage = player;
    // The same image as `fillImage`: changing its sprite or colour through one field changes it
    // for the other as well.
    bar->opHealthImage = missing;
    return root->gameObject();
}

GameObject* BuildTimeBar(engine::Transform* parent) {
    RectTransform* root = ui::Rect("TimeBar", parent, {0.5f, 1}, {0, -212}, {480, 30});
    auto* bar = root->gameObject()->AddComponent<game::MusicTimeBar>();
    parts::Picture("Frame", root, "timebar_frame", {0.5f, 0.5f}, {0, 0});
    RectTransform* slot = ui::Rect("Slot", root, {0.5f, 0.5f}, {0, 0}, {468, 18});
    auto* slider = slot->gameObject()->AddComponent<engine::Slider>();
    // For display only; the player cannot drag the time.
    slider->interactable = false;
    engine::Image* fill = ui::Image(ui::Stretched("Fill", slot), Color::white(), false);
    fill->sprite = parts::UiSprite("timebar_fill");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    slider->fillRect = RectOf(fill);
    bar->sliderTime = slider;
    bar->txtTimeLeft = parts::Label("TimeLeft", root, "00:00", 22, {0.5f, 0.5f}, {0, 0}, {200, 30});
    bar->txtTimeLeft->fontStyle = engine::FontStyle::Bold;
    bar->txtTime = parts::Label("Elapsed", root, "", 18, {1, 0.5f}, {40, 0}, {80, 30}, kSoft);
    // No operation is bound here; the time bar component is handed the button itself.
    bar->buttonSkipTime = parts::CaptionButton("SkipTime", root, ">>", {1, 0.5f}, {60, 0}, {70, 40});
    return root->gameObject();
}

// --- The panels -------------------------------------------------------------------------------

GameObject* BuildPausePanel(game::GameUI& hud, engine::Transform* parent) {
    // Resume and home call the HUD, while replay calls the PauseGameUI on the panel's own root.
    parts::Panel panel = parts::MakePanel("PausePanel", parent, "panel_pause", "Paused", 110);
    auto* replay = panel.root->AddComponent<game::PauseGameUI>();
    parts::Label("Hint", panel.card, "Take a breath.", 30, {0.5f, 1}, {0, -190}, {520, 60}, kSoft);
    engine::Button* resume =
        parts::PictureButton("Resume", panel.card, "button_resume", {0.5f, 0}, {0, 330}, {170, 170});
    // The panel goes along as the click's argument, because no GameUI field is given it. The pause
    // button passes the same panel to OnPauseButtonClick.
    parts::OnClick(resume, &hud, "OnPauseScreenPlayButtonClick", engine::Ref<engine::Object>(panel.root));
    parts::OnClick(parts::PictureButton(HudPrefabs::kReplayButton, panel.card, "button_replay", {0.5f, 0},
                                        {-150, 130}, {140, 140}),
                   replay, "OnBtnReplayClick");
    parts::OnClick(parts::PictureButton(HudPrefabs::kHomeButton, panel.card, "button_home", {0.5f, 0},
                                        {150, 130}, {140, 140}),
                   &hud, "OnPauseScreenExitButtonClick");
    // The settings open over the pause panel and close back to it.
    GameObject* settings = SettingsPanel::Build(parent);
    // The settings are a sibling made after the pause panel, which puts them on top.
    // SettingsPanel::Build must leave an ObjectDisplayController on the object it answers, as the
    // button calls that component.
    parts::OnClick(parts::CaptionButton(SettingsPanel::kOpenButton, panel.card, "SETTINGS", {0.5f, 1}, {0, -262},
                                        {220, 60}),
                   settings->GetComponent<game::ObjectDisplayController>(), "Show");
    return Hidden(panel.root);
}

// The plain revive panel: free, or for an advert, or no thanks.
GameObject* BuildRevivePanel(game::GameUI& hud, engine::Transform* parent) {
    // The free and the advert button stand on the same spot as alternatives. ReplayGame is given
    // both objects, so which one shows can be decided when the panel opens.
    parts::Panel panel = parts::MakePanel("Revive", parent, "panel_revive", "Revive?", 120);
    auto* replay = panel.root->AddComponent<game::ReplayGame>();
    parts::Label("Hint", panel.card, "Back into the song,\na moment before the miss.", 30, {0.5f, 1}, {0, -230},
                 {520, 120}, kSoft);
    engine::Button* free =
        parts::CaptionButton("FreeRevive", panel.card, "Revive free", {0.5f, 0}, {0, 360}, {400, 110}, true);
    parts::OnClick(free, replay, "FreeRevival");
    // The spaces in front push the centred caption to the right and make room for the advert icon,
    // which covers 40 to 120 of the button's 400 units. The other captions with leading spaces do
    // the same.
    engine::Button* paid =
        parts::CaptionButton("AdRevive", panel.card, "     Revive", {0.5f, 0}, {0, 360}, {400, 110}, true);
    parts::Picture("Advert", RectOf(paid), "icon_advert", {0, 0.5f}, {80, 0}, {80, 80});
    // The advert goes through the HUD, unlike the other two buttons, which call the panel's
    // ReplayGame.
    parts::OnClick(paid, &hud, "ShowAdsRewardToRevival");
    parts::OnClick(parts::CaptionButton("NoThanks", panel.card, "No thanks", {0.5f, 0}, {0, 190}, {300, 90}),
                   replay, "Skip");
    replay->btnFreeRevival = free->gameObject();
    replay->btnRevival = paid->gameObject();
    return Hidden(panel.root);
}

// The automatic panel: a rewarded advert starts by itself when its three seconds are up.
GameObject* BuildAutoRevivePanel(engine::Transform* parent) {
    // Uses the same ReplayGame component as the plain panel but fills other fields: `txtCountDown`
    // is set here, and the two button objects are not. Code in ReplayGame has to allow for either
    // set being empty. All clicks stay within the panel, so no HUD is needed.
    parts::Panel panel = parts::MakePanel("ReviveAuto", parent, "panel_revive", "Revive?", 120);
    auto* replay = panel.root->AddComponent<game::ReplayGame>();
    parts::Label("Hint", panel.card, "An advert revives you in", 30, {0.5f, 1}, {0, -200}, {520, 60}, kSoft);
    engine::Text* count = parts::Label("Count", panel.card, "3", 140, {0.5f, 0.5f}, {0, 40}, {300, 180}, kGold);
    count->fontStyle = engine::FontStyle::Bold;
    // The counter sits on the label's own object; the "3" is what shows until the text is first
    // changed.
    replay->txtCountDown = count->gameObject()->AddComponent<game::TimeCountDown>();
    engine::Button* now =
        parts::CaptionButton("ReviveNow", panel.card, "     Revive now", {0.5f, 0}, {0, 330}, {420, 110}, true);
    parts::Picture("Advert", RectOf(now), "icon_advert", {0, 0.5f}, {70, 0}, {80, 80});
    parts::OnClick(now, replay, "ShowAdsRewardToRevival");
    parts::OnClick(parts::CaptionButton("NoThanks", panel.card, "No thanks", {0.5f, 0}, {0, 170}, {300, 90}),
                   replay, "Skip");
    return Hidden(panel.root);
}

// The game-over panel; the scene that places it binds its home and replay buttons and the
// badges' go buttons.
GameObject* BuildGameOverPanel(engine::Transform* parent) {
    // Used by the HUD and by the result scene, whose replay clicks go to different components:
    // GameUI in the one, this panel's GameOverController in the other. That is why replay and home
    // are only named here.
    parts::Panel panel = parts::MakePanel("GameOver", parent, "panel_gameover", "Game Over", 120);
    auto* over = panel.root->AddComponent<game::GameOverController>();
    engine::Text* verdict =
        parts::Label("Verdict", panel.card, "The song got away.", 34, {0.5f, 1}, {0, -220}, {520, 60}, kSoft);
    over->listGameOverObject.emplace_back(verdict->gameObject());
    over->btnReplay = parts::PictureButton(HudPrefabs::kReplayButton, panel.card, "button_replay", {0.5f, 0},
                                           {110, 170}, {150, 150})
                          ->gameObject();
    // Shares its centre with the replay button, as the two are alternatives; the controller gets
    // both objects to switch between.
    engine::Button* unlock = parts::CaptionButton("UnlockAndReplay", panel.card, "     Unlock", {0.5f, 0},
                                                  {110, 170}, {260, 110}, true);
    parts::Picture("Advert", RectOf(unlock), "icon_advert", {0, 0.5f}, {50, 0}, {70, 70});
    over->txtNumAdsRemain = parts::Label("AdsLeft", RectOf(unlock), "x3", 26, {1, 1}, {-10, 10}, {80, 40}, kGold);
    parts::OnClick(unlock, over, "OnClickBtnUnlockAndReplay");
    over->btnUnlockAndReplay = unlock->gameObject();
    parts::PictureButton(HudPrefabs::kHomeButton, panel.card, "button_home", {0.5f, 0}, {-140, 170}, {150, 150});

    // The badges of a boost the next song gets for free, named as the panel looks them up.
    const std::pair<const char*, const char*> badges[] = {
        {game::GameOverController::kHealthBadge, "Free boost: double health!"},
        {game::GameOverController::kGhostTapBadge, "Free boost: ghost tapping!"},
        {game::GameOverController::kLuckyStarBadge, "Free boost: lucky star!"}};
    for (const auto& [name, text] : badges) {
        // Stretched over the panel's root rather than the card, and made after it, so a badge
        // covers the whole panel with its buttons while it is on.
        RectTransform* badge = ui::Stretched(name, panel.root->transform());
        ui::Image(badge, Color(0.03f, 0.02f, 0.08f, 0.85f));
        parts::Label("Text", badge, text, 40, {0.5f, 0.5f}, {0, 80}, {640, 80}, kGold)->fontStyle =
            engine::FontStyle::Bold;
        // The go button has the same name in all three badges. BindButtons therefore binds the
        // three in one call, while FindButton would answer only the first.
        parts::CaptionButton(HudPrefabs::kBadgeButton, badge, "Let's go", {0.5f, 0.5f}, {0, -60}, {320, 110}, true);
        badge->gameObject()->SetActive(false);
    }
    return Hidden(panel.root);
}

// The week's result is written into it line by line as it opens (QuavWeekClear); the next week's
// block and the progress strip show as the sequence reaches them.
GameObject* BuildWeekClearPanel(engine::Transform* parent) {
    // The next button is left unbound and is to be found by `kWeekClearButton`. Both text fields
    // start empty.
    parts::Panel panel = parts::MakePanel("WeekClear", parent, "panel_result", "Week clear!", 130);
    auto* clear = panel.root->AddComponent<game::QuavWeekClear>();
    clear->txtResult = parts::Label("Result", panel.card, "", 30, {0.5f, 1}, {0, -220}, {580, 120});
    clear->txtResult->fontStyle = engine::FontStyle::Bold;
    parts::Label("Hint", panel.card, "Every song of the week is done.\nOn to the next one!", 26, {0.5f, 1},
                 {0, -330}, {540, 80}, kSoft);
    // The blocks are stacked by hand, measured down from the card's top: the result takes 160 to
    // 280, the hint 290 to 370 and this block 390 to 550. Making one taller means moving those
    // below it.
    RectTransform* unlock = ui::Rect("UnlockWeek", panel.card, {0.5f, 1}, {0, -470}, {580, 160});
    ui::Image(unlock, Color(0.03f, 0.02f, 0.08f, 0.5f), false);
    parts::Label("Title", unlock, "NEW WEEK UNLOCKED", 30, {0.5f, 1}, {0, -28}, {560, 50}, kGold)->fontStyle =
        engine::FontStyle::Bold;
    clear->txtResult2 = parts::Label("Songs", unlock, "", 26, {0.5f, 0}, {0, 50}, {560, 90});
    // Hidden on its own, apart from the panel, as is the strip below. Switching the panel on shows
    // neither, so each can appear at its own moment.
    clear->gUnlockWeek = Hidden(unlock->gameObject());
    game::WeekProgressionUI* strip = BuildWeekStrip(panel.card, {0, 345}, 580);
    clear->weekProgressionUI = strip;
    Hidden(strip->gameObject());
    parts::PictureButton(HudPrefabs::kWeekClearButton, panel.card, "button_next", {0.5f, 0}, {0, 170}, {150, 150});
    return Hidden(panel.root);
}

// A picture and a title with no component or buttons; the HUD keeps it as `gGameResult` and only
// has to switch it on.
GameObject* BuildSongClearPanel(engine::Transform* parent) {
    parts::Panel panel = parts::MakePanel("SongClear", parent, "panel_result", "Song clear!", 130);
    parts::Picture("Star", panel.card, "star_filled", {0.5f, 0.5f}, {0, 40});
    return Hidden(panel.root);
}

// The play parts are made first and the panels after them, so an open panel covers the bars and
// the pause button. The GameUI exists before the panels because their buttons are bound to it.
void BuildGameHud(GameObject& root, HudKind kind) {
    RectTransform* rect = ScreenRoot(root);
    // The character test's GameUI is a subclass held by its base, so the wiring below is the same
    // for it. The two-player HUD uses the plain GameUI and differs in its health bar.
    game::GameUI* hud = kind == HudKind::CharacterTest ? root.AddComponent<game::CharacterTestGameUI>()
                                                       : root.AddComponent<game::GameUI>();

    GameObject* health = BuildHealthBar(rect, kind);
    GameObject* time = BuildTimeBar(rect);
    // Both are left switched on here; the list lets GameUI handle them together.
    hud->listStartGame = {health, time};

    hud->textInfo = parts::Label("TextInfo", rect, "", 24, {0.5f, 0}, {0, 64}, {700, 80});
    hud->textInfo->fontStyle = engine::FontStyle::Bold;

    RectTransform* countdown = ui::Rect("Countdown", rect, {0.5f, 0.5f}, {0, 120}, {560, 280});
    // The order matters: "go" is at index 0, so index n holds the picture for the number n. Each
    // picture is hidden as well as their common parent, so both must be switched on for a number
    // to show.
    for (const char* art : {"countdown_go", "countdown_1", "countdown_2", "countdown_3"})
        hud->listCountDown.emplace_back(Hidden(parts::Picture(art, countdown, art, {0.5f, 0.5f}, {0, 0})->gameObject()));
    hud->gStartGameCountDown = Hidden(countdown->gameObject());

    // Hidden and without an operation; it is found by `kSkipButton` and bound from outside.
    hud->gButtonSkip =
        Hidden(parts::CaptionButton(HudPrefabs::kSkipButton, rect, "Skip", {1, 0}, {-110, 170}, {170, 80})->gameObject());

    engine::Button* pause = parts::PictureButton("Pause", rect, "button_pause", {1, 1}, {-62, -62}, {92, 92});
    pause->gameObject()->AddComponent<game::PauseKey>();
    // Built before the click is bound, since the binding carries the finished panel as its
    // argument.
    GameObject* pausePanel = BuildPausePanel(*hud, rect);
    parts::OnClick(pause, hud, "OnPauseButtonClick", engine::Ref<engine::Object>(pausePanel));

    hud->gReplayScreen = BuildRevivePanel(*hud, rect);
    hud->gReplayAutoScreen = BuildAutoRevivePanel(rect);
    hud->gGameOver = BuildGameOverPanel(rect);
    // Bound from the game-over panel, not from the HUD's root: the pause panel has buttons of the
    // same names with operations of their own, which a search from the root would reach too. The
    // panel is already hidden, but the search includes inactive objects.
    BindButtons(hud->gGameOver.get(), HudPrefabs::kHomeButton, hud, "OnBtnHomeClick");
    BindButtons(hud->gGameOver.get(), HudPrefabs::kReplayButton, hud, "OnBtnReplayClick");
    hud->gWeekClear = BuildWeekClearPanel(rect);
    hud->gGameResult = BuildSongClearPanel(rect);
}

// A prefab builder takes nothing but the root, so these three fix the kind for their paths.
void BuildPlainHud(GameObject& root) { BuildGameHud(root, HudKind::Plain); }
void BuildTwoJondalHud(GameObject& root) { BuildGameHud(root, HudKind::TwoPlayers); }
void BuildCharacterTestHud(GameObject& root) { BuildGameHud(root, HudKind::CharacterTest); }

// --- The result scene's panels ------------------------------------------------------------------

void BuildSongResult(GameObject& root) {
    // The component sits on the root and the card is left on, so the result shows as soon as the
    // layer is placed, unlike the HUD's panels.
    RectTransform* rect = ScreenRoot(root);
    parts::Panel panel = parts::MakePanel("Card", rect, "panel_result", "Song clear!", 130);
    auto* result = root.AddComponent<game::QuavGameResult>();
    // The stars stand at x -150, 0 and 150; the middle one is at -250 instead of -230, 20 lower
    // than its neighbours.
    for (int i = 0; i < 3; ++i)
        parts::Picture("Star" + std::to_string(i), panel.card, "star_filled", {0.5f, 1},
                       {static_cast<float>(i - 1) * 150.0f, -230.0f + (i == 1 ? -20.0f : 0.0f)}, {120, 120});
    result->txtResult = parts::Label("Result", panel.card, "", 28, {0.5f, 1}, {0, -510}, {570, 380});
    // Aligned to the top, so the first line stays in place however many follow. The area starts
    // 320 below the card's top, 10 under the lower edge of the middle star.
    result->txtResult->alignment = engine::TextAnchor::UpperCenter;
    result->txtResult->lineSpacing = 1.25f;

    // The three main buttons share their height and size and differ in x, 200 apart.
    auto button = [&](const char* name, const char* art, float x) {
        engine::Button* b = parts::PictureButton(name, panel.card, art, {0.5f, 0}, {x, 140}, {150, 150});
        return b;
    };
    engine::Button* home = button(HudPrefabs::kHomeButton, "button_home", -200);
    engine::Button* replay = button(HudPrefabs::kReplayButton, "button_replay", 0);
    engine::Button* next = button("Next", "button_next", 200);
    parts::OnClick(home, result, "OnClickBtnHome");
    parts::OnClick(replay, result, "OnClickBtnReplay");
    parts::OnClick(next, result, "OnClickBtnNext");
    // Makes an unlock button and writes its advert counter straight into the result's field
    // through `count`. It answers the object, since the result switches these buttons as objects.
    auto unlock = [&](const char* name, float x, const char* op, engine::Ref<engine::Text>& count) {
        engine::Button* b = parts::CaptionButton(name, panel.card, "     Unlock", {0.5f, 0}, {x, 140}, {190, 100}, true);
        parts::Picture("Advert", RectOf(b), "icon_advert", {0, 0.5f}, {40, 0}, {60, 60});
        count = parts::Label("AdsLeft", RectOf(b), "x3", 24, {1, 1}, {-10, 10}, {70, 36}, kGold);
        parts::OnClick(b, result, op);
        return b->gameObject();
    };
    result->btnHome = home->gameObject();
    result->btnReplay = replay->gameObject();
    result->btnNext = next->gameObject();
    // The unlock buttons take the places of replay (x 0) and next (x 200) and start switched off,
    // so each pair needs exactly one of its two on. A button that moves has to take its partner
    // along. Home has no such partner.
    result->btnUnlockAndReplay = unlock("UnlockAndReplay", 0, "OnClickBtnUnlockAndReplay", result->txtNumAdsRemainCurrentSong);
    result->btnUnlockAndNext = unlock("UnlockAndNext", 200, "OnClickBtnUnlockAndNext", result->txtNumAdsRemainNextSong);
    for (GameObject* b : {result->btnUnlockAndReplay.get(), result->btnUnlockAndNext.get()}) b->SetActive(false);

    // Where the result screen's cross-promotion banner goes.
    RectTransform* banner = ui::Rect("Banner", rect, {0.5f, 0}, {0, 60}, {640, 100});
    ui::Image(banner, Color(1, 1, 1, 0.08f), false);
    parts::Label("Text", banner, "More songs every week", 26, {0.5f, 0.5f}, {0, 0}, {600, 60}, kSoft);
    // Lies on the screen's root below the card, not in it, and stays hidden until it is switched
    // on through this field.
    result->banner = Hidden(banner->gameObject());
}

// The panel is a hidden child of the layer's root, so placing the layer shows nothing until that
// child is switched on. Replay goes to the panel's own controller; home and the badges' buttons
// remain for the scene to bind.
void BuildResultGameOver(GameObject& root) {
    RectTransform* rect = ScreenRoot(root);
    GameObject* panel = BuildGameOverPanel(rect);
    auto* over = panel->GetComponent<game::GameOverController>();
    BindButtons(panel, HudPrefabs::kReplayButton, over, "OnBtnReplayClick");
}

// Here too the panel stays hidden under the root after placing, and its next button is bound by
// the scene.
void BuildResultWeekClear(GameObject& root) {
    RectTransform* rect = ScreenRoot(root);
    BuildWeekClearPanel(rect);
}

}  // namespace

// Answers null when the prefab does not load, which callers must check. The copy is stretched, not
// the original, so the prefab keeps its reference size for the next use.
GameObject* PlaceLayer(const std::string& prefab, engine::Transform* canvas) {
    GameObject* original = engine::Resources::LoadPrefab(prefab);
    if (!original) return nullptr;
    GameObject* made = engine::Instantiate(original, canvas);
    if (auto* rect = made->transformAs<RectTransform>()) rect->Stretch();
    return made;
}

// Finds buttons in hidden panels too and compares the object's full name. With several of that
// name it answers the first one the search gives; with none, or without a root, null.
engine::Button* FindButton(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject()->name == name) return b;
    return nullptr;
}

// Binds every button of that name under the root, hidden ones included. A name that matches
// nothing is passed over silently, so a misspelt one shows up only as a button that does nothing.
void BindButtons(GameObject* root, const std::string& name, engine::Component* target, const std::string& operation) {
    if (!root) return;
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject()->name == name) parts::OnClick(b, target, operation);
}

// Has to run before PlaceLayer is asked for any of these paths. A scene chooses the kind of HUD by
// the path it loads.
void RegisterHudPrefabs() {
    engine::Resources::RegisterPrefab(HudPrefabs::kGameHud, BuildPlainHud);
    engine::Resources::RegisterPrefab(HudPrefabs::kGameHudTwoJondal, BuildTwoJondalHud);
    engine::Resources::RegisterPrefab(HudPrefabs::kGameHudCharacterTest, BuildCharacterTestHud);
    engine::Resources::RegisterPrefab(HudPrefabs::kSongResult, BuildSongResult);
    engine::Resources::RegisterPrefab(HudPrefabs::kGameOver, BuildResultGameOver);
    engine::Resources::RegisterPrefab(HudPrefabs::kWeekClear, BuildResultWeekClear);
}

}  // namespace content
