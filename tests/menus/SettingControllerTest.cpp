// The player's settings as the match and the HUD read them: defaults, the "above 0" rule and
// the switches that need the HUD master switch too; then the settings panel's handlers, its two
// steppers, its start-up and the switches it throws outside the store (haptics, sound).

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "menus/SettingController.h"
#include "modes/hop/HopModeConfig.h"
#include "platform/Haptics.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/widgets/CheckBoxAnimation.h"
#include "tests/support/AudioTestUtil.h"
#include "tests/support/EngineTest.h"

using engine::PlayerPrefs;
using game::SettingController;

namespace {

// Checks the settings from both ends: static readers against values put straight into PlayerPrefs,
// then the panel's handlers against what they leave there. The first fixture needs only the store.
// The second adds a panel, and puts back the haptics switch and the configured note direction,
// which are process-wide and would otherwise reach later tests. One table of on/off settings
// drives both the handler test and the start-up test. The last tests follow a switch out of the
// store, into the device haptics and the audio mixer.
class SettingControllerTest : public testing_support::EngineTest {};

TEST_F(SettingControllerTest, EverySwitchIsOnUntilStoredAtZeroOrBelow) {
    // The readers ending in Status also need is_show_hud, so for them this table tests the own key
    // with the master switch on.
    const struct {
        const char* key;
        bool (*read)();
    } switches[] = {
        {"is_show_hud", &SettingController::IsShowHUD},
        {"is_show_fps", &SettingController::IsShowFPSStatus},
        {"is_show_rating", &SettingController::IsShowRatingStatus},
        {"is_show_combo", &SettingController::IsShowComboStatus},
        {"is_show_song_length", &SettingController::IsShowSongLengthStatus},
        {"isDisplayOpNote", &SettingController::isDisplayOpNote},
        {"IsFlashLightEnable", &SettingController::isFlashLightEnable},
        {"is_show_note_splash", &SettingController::IsShowNoteSplash},
        {"isVibration", &SettingController::isVibration},
    };
    for (const auto& s : switches) {
        // Removes the key first, so the default is what gets read.
        PlayerPrefs::DeleteKey(s.key);
        EXPECT_TRUE(s.read()) << s.key << " without a stored value";
        // Zero and a negative value both mean off. The rule is "above 0", not "not zero".
        for (int stored : {0, -1}) {
            PlayerPrefs::SetInt(s.key, stored);
            EXPECT_FALSE(s.read()) << s.key << " = " << stored;
        }
        // Any value above 0 is on, not just 1. It also leaves is_show_hud on at 2, which the
        // combined readers further down the table rely on.
        PlayerPrefs::SetInt(s.key, 2);
        EXPECT_TRUE(s.read()) << s.key << " = 2";
    }
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), 0.0f);
    // A negative offset is read back as stored, with no clamp at zero.
    PlayerPrefs::SetFloat("timeNoteDelay", -50.0f);
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), -50.0f);
}

TEST_F(SettingControllerTest, TheHudSwitchTurnsOffEveryCombinedSwitch) {
    // The parts' own keys are not stored and so count as on, which leaves the master switch as the
    // one reason for the false results.
    PlayerPrefs::SetInt("is_show_hud", 0);
    EXPECT_FALSE(SettingController::IsShowFPSStatus());
    EXPECT_FALSE(SettingController::IsShowRatingStatus());
    EXPECT_FALSE(SettingController::IsShowComboStatus());
    EXPECT_FALSE(SettingController::IsShowSongLengthStatus());
    EXPECT_TRUE(SettingController::IsShowRating()) << "its own switch is still on";
    EXPECT_TRUE(SettingController::isFlashLightEnable()) << "not a HUD part";
}

}  // namespace

namespace {

using engine::GameObject;
using game::AudioManager2;
using game::CheckBoxAnimation;
using Handler = void (SettingController::*)();
using Reader = bool (*)();

class SettingsPanelTest : public testing_support::EngineTest {
protected:
    // Undoes the changes outside the store before the base fixture is torn down.
    void TearDown() override {
        platform::Haptics::SetEnabled(true);  // the switch is process-wide
        game::GameConfig::defaultNoteDirection = savedDirection;
        EngineTest::TearDown();
    }
    // A bare panel with no boxes or texts attached. Handlers called on it must cope without
    // widgets, and a test attaches only the ones it wants to read.
    SettingController* Panel() { return GameObject::Create("Settings")->AddComponent<SettingController>(); }
    // Taken when the fixture is constructed, before a test body can change the configured value.
    int savedDirection = game::GameConfig::defaultNoteDirection;
};

// One on/off setting with its key, its reader, its writer and the handler its button runs.
struct OnOffRow {
    const char* key;
    Reader read;
    void (*write)(bool);
    Handler handler;
    bool flushed;  // written to disk right away
};

// The readers are those of each setting's own key, not the ones combined with the HUD switch, so
// turning is_show_hud off does not seem to change other rows. The order matters too: the start-up
// test pairs its boxes with these rows by index.
const OnOffRow kOnOff[] = {
    {"isSfxOn", &SettingController::isSfxOn, &SettingController::SetIsSfxOn, &SettingController::OnSfxClick, false},
    {"isBgMusicOn", &SettingController::isBgMusicOn, &SettingController::SetIsBgMusicOn,
     &SettingController::OnBgMusicClick, false},
    {"isVibration", &SettingController::isVibration, &SettingController::SetIsVibration,
     &SettingController::OnVibrationClick, false},
    {"isDisplayOpNote", &SettingController::isDisplayOpNote, &SettingController::SetIsDisplayOpNote,
     &SettingController::OnDisPlayOpNoteClick, false},
    {"is_show_rating", &SettingController::IsShowRating, &SettingController::SetIsShowRating,
     &SettingController::OnShowRatingClick, false},
    {"is_show_combo", &SettingController::IsShowCombo, &SettingController::SetIsShowCombo,
     &SettingController::OnShowComboClick, false},
    {"is_show_note_splash", &SettingController::IsShowNoteSplash, &SettingController::SetIsShowNoteSplash,
     &SettingController::OnShowNoteSplashClick, false},
    {"IsFlashLightEnable", &SettingController::isFlashLightEnable, &SettingController::SetIsFlashLightEnable,
     &SettingController::OnShowFlashLightClick, true},
    {"is_show_fps", &SettingController::IsShowFPS, &SettingController::SetIsShowFPS,
     &SettingController::OnShowFPSClick, false},
    {"is_show_song_length", &SettingController::IsShowSongLength, &SettingController::SetIsShowSongLength,
     &SettingController::OnShowSongLengthClick, false},
    {"is_show_hud", &SettingController::IsShowHUD, &SettingController::SetIsShowHUD,
     &SettingController::OnShowHUDClick, false},
    {"isGunSFXOn", &SettingController::IsGunSFXOn, &SettingController::SetIsGunSFXOn,
     &SettingController::OnGunSFXClick, false},
};

TEST_F(SettingsPanelTest, EachHandlerFlipsItsOwnKeyAsOneOrZeroAndOnlyTheMarkedOnesReachTheDisk) {
    SettingController* panel = Panel();
    for (const OnOffRow& row : kOnOff) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(row.read()) << "on with nothing stored";
        // Clears the pending state, so a pending write seen after the click comes from the
        // handler.
        PlayerPrefs::Save();
        (panel->*row.handler)();
        EXPECT_FALSE(row.read());
        // The fallback of -7 tells a stored 0 from a key that was never written.
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -7), 0);
        EXPECT_EQ(PlayerPrefs::HasPendingWrites(), !row.flushed);
        for (const OnOffRow& other : kOnOff) {
            // Both names come from the same table, so comparing the pointers is enough to skip the
            // row itself.
            if (other.key != row.key) {
                EXPECT_TRUE(other.read()) << other.key << " is left alone";
            }
        }
        (panel->*row.handler)();
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -7), 1);
        // A stored 2 reads as on, so the handler turns it off rather than to 3.
        PlayerPrefs::SetInt(row.key, 2);
        (panel->*row.handler)();
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -7), 0);
        // Checks the writer and leaves the setting at 1, so this row reads as on when later rows
        // check that the others are left alone.
        row.write(true);
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -7), 1);
    }
}

TEST_F(SettingsPanelTest, AFreshInstallReadsTheOffsetSensitivityAndConfiguredDirection) {
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), 0.0f);
    EXPECT_EQ(SettingController::PlayerSensitivity(), game::HopModeConfig::defaultSensitivity);
    EXPECT_FLOAT_EQ(game::HopModeConfig::defaultSensitivity, 2.7f);
    // Nothing is stored, so the configured direction is what comes back. Trying both values shows
    // it is read at each call and not fixed at one of them.
    for (int configured : {0, 1}) {
        game::GameConfig::defaultNoteDirection = configured;
        EXPECT_EQ(SettingController::CurrentNoteDirection(), configured);
    }
}

TEST_F(SettingsPanelTest, NoteDirectionTogglesToOneFromAnythingButOneAndIsSavedAtOnce) {
    // Only a stored 1 goes to 0; everything else goes to 1. So 2 becomes 1, and so does -1, which
    // is not the "above 0" rule of the other switches.
    const struct {
        int stored;
        int after;
    } cases[] = {{0, 1}, {1, 0}, {2, 1}, {-1, 1}, {5, 1}};
    SettingController* panel = Panel();
    for (auto c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt("currentNoteDirection", c.stored);
        panel->OnNoteDirectionClick();
        EXPECT_EQ(PlayerPrefs::GetInt("currentNoteDirection", -7), c.after);
        // The SetInt above left a write pending, so finding none here means the handler itself
        // saved.
        EXPECT_FALSE(PlayerPrefs::HasPendingWrites());
    }
}

TEST_F(SettingsPanelTest, OffsetStepsByFiftyWithoutBoundsAndShowsWholeMilliseconds) {
    SettingController* panel = Panel();
    // Attached before the first frame, because Start writes the stored offset into it.
    panel->txtDelayTime = GameObject::Create("Delay")->AddComponent<engine::Text>();
    Step();  // Start shows the stored offset
    EXPECT_EQ(panel->txtDelayTime->text, "0ms");
    panel->OnAddDelayTime();
    panel->OnAddDelayTime();
    EXPECT_EQ(panel->txtDelayTime->text, "100ms");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("timeNoteDelay"), 100.0f);
    // From 100, 22 steps of 50 take off 1,100, which gives -1,000.
    for (int i = 0; i < 22; ++i) panel->OnMinusDelayTime();
    EXPECT_EQ(panel->txtDelayTime->text, "-1000ms") << "twenty steps below zero, no lower bound";
    // 400 steps of 50 add 20,000 to -1,000, which gives 19,000.
    for (int i = 0; i < 400; ++i) panel->OnAddDelayTime();
    EXPECT_EQ(panel->txtDelayTime->text, "19000ms") << "no upper bound";

    const struct {
        float ms;
        const char* text;
    } texts[] = {{0, "0ms"}, {-50, "-50ms"}, {12.5f, "12.5ms"}, {1000, "1000ms"}};
    // Whole values are shown without decimals, while a fraction that is stored is kept: 12.5 stays
    // "12.5ms".
    for (auto t : texts) EXPECT_EQ(SettingController::DelayText(t.ms), t.text) << t.ms;
}

TEST_F(SettingsPanelTest, SensitivityStepsOnTheTenthGridAndStaysBetweenHalfAndTen) {
    // Each step rounds to the nearest tenth first and then moves by one. So 0.55 counts as 0.6 and
    // goes to 0.7 or 0.5, and 2.749 counts as 2.7. Each direction clamps only at its own end: 25
    // goes up to 10 but down to 24.9, and 0.1 goes down to 0.5 but up to 0.2.
    const struct {
        float from;
        float up;
        float down;
    } cases[] = {
        // 9.95f is just below 9.95, so a step down rounds to 9.8.
        {2.7f, 2.8f, 2.6f}, {10.0f, 10.0f, 9.9f}, {0.5f, 0.6f, 0.5f}, {9.95f, 10.0f, 9.8f},
        {0.55f, 0.7f, 0.5f}, {25.0f, 10.0f, 24.9f}, {0.1f, 0.2f, 0.5f}, {2.749f, 2.8f, 2.6f},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.from);
        // Compared exactly and not within a tolerance, so a step has to give the same float as the
        // literal, with no error left from adding 0.1.
        EXPECT_EQ(SettingController::SensitivityStepUp(c.from), c.up);
        EXPECT_EQ(SettingController::SensitivityStepDown(c.from), c.down);
    }
    // A long walk never leaves the grid: every value shows with one decimal at most.
    float v = 2.7f;
    // 73 steps reach 10 from 2.7 and 95 go from there down to 0.5, so both walks spend their
    // remaining steps against a bound.
    for (int i = 0; i < 120; ++i) v = SettingController::SensitivityStepUp(v);
    EXPECT_EQ(v, 10.0f);
    for (int i = 0; i < 200; ++i) v = SettingController::SensitivityStepDown(v);
    EXPECT_EQ(v, 0.5f);
}

TEST_F(SettingsPanelTest, SensitivityButtonsStoreAtOnceAndShowTheShortForm) {
    SettingController* panel = Panel();
    panel->txtPebblonPlayerSensitivity = GameObject::Create("Sensitivity")->AddComponent<engine::Text>();
    Step();
    EXPECT_EQ(panel->txtPebblonPlayerSensitivity->text, "2.7");
    panel->OnAddPebblonePlayerSensitivity();
    EXPECT_EQ(panel->txtPebblonPlayerSensitivity->text, "2.8");
    // An exact match in the store, and the next line shows that it was also saved without a
    // separate call.
    EXPECT_EQ(PlayerPrefs::GetFloat("player_sensitivity"), 2.8f);
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());
    // Changed behind the panel's back: the next click has to start from the store and not from the
    // 2.8 still on show. The first click gives 0.5 and the second stays there.
    PlayerPrefs::SetFloat("player_sensitivity", 0.6f);
    panel->OnMinusPebblonPlayerSensitivity();
    panel->OnMinusPebblonPlayerSensitivity();
    EXPECT_EQ(panel->txtPebblonPlayerSensitivity->text, "0.5");
    PlayerPrefs::SetFloat("player_sensitivity", 9.9f);
    panel->OnAddPebblonePlayerSensitivity();
    panel->OnAddPebblonePlayerSensitivity();
    // 9.9 steps to 10 and is held there. A whole value is shown without a decimal.
    EXPECT_EQ(panel->txtPebblonPlayerSensitivity->text, "10");
}

TEST_F(SettingsPanelTest, StartShowsEveryBoxAsStoredWithoutAnimating) {
    SettingController* panel = Panel();
    std::vector<CheckBoxAnimation*> boxes;
    // Pointers to the panel's box fields, listed in the order of kOnOff, since the loop below
    // joins box and key by index.
    engine::Ref<CheckBoxAnimation>* fields[] = {
        &panel->settingSFX,           &panel->settingMusic,          &panel->settingVibration,
        &panel->settingOpponentNote,  &panel->settingShowRating,     &panel->settingShowCombo,
        &panel->settingShowNoteSplash, &panel->settingShowFlashLight, &panel->settingShowFPS,
        &panel->settingShowSongLength, &panel->settingShowHUD,       &panel->settingGunSFX,
    };
    // This checks the number of entries only. When a setting is added, its place in both lists has
    // to be matched by hand.
    static_assert(std::size(fields) == std::size(kOnOff), "one box per on/off setting, in the table's order");
    for (size_t i = 0; i < std::size(fields); ++i) {
        auto* box = GameObject::Create(kOnOff[i].key)->AddComponent<CheckBoxAnimation>();
        // Even rows begin on with 0 stored and odd rows begin off with 1 stored, so every box has
        // to change, and one that Start skips is found.
        box->isEnable = i % 2 == 0;  // the opposite of what will be stored
        *fields[i] = box;
        boxes.push_back(box);
        PlayerPrefs::SetInt(kOnOff[i].key, i % 2 == 0 ? 0 : 1);
    }
    // A single frame runs Start, and the boxes must already be right after it.
    Step();
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->isEnable, i % 2 != 0) << kOnOff[i].key;
}

TEST_F(SettingsPanelTest, TheHudSwitchHidesEveryCombinedPartButKeepsTheirOwnSettings) {
    const struct {
        const char* own;
        Reader combined;
    } parts[] = {{"is_show_fps", &SettingController::IsShowFPSStatus},
                 {"is_show_rating", &SettingController::IsShowRatingStatus},
                 {"is_show_combo", &SettingController::IsShowComboStatus},
                 {"is_show_song_length", &SettingController::IsShowSongLengthStatus}};
    SettingController* panel = Panel();
    for (auto p : parts) {
        SCOPED_TRACE(p.own);
        // All four combinations: a part is shown only when the HUD switch and its own are both on.
        for (int hud : {1, 0})
            for (int own : {1, 0}) {
                PlayerPrefs::SetInt("is_show_hud", hud);
                PlayerPrefs::SetInt(p.own, own);
                EXPECT_EQ(p.combined(), hud && own) << "hud " << hud << " own " << own;
            }
        // Both are set back to 1, because the loop ended with both at 0 and the click would have
        // turned the HUD on.
        PlayerPrefs::SetInt("is_show_hud", 1);
        PlayerPrefs::SetInt(p.own, 1);
        panel->OnShowHUDClick();
        EXPECT_FALSE(p.combined());
        EXPECT_EQ(PlayerPrefs::GetInt(p.own), 1) << "its own setting stays as stored";
    }
}

TEST_F(SettingsPanelTest, VibrationSwitchesTheDeviceHapticsAndApplySettingFollowsTheStore) {
    SettingController* panel = Panel();
    // Nothing is stored, so vibration counts as on and the first click turns it off. The device
    // switch must follow in the same call.
    panel->OnVibrationClick();
    EXPECT_FALSE(platform::Haptics::enabled());
    // Cleared after switching off, so only the two pulses below could be counted.
    platform::Haptics::ResetCounts();
    platform::Haptics::MediumImpact();
    platform::Haptics::Failure();
    EXPECT_EQ(platform::Haptics::mediumImpactCount() + platform::Haptics::failureCount(), 0) << "pulses do nothing";
    panel->OnVibrationClick();
    EXPECT_TRUE(platform::Haptics::enabled());

    // ApplySetting brings the device in line with a value written straight to the store, by the
    // same rule: 1 and 4 switch it on, 0 and -3 off.
    for (int stored : {0, 1, -3, 4}) {
        PlayerPrefs::SetInt("isVibration", stored);
        SettingController::ApplySetting();
        EXPECT_EQ(platform::Haptics::enabled(), stored > 0) << stored;
    }
}

// Music and effects on the game-wide audio manager, heard through the mixer: each switch silences
// its own group and leaves the other as it was.
TEST_F(SettingsPanelTest, SoundSwitchesSilenceTheirOwnGroupInTheMixer) {
    AudioManager2* audio = AudioManager2::Instance();
    ASSERT_NE(audio, nullptr);
    // The two clips have different levels, so the sum in the mixer shows which group is still
    // heard.
    audio->PlayBGMusic(testing_support::MakeToneClip(30, 0.5f, "music"), false);
    audio->PlaySFX(testing_support::MakeToneClip(30, 0.4f, "effect"), "");
    Step();
    // The level expected from each group is its clip's level times that group's default volume.
    const float music = 0.5f * AudioManager2::DEFAULT_MUSIC_VALUE;
    const float effects = 0.4f * AudioManager2::DEFAULT_VOLUME_VALUE;
    ASSERT_NEAR(testing_support::RenderedLevel(), music + effects, 1e-5f);

    SettingController* panel = Panel();
    // The steps build on each other: effects off leaves the music, music off leaves silence,
    // effects on brings back the effects alone, and music on restores the full sum.
    const struct {
        Handler click;
        const char* key;
        int stored;
        float heard;
    } steps[] = {
        {&SettingController::OnSfxClick, "isSfxOn", 0, music},
        {&SettingController::OnBgMusicClick, "isBgMusicOn", 0, 0.0f},
        {&SettingController::OnSfxClick, "isSfxOn", 1, effects},
        {&SettingController::OnBgMusicClick, "isBgMusicOn", 1, music + effects},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.key) + " -> " + std::to_string(s.stored));
        (panel->*s.click)();
        EXPECT_EQ(PlayerPrefs::GetInt(s.key, -7), s.stored);
        // A frame passes between the click and the reading, as it did before the first level was
        // taken.
        Step();
        EXPECT_NEAR(testing_support::RenderedLevel(), s.heard, 1e-5f);
    }
    // After going off and on again, both volumes are back at their defaults.
    EXPECT_FLOAT_EQ(audio->sfxVolume(), AudioManager2::DEFAULT_VOLUME_VALUE);
    EXPECT_FLOAT_EQ(audio->musicVolume(), AudioManager2::DEFAULT_MUSIC_VALUE);
}

}  // namespace
