// The settings panel as the player meets it: opened from mode select's SETTINGS entry and from
// the pause panel, each row under a finger flips its own setting and its box, the steppers show
// what they store, and CLOSE goes back to the screen underneath.

#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/SettingsPanel.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "menus/SettingController.h"
#include "platform/Haptics.h"
#include "presentation/GameUI.h"
#include "presentation/widgets/CheckBoxAnimation.h"
#include "tests/support/MatchFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::SettingController;

// Taps through the settings panel, both in mode select and over a paused match, and compares what
// it shows with PlayerPrefs and SettingController. Child finds a control by name, Middle turns its
// rectangle into a screen point, and Tap pushes a press and a release there, so whatever lies on
// top receives them. The panel starts hidden, so a test has to open it before tapping its rows.
// Middle needs an object with a canvas above it.
engine::Vector2 Middle(const GameObject* go) {
    auto* rect = go->transformAs<engine::RectTransform>();
    const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>()->rootCanvas();
    const engine::Rect r = rect->rect();
    return canvas->WorldToScreen(rect->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
}

// Searches hidden objects too and returns the first match, or null. Names such as "Plus" and
// "Value" are looked up inside a stepper found first, so that another stepper's control is not
// picked up.
GameObject* Child(GameObject* root, const std::string& name) {
    for (auto* t : root->GetComponentsInChildren<engine::RectTransform>(true))
        if (t->gameObject()->name == name) return t->gameObject();
    return nullptr;
}

class SettingsPanelContentTest : public testing_support::MatchTest {
protected:
    void TearDown() override {
        // The haptics switch is static and not tied to this fixture, so it is turned back on
        // whatever a test did with the Vibration row.
        platform::Haptics::SetEnabled(true);
        MatchTest::TearDown();
    }
    // A finger down and up on the middle of the object, as the screen sees it.
    void Tap(GameObject* go) {
        ASSERT_NE(go, nullptr);
        // The point is worked out once, before the press, so the release lands in the same place
        // even if the press moves or hides the object.
        const engine::Vector2 at = Middle(go);
        for (auto kind : {engine::RawInputEvent::Kind::PointerDown, engine::RawInputEvent::Kind::PointerUp}) {
            engine::RawInputEvent e;
            e.kind = kind;
            e.position = at;
            engine::Input::Push(e);
            Step();
        }
    }
    GameObject* OpenModeSelect() {
        engine::SceneManager::LoadScene("ModeSelect2");
        Step(2);
        // The true argument includes inactive objects, without which the closed panel would not be
        // found. Null is passed on for the caller to assert.
        SettingController* panel = engine::FindObjectOfType<SettingController>(true);
        return panel ? panel->gameObject() : nullptr;
    }
    // Looks up the stepper, then its value box, then the text inside, with no null checks between:
    // the names must exist under the panel.
    static std::string ValueOf(GameObject* panel, const char* stepper) {
        return Child(Child(panel, stepper), "Value")->GetComponentInChildren<engine::Text>()->text;
    }
};

TEST_F(SettingsPanelContentTest, TheModeSelectEntryOpensThePanelAndItsStepperShowsWhatItStores) {
    GameObject* panel = OpenModeSelect();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    Tap(GameObject::Find(content::SettingsPanel::kOpenButton));
    ASSERT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(ValueOf(panel, "TimingOffset"), "0ms");
    EXPECT_EQ(ValueOf(panel, "BallHopSensitivity"), "2.7");

    GameObject* plus = Child(Child(panel, "TimingOffset"), "Plus");
    // Each tap adds 50, so two take the offset from 0 to 100. The label and the stored number are
    // checked separately, as either could lag behind the other.
    Tap(plus);
    Tap(plus);
    EXPECT_EQ(ValueOf(panel, "TimingOffset"), "100ms");
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), 100.0f);
    // One step here is 0.1, and the label keeps a single decimal: 2.7 becomes 2.6.
    Tap(Child(Child(panel, "BallHopSensitivity"), "Minus"));
    EXPECT_EQ(ValueOf(panel, "BallHopSensitivity"), "2.6");

    Tap(Child(panel, content::SettingsPanel::kCloseButton));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SettingsPanelContentTest, EachRowUnderAFingerFlipsItsOwnSettingAndItsBox) {
    // Pairs a row's object name with the preference key it has to write. A row wired to another
    // row's key would fail, because its own key would not change.
    const struct {
        const char* row;
        const char* key;
    } rows[] = {
        {"SoundEffects", "isSfxOn"},          {"Music", "isBgMusicOn"},
        {"Vibration", "isVibration"},         {"OpponentNotes", "isDisplayOpNote"},
        {"Ratings", "is_show_rating"},        {"Combo", "is_show_combo"},
        {"NoteSplash", "is_show_note_splash"}, {"FlashLights", "IsFlashLightEnable"},
        {"FrameRate", "is_show_fps"},         {"SongLength", "is_show_song_length"},
        {"Hud", "is_show_hud"},               {"GunSound", "isGunSFXOn"},
    };
    // Has to be stored before the scene loads. It also makes this row flip from 0 to 1, the
    // opposite way to a row that starts switched on.
    PlayerPrefs::SetInt("is_show_combo", 0);  // the box starts as stored
    GameObject* panel = OpenModeSelect();
    ASSERT_NE(panel, nullptr);
    Tap(GameObject::Find(content::SettingsPanel::kOpenButton));
    ASSERT_TRUE(panel->activeInHierarchy());
    for (auto r : rows) {
        SCOPED_TRACE(r.row);
        GameObject* row = Child(panel, r.row);
        ASSERT_NE(row, nullptr);
        auto* box = row->GetComponentInChildren<game::CheckBoxAnimation>();
        // A key with nothing stored counts as on, hence the default of 1.
        const int before = PlayerPrefs::GetInt(r.key, 1);
        EXPECT_EQ(box->isEnable, before > 0);
        Tap(row);
        // The default of -7 can match neither expected value, so a tap that stored nothing under
        // this key fails instead of passing by luck.
        EXPECT_EQ(PlayerPrefs::GetInt(r.key, -7), before > 0 ? 0 : 1);
        EXPECT_EQ(box->isEnable, before <= 0);
        EXPECT_EQ(Child(box->gameObject(), "On")->activeSelf(), box->isEnable) << "only the state's picture shows";
        // The two pictures must be in opposite states, which catches a box that shows both or
        // neither.
        EXPECT_NE(Child(box->gameObject(), "Off")->activeSelf(), box->isEnable);
    }
}

TEST_F(SettingsPanelContentTest, ThePausePanelOpensTheSettingsOverItselfAndGetsThemBack) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    GameObject* hud = m->gameUI->gameObject();
    // Pressed through the button object, not by touch; the settings button further down gets a
    // real tap.
    content::FindButton(hud, "Pause")->Press();
    Step();
    GameObject* pause = Child(hud, "PausePanel");
    ASSERT_TRUE(pause && pause->activeSelf());
    Tap(content::FindButton(pause, content::SettingsPanel::kOpenButton)->gameObject());
    // Searched from the HUD and not from the pause panel, with inactive objects included.
    SettingController* settings = hud->GetComponentInChildren<SettingController>(true);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->gameObject()->activeInHierarchy());
    EXPECT_TRUE(pause->activeSelf()) << "the pause panel stays behind";
    EXPECT_EQ(m->gameState, game::GameState::PAUSE);

    // The offset a player sets while paused is the one the match reads next.
    GameObject* minus = Child(Child(settings->gameObject(), "TimingOffset"), "Minus");
    // From the initial 0 one step down gives -50, so the offset may be negative.
    Tap(minus);
    EXPECT_EQ(ValueOf(settings->gameObject(), "TimingOffset"), "-50ms");
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), -50.0f);

    Tap(Child(settings->gameObject(), content::SettingsPanel::kCloseButton));
    // Closing must hide the settings alone: the pause panel stays up and the match stays paused.
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_TRUE(pause->activeSelf());
    EXPECT_EQ(m->gameState, game::GameState::PAUSE);
}

}  // namespace
