/*
 * Reads and writes the player's settings in PlayerPrefs and drives the panel that edits them. The
 * panel holds no copy of a value: a handler changes the store, then reads it back to update a
 * text, the audio or the haptics. That order has to stay, since reading first would apply the old
 * value. On/off settings share the small helpers at the top, while the note direction, the delay
 * and the sensitivity have their own getters and defaults.
 */
#include "menus/SettingController.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "core/NumberText.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "modes/hop/HopModeConfig.h"
#include "platform/Haptics.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/widgets/CheckBoxAnimation.h"

namespace game {
using engine::PlayerPrefs;

namespace {

bool IsOn(const char* key) { return PlayerPrefs::GetInt(key, 1) > 0; }
void Store(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }
// A key that was never written reads as on, so its first flip stores 0.
void Flip(const char* key) { Store(key, !IsOn(key)); }

// A box that is not bound is skipped, so a panel may leave rows out.
void Init(const engine::Ref<CheckBoxAnimation>& box, bool value) {
    if (box) box->Init(value);
}

// On the 0.1 grid, so repeated steps never drift away from it.
float OnGrid(double value) { return static_cast<float>(std::lround(value * 10.0)) / 10.0f; }

}  // namespace

const engine::OperationTable* SettingController::Operations() const {
    using engine::Op;
    // Built once, on top of the base class's table. The strings repeat the method names exactly,
    // odd spellings included: the add handler says "Pebblone" and the minus handler "Pebblon".
    // Renaming a handler means checking whatever refers to it by this string.
    static const engine::OperationTable table(
        Super::Operations(),
        {Op("OnSfxClick", &SettingController::OnSfxClick),
         Op("OnBgMusicClick", &SettingController::OnBgMusicClick),
         Op("OnVibrationClick", &SettingController::OnVibrationClick),
         Op("OnDisPlayOpNoteClick", &SettingController::OnDisPlayOpNoteClick),
         Op("OnShowRatingClick", &SettingController::OnShowRatingClick),
         Op("OnShowComboClick", &SettingController::OnShowComboClick),
         Op("OnShowNoteSplashClick", &SettingController::OnShowNoteSplashClick),
         Op("OnShowFlashLightClick", &SettingController::OnShowFlashLightClick),
         Op("OnShowFPSClick", &SettingController::OnShowFPSClick),
         Op("OnShowSongLengthClick", &SettingController::OnShowSongLengthClick),
         Op("OnShowHUDClick", &SettingController::OnShowHUDClick),
         Op("OnGunSFXClick", &SettingController::OnGunSFXClick),
         Op("OnNoteDirectionClick", &SettingController::OnNoteDirectionClick),
         Op("OnAddDelayTime", &SettingController::OnAddDelayTime),
         Op("OnMinusDelayTime", &SettingController::OnMinusDelayTime),
         Op("OnAddPebblonePlayerSensitivity", &SettingController::OnAddPebblonePlayerSensitivity),
         Op("OnMinusPebblonPlayerSensitivity", &SettingController::OnMinusPebblonPlayerSensitivity)});
    return &table;
}

// ---- Stored settings ----

bool SettingController::isSfxOn() { return IsOn(kSfxKey); }
void SettingController::SetIsSfxOn(bool on) { Store(kSfxKey, on); }
bool SettingController::isBgMusicOn() { return IsOn(kBgMusicKey); }
void SettingController::SetIsBgMusicOn(bool on) { Store(kBgMusicKey, on); }
bool SettingController::isVibration() { return IsOn(kVibrationKey); }
void SettingController::SetIsVibration(bool on) { Store(kVibrationKey, on); }
bool SettingController::isDisplayOpNote() { return IsOn(kDisplayOpNoteKey); }
void SettingController::SetIsDisplayOpNote(bool on) { Store(kDisplayOpNoteKey, on); }
bool SettingController::IsShowRating() { return IsOn(kShowRatingKey); }
void SettingController::SetIsShowRating(bool on) { Store(kShowRatingKey, on); }
bool SettingController::IsShowCombo() { return IsOn(kShowComboKey); }
void SettingController::SetIsShowCombo(bool on) { Store(kShowComboKey, on); }
bool SettingController::IsShowNoteSplash() { return IsOn(kShowNoteSplashKey); }
void SettingController::SetIsShowNoteSplash(bool on) { Store(kShowNoteSplashKey, on); }
bool SettingController::isFlashLightEnable() { return IsOn(kFlashLightKey); }
// Unlike the other on/off setters, this one calls Save itself.
void SettingController::SetIsFlashLightEnable(bool on) {
    Store(kFlashLightKey, on);
    PlayerPrefs::Save();
}
bool SettingController::IsShowFPS() { return IsOn(kShowFpsKey); }
void SettingController::SetIsShowFPS(bool on) { Store(kShowFpsKey, on); }
bool SettingController::IsShowSongLength() { return IsOn(kShowSongLengthKey); }
void SettingController::SetIsShowSongLength(bool on) { Store(kShowSongLengthKey, on); }
bool SettingController::IsShowHUD() { return IsOn(kShowHudKey); }
void SettingController::SetIsShowHUD(bool on) { Store(kShowHudKey, on); }
bool SettingController::IsGunSFXOn() { return IsOn(kGunSfxKey); }
void SettingController::SetIsGunSFXOn(bool on) { Store(kGunSfxKey, on); }

int SettingController::CurrentNoteDirection() {
    // The default is only returned, not stored, so a player who never chose follows the configured
    // value if that changes.
    return PlayerPrefs::GetInt(kNoteDirectionKey, GameConfig::defaultNoteDirection);
}
void SettingController::SetCurrentNoteDirection(int direction) {
    PlayerPrefs::SetInt(kNoteDirectionKey, direction);
    PlayerPrefs::Save();
}

// Zero until changed. There is no limit in either direction, and a negative offset is valid.
float SettingController::timeNoteDelay() { return PlayerPrefs::GetFloat(kTimeNoteDelayKey, 0.0f); }
void SettingController::SetTimeNoteDelay(float milliseconds) { PlayerPrefs::SetFloat(kTimeNoteDelayKey, milliseconds); }

float SettingController::PlayerSensitivity() {
    // Returned as stored, without clamping; the range is applied only by the two step functions.
    return PlayerPrefs::GetFloat(kPlayerSensitivityKey, HopModeConfig::defaultSensitivity);
}
void SettingController::SetPlayerSensitivity(float value) {
    PlayerPrefs::SetFloat(kPlayerSensitivityKey, value);
    PlayerPrefs::Save();
}

// The combined checks leave the stored switches alone. With FPS on and the HUD off this is false,
// and turning the HUD back on brings FPS back without another tap.
bool SettingController::IsShowFPSStatus() { return IsShowFPS() && IsShowHUD(); }
bool SettingController::IsShowRatingStatus() { return IsShowRating() && IsShowHUD(); }
bool SettingController::IsShowComboStatus() { return IsShowCombo() && IsShowHUD(); }
bool SettingController::IsShowSongLengthStatus() { return IsShowSongLength() && IsShowHUD(); }

// Passes on the stored value, so it must run after the vibration setting has been written.
void SettingController::ApplySetting() { platform::Haptics::SetEnabled(isVibration()); }

float SettingController::SensitivityStepUp(float value) {
    // Clamps first, then rounds: 1.0 becomes 1.1, and 10.0 becomes 10.1, is cut to 10 and stays
    // there. Both limits lie on the 0.1 grid, so rounding cannot push the result outside them. A
    // stored value off the grid is pulled onto it, as 1.26 goes to 1.36 and then to 1.4.
    return OnGrid(std::min(static_cast<double>(value) + kSensitivityStep, static_cast<double>(kMaxSensitivity)));
}

float SettingController::SensitivityStepDown(float value) {
    // The mirror case: 0.6 becomes 0.5, and 0.5 would be 0.4 but is held at 0.5.
    return OnGrid(std::max(static_cast<double>(value) - kSensitivityStep, static_cast<double>(kMinSensitivity)));
}

std::string SettingController::DelayText(float milliseconds) { return NumberText::Float(milliseconds) + "ms"; }

// ---- The panel ----

void SettingController::Start() {
    // Init gives each box its stored state without going through a click handler, so opening the
    // panel changes no setting. The note direction has no box among these.
    Init(settingSFX, isSfxOn());
    Init(settingMusic, isBgMusicOn());
    Init(settingVibration, isVibration());
    Init(settingOpponentNote, isDisplayOpNote());
    Init(settingShowRating, IsShowRating());
    Init(settingShowCombo, IsShowCombo());
    Init(settingShowNoteSplash, IsShowNoteSplash());
    Init(settingShowFlashLight, isFlashLightEnable());
    Init(settingShowFPS, IsShowFPS());
    Init(settingShowSongLength, IsShowSongLength());
    Init(settingShowHUD, IsShowHUD());
    Init(settingGunSFX, IsGunSFXOn());
    ShowDelay();
    ShowSensitivity();
}

void SettingController::ShowDelay() {
    if (txtDelayTime) txtDelayTime->text = DelayText(timeNoteDelay());
}

void SettingController::ShowSensitivity() {
    if (txtPebblonPlayerSensitivity) txtPebblonPlayerSensitivity->text = NumberText::Float(PlayerSensitivity());
}

void SettingController::OnSfxClick() {
    Flip(kSfxKey);
    // isSfxOn is read after the flip and so gives the new value. Without an audio manager the
    // setting is still stored.
    if (AudioManager2* audio = AudioManager2::Instance()) audio->EffectOn(isSfxOn());
}

void SettingController::OnBgMusicClick() {
    Flip(kBgMusicKey);
    // Same order as for the effects: flip first, then hand the new value to the running audio.
    if (AudioManager2* audio = AudioManager2::Instance()) audio->MusicOn(isBgMusicOn());
}

void SettingController::OnVibrationClick() {
    Flip(kVibrationKey);
    // Applied at once, so the change is felt without a restart.
    ApplySetting();
}

void SettingController::OnDisPlayOpNoteClick() { Flip(kDisplayOpNoteKey); }
void SettingController::OnShowRatingClick() { Flip(kShowRatingKey); }
void SettingController::OnShowComboClick() { Flip(kShowComboKey); }
void SettingController::OnShowNoteSplashClick() { Flip(kShowNoteSplashKey); }
// Goes through the setter instead of Flip, because the setter also saves.
void SettingController::OnShowFlashLightClick() { SetIsFlashLightEnable(!isFlashLightEnable()); }
void SettingController::OnShowFPSClick() { Flip(kShowFpsKey); }
void SettingController::OnShowSongLengthClick() { Flip(kShowSongLengthKey); }
void SettingController::OnShowHUDClick() { Flip(kShowHudKey); }
void SettingController::OnGunSFXClick() { Flip(kGunSfxKey); }

// Switches between 0 and 1; any other stored value counts as not 1 and becomes 1.
void SettingController::OnNoteDirectionClick() { SetCurrentNoteDirection(CurrentNoteDirection() == 1 ? 0 : 1); }

void SettingController::OnAddDelayTime() {
    // Steps from the stored value, not from the text shown: 0 goes to 50, then 100, with no upper
    // end.
    SetTimeNoteDelay(timeNoteDelay() + kDelayStepMs);
    ShowDelay();
}

void SettingController::OnMinusDelayTime() {
    // Passes through zero into negative offsets: 50, 0, -50.
    SetTimeNoteDelay(timeNoteDelay() - kDelayStepMs);
    ShowDelay();
}

void SettingController::OnAddPebblonePlayerSensitivity() {
    // The text is then redrawn from the store, so it shows the clamped and rounded result: 9.9
    // shows 10, and another tap leaves it at 10.
    SetPlayerSensitivity(SensitivityStepUp(PlayerSensitivity()));
    ShowSensitivity();
}

void SettingController::OnMinusPebblonPlayerSensitivity() {
    // At the lower limit a tap still writes and saves, but the value stays 0.5.
    SetPlayerSensitivity(SensitivityStepDown(PlayerSensitivity()));
    ShowSensitivity();
}

}  // namespace game
