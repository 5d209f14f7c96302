#include "menus/SettingController.h"

#include "engine/PlayerPrefs.h"

namespace game {
namespace {

bool IsOn(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 1) > 0;
}

}  // namespace

bool SettingController::IsShowHUD() { return IsOn(kShowHudKey); }
bool SettingController::IsShowFPS() { return IsOn(kShowFpsKey); }
bool SettingController::IsShowRating() { return IsOn(kShowRatingKey); }
bool SettingController::IsShowCombo() { return IsOn(kShowComboKey); }
bool SettingController::IsShowSongLength() { return IsOn(kShowSongLengthKey); }

bool SettingController::IsShowFPSStatus() { return IsShowFPS() && IsShowHUD(); }
bool SettingController::IsShowRatingStatus() { return IsShowRating() && IsShowHUD(); }
bool SettingController::IsShowComboStatus() { return IsShowCombo() && IsShowHUD(); }
bool SettingController::IsShowSongLengthStatus() { return IsShowSongLength() && IsShowHUD(); }

bool SettingController::isDisplayOpNote() { return IsOn(kDisplayOpNoteKey); }
bool SettingController::isFlashLightEnable() { return IsOn(kFlashLightKey); }
bool SettingController::IsShowNoteSplash() { return IsOn(kShowNoteSplashKey); }
bool SettingController::isVibration() { return IsOn(kVibrationKey); }

float SettingController::timeNoteDelay() {
    return engine::PlayerPrefs::GetFloat(kTimeNoteDelayKey, 0.0f);
}

}  // namespace game
