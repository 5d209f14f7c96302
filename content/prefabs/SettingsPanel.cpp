/*
 * Builds the settings screen: a dimmed backdrop, a card with a two-column grid of check rows, two
 * stepper rows and a close button. The rows hand their check box or value text to the
 * SettingController on the root, and taps come back to it as operations called by name.
 * SettingsPanel::Build and the registered prefab both go through BuildInto, so a change there
 * reaches both. The finished panel starts hidden.
 */
#include "content/prefabs/SettingsPanel.h"

#include "content/prefabs/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/SettingController.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/ButtonSounds.h"
#include "presentation/widgets/CheckBoxAnimation.h"
#include "presentation/widgets/ImageAnimate.h"
#include "presentation/widgets/ObjectSwitches.h"

namespace content {
namespace {

namespace ui = platform::ui;
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using game::CheckBoxAnimation;
using game::SettingController;

const Color kDim(0.03f, 0.02f, 0.08f, 0.7f);
const Color kInk(0.11f, 0.08f, 0.2f);
const Color kBoxInk(0.11f, 0.08f, 0.2f, 0.85f);

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCardSize{660, 1160};
// Row positions are measured from the card's top edge, so they are negative and grow downwards.
constexpr float kFirstRowY = -160;
constexpr float kRowStep = 86;
// Distance of each column's centre from the card's middle. Rows 300 wide then span 10 to 310 on
// either side, which leaves a gap of 20 between the columns and stays inside the card's half width
// of 330.
constexpr float kColumnX = 160;

// Adds the tap sound and returns the same button, so it can wrap the call that creates one.
engine::Button* Clickable(engine::Button* button) {
    button->gameObject()->AddComponent<game::ButtonSound>();
    return button;
}

// One picture that the check box shows for its state; a single frame looks right even while the
// game is paused, when frame animations stand still.
game::ImageAnimate* StatePicture(const char* name, RectTransform* box, const char* art) {
    RectTransform* rect = ui::Rect(name, box, kCentre, {0, 0}, {46, 46});
    engine::Image* image = ui::Image(rect, Color::white(), false);
    image->sprite = parts::UiSprite(art);
    image->preserveAspect = true;
    auto* animate = rect->gameObject()->AddComponent<game::ImageAnimate>();
    // The animation's only frame is the picture already on the image, so playing it changes
    // nothing visible.
    animate->spriteList = {image->sprite};
    animate->timeChange = 0.05f;
    animate->isLoop = false;
    animate->autoPlay = false;
    return animate;
}

// A row that toggles its box and calls the controller's handler when tapped anywhere on it.
Ref<CheckBoxAnimation> CheckRow(const std::string& name, Transform* card, int index, const std::string& caption,
                                SettingController* controller, const char* handler) {
    // Even indexes go left and odd ones right, and the integer division below moves down a row
    // after each pair. Index 5 lands in the right column at y = -160 - 86 x 2 = -332.
    const float x = index % 2 == 0 ? -kColumnX : kColumnX;
    const float y = kFirstRowY - kRowStep * static_cast<float>(index / 2);
    RectTransform* row = ui::Rect(name, card, kTop, {x, y}, {300, 74});
    // A fully transparent image that still takes taps. It gives the button a hit area of the whole
    // 300 x 74 row, not just the box or the caption.
    ui::Image(row, Color(0, 0, 0, 0), true);
    auto* button = Clickable(row->gameObject()->AddComponent<engine::Button>());

    RectTransform* box = ui::Rect("Box", row, {0, 0.5f}, {36, 0}, {60, 60});
    // Not a tap target, so the row's image behind it receives the tap.
    ui::Image(box, kBoxInk, false);
    auto* check = box->gameObject()->AddComponent<CheckBoxAnimation>();
    check->enable = StatePicture("On", box, "star_filled");
    check->disable = StatePicture("Off", box, "star_empty");
    check->Init(true);

    engine::Text* label = parts::Label("Label", row, caption, 25, {0, 0.5f}, {190, 0}, {220, 70}, kInk);
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->fontStyle = engine::FontStyle::Bold;

    // One tap has two bindings: the box flips its own picture, and the controller's handler is
    // called without an argument. The handler is not told the box's new state, so the two must
    // start out in agreement.
    parts::OnClick(button, check, "Toggle");
    // The handler is found by its name at run time, so renaming an operation on the controller
    // means changing the string here too; the compiler will not notice a mismatch.
    parts::OnClick(button, controller, handler);
    return check;
}

// A caption, a minus button, the value and a plus button.
Ref<engine::Text> Stepper(const std::string& name, Transform* card, float y, const std::string& caption,
                          SettingController* controller, const char* minus, const char* plus) {
    // Offsets are from the row's centre. The caption ends at -20, the minus button spans 8 to 92,
    // the value 95 to 225 and the plus button 228 to 312, so widening one piece means moving its
    // neighbours.
    RectTransform* row = ui::Rect(name, card, kTop, {0, y}, {600, 90});
    engine::Text* label = parts::Label("Label", row, caption, 26, kCentre, {-160, 0}, {280, 80}, kInk);
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->fontStyle = engine::FontStyle::Bold;
    parts::OnClick(Clickable(parts::CaptionButton("Minus", row, "-", kCentre, {50, 0}, {84, 76})), controller, minus);
    RectTransform* value = ui::Rect("Value", row, kCentre, {160, 0}, {130, 76});
    ui::Image(value, kBoxInk, false);
    // Left empty: the returned text is stored on the controller, which has to write the current
    // value into it.
    engine::Text* text = ui::Text(ui::Stretched("Text", value), "", 28, Color::white());
    text->fontStyle = engine::FontStyle::Bold;
    parts::OnClick(Clickable(parts::CaptionButton("Plus", row, "+", kCentre, {270, 0}, {84, 76})), controller, plus);
    return text;
}

// Works on a root that has no RectTransform yet and adds one, together with the controller and the
// component that hides the panel. Both must exist before the rows and the close button bind to
// them.
void BuildInto(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    // The full reference screen. The prefab keeps this fixed size, while Build replaces it by
    // stretching over its parent.
    rect->SetSizeDelta({720, 1280});
    ui::Image(rect, kDim);  // keeps taps off what is behind it
    auto* controller = root.AddComponent<SettingController>();
    auto* display = root.AddComponent<game::ObjectDisplayController>();

    RectTransform* card = ui::Rect("Card", rect, kCentre, {0, 0}, kCardSize);
    engine::Image* art = ui::Image(card, Color::white(), true);
    // The border keeps the corners of the art undistorted while the middle stretches to the card's
    // 660 x 1160.
    art->sprite = parts::UiSprite("popup", {44, 40, 44, 40});
    art->type = engine::Image::Type::Sliced;
    engine::Text* title = parts::Label("Title", card, "Settings", 48, kTop, {0, -70}, {560, 80}, kInk);
    title->fontStyle = engine::FontStyle::Bold;

    SettingController& c = *controller;
    // Running index of the check rows. It sets each row's place in the grid, so inserting or
    // reordering a line moves the rows after it.
    int i = 0;
    c.settingSFX = CheckRow("SoundEffects", card, i++, "Sound effects", controller, "OnSfxClick");
    c.settingMusic = CheckRow("Music", card, i++, "Music", controller, "OnBgMusicClick");
    c.settingVibration = CheckRow("Vibration", card, i++, "Vibration", controller, "OnVibrationClick");
    c.settingOpponentNote = CheckRow("OpponentNotes", card, i++, "Opponent notes", controller, "OnDisPlayOpNoteClick");
    c.settingShowRating = CheckRow("Ratings", card, i++, "Hit ratings", controller, "OnShowRatingClick");
    c.settingShowCombo = CheckRow("Combo", card, i++, "Combo", controller, "OnShowComboClick");
    c.settingShowNoteSplash = CheckRow("NoteSplash", card, i++, "Note splash", controller, "OnShowNoteSplashClick");
    c.settingShowFlashLight = CheckRow("FlashLights", card, i++, "Flash lights", controller, "OnShowFlashLightClick");
    c.settingShowFPS = CheckRow("FrameRate", card, i++, "Frame rate", controller, "OnShowFPSClick");
    c.settingShowSongLength = CheckRow("SongLength", card, i++, "Song length", controller, "OnShowSongLengthClick");
    c.settingShowHUD = CheckRow("Hud", card, i++, "HUD", controller, "OnShowHUDClick");
    c.settingGunSFX = CheckRow("GunSound", card, i++, "Gun sound", controller, "OnGunSFXClick");

    // Starts the steppers below the grid. The + 1 rounds an odd count up to a full row, so 11 and
    // 12 check rows give the same result. With the 12 above, this is -160 - 86 x 6 - 40 = -716,
    // and the second stepper sits 110 lower at -826.
    const float steppers = kFirstRowY - kRowStep * static_cast<float>((i + 1) / 2) - 40;
    c.txtDelayTime = Stepper("TimingOffset", card, steppers, "Timing offset", controller, "OnMinusDelayTime",
                             "OnAddDelayTime");
    c.txtPebblonPlayerSensitivity = Stepper("BallHopSensitivity", card, steppers - 110, "Ball-hop sensitivity",
                                            controller, "OnMinusPebblonPlayerSensitivity",
                                            "OnAddPebblonePlayerSensitivity");

    // Anchored to the card's bottom edge, unlike the rows. Further rows push the steppers down
    // towards it, so the card height needs checking when the list grows.
    engine::Button* close = Clickable(
        parts::CaptionButton(SettingsPanel::kCloseButton, card, "CLOSE", {0.5f, 0}, {0, 90}, {260, 90}, true));
    // Closing goes to the display component on the root, not to the settings controller.
    parts::OnClick(close, display, "Hide");
    // Hidden only after everything is built and bound. Whoever creates the panel has to activate
    // it.
    root.SetActive(false);
}

}  // namespace

// Returns the panel still inactive, owned by the object tree under the parent.
GameObject* SettingsPanel::Build(Transform* parent) {
    GameObject* root = GameObject::Create("SettingsPanel", parent);
    BuildInto(*root);
    // Has to follow BuildInto, which adds the RectTransform and sets the fixed size that this
    // overrides.
    root->transformAs<RectTransform>()->Stretch();
    return root;
}

void RegisterSettingsPanel() { engine::Resources::RegisterPrefab(SettingsPanel::kPrefab, BuildInto); }

}  // namespace content
