// The player's settings as the match and the HUD read them: defaults, the "above 0" rule and
// the switches that need the HUD master switch too.

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "menus/SettingController.h"
#include "tests/support/EngineTest.h"

using engine::PlayerPrefs;
using game::SettingController;

namespace {

class SettingControllerTest : public testing_support::EngineTest {};

TEST_F(SettingControllerTest, EverySwitchIsOnUntilStoredAtZeroOrBelow) {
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
        PlayerPrefs::DeleteKey(s.key);
        EXPECT_TRUE(s.read()) << s.key << " without a stored value";
        for (int stored : {0, -1}) {
            PlayerPrefs::SetInt(s.key, stored);
            EXPECT_FALSE(s.read()) << s.key << " = " << stored;
        }
        PlayerPrefs::SetInt(s.key, 2);
        EXPECT_TRUE(s.read()) << s.key << " = 2";
    }
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), 0.0f);
    PlayerPrefs::SetFloat("timeNoteDelay", -50.0f);
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), -50.0f);
}

TEST_F(SettingControllerTest, TheHudSwitchTurnsOffEveryCombinedSwitch) {
    PlayerPrefs::SetInt("is_show_hud", 0);
    EXPECT_FALSE(SettingController::IsShowFPSStatus());
    EXPECT_FALSE(SettingController::IsShowRatingStatus());
    EXPECT_FALSE(SettingController::IsShowComboStatus());
    EXPECT_FALSE(SettingController::IsShowSongLengthStatus());
    EXPECT_TRUE(SettingController::IsShowRating()) << "its own switch is still on";
    EXPECT_TRUE(SettingController::isFlashLightEnable()) << "not a HUD part";
}

}  // namespace
