#pragma once
// The player's settings, and the settings panel that changes them.
//
// The static properties are the one place the settings are stored and read. Every read goes to
// the preference store, so a change made on the panel takes effect the next time the match, the
// HUD or a widget looks. On/off settings are stored as ints, read as on when above 0 and written
// as 1 or 0; all of them are on on a fresh install.
//
// The component is the panel: its check boxes animate themselves on tap (the scene binds each
// row to the box's Toggle and to the handler here), the handlers only store the new value, and
// the panel brings every box and both stepper texts back in line with the store when it starts.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace game {

class CheckBoxAnimation;

class SettingController : public engine::ComponentOf<SettingController> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kSfxKey = "isSfxOn";
    static constexpr const char* kBgMusicKey = "isBgMusicOn";
    static constexpr const char* kShowHudKey = "is_show_hud";
    static constexpr const char* kShowFpsKey = "is_show_fps";
    static constexpr const char* kShowRatingKey = "is_show_rating";
    static constexpr const char* kShowComboKey = "is_show_combo";
    static constexpr const char* kShowSongLengthKey = "is_show_song_length";
    static constexpr const char* kDisplayOpNoteKey = "isDisplayOpNote";
    static constexpr const char* kFlashLightKey = "IsFlashLightEnable";
    static constexpr const char* kShowNoteSplashKey = "is_show_note_splash";
    static constexpr const char* kVibrationKey = "isVibration";
    static constexpr const char* kGunSfxKey = "isGunSFXOn";
    static constexpr const char* kNoteDirectionKey = "currentNoteDirection";
    static constexpr const char* kTimeNoteDelayKey = "timeNoteDelay";
    static constexpr const char* kPlayerSensitivityKey = "player_sensitivity";

    static constexpr float kDelayStepMs = 50.0f;
    static constexpr float kSensitivityStep = 0.1f;
    static constexpr float kMinSensitivity = 0.5f;
    static constexpr float kMaxSensitivity = 10.0f;

    // ---- Stored settings ----
    static bool isSfxOn();
    static void SetIsSfxOn(bool on);
    static bool isBgMusicOn();
    static void SetIsBgMusicOn(bool on);
    static bool isVibration();
    static void SetIsVibration(bool on);
    static bool isDisplayOpNote();
    static void SetIsDisplayOpNote(bool on);
    static bool IsShowRating();
    static void SetIsShowRating(bool on);
    static bool IsShowCombo();
    static void SetIsShowCombo(bool on);
    static bool IsShowNoteSplash();
    static void SetIsShowNoteSplash(bool on);
    // Written to disk at once.
    static bool isFlashLightEnable();
    static void SetIsFlashLightEnable(bool on);
    static bool IsShowFPS();
    static void SetIsShowFPS(bool on);
    static bool IsShowSongLength();
    static void SetIsShowSongLength(bool on);
    // The HUD master switch; every combined switch below needs it too.
    static bool IsShowHUD();
    static void SetIsShowHUD(bool on);
    static bool IsGunSFXOn();
    static void SetIsGunSFXOn(bool on);
    // Written to disk at once; the configured default until the player picks one.
    static int CurrentNoteDirection();
    static void SetCurrentNoteDirection(int direction);
    // The player's note-timing offset in milliseconds.
    static float timeNoteDelay();
    static void SetTimeNoteDelay(float milliseconds);
    // The ball-hop player's sideways sensitivity; written to disk at once.
    static float PlayerSensitivity();
    static void SetPlayerSensitivity(float value);

    // A HUD part shows only when its own switch and the HUD master switch are both on.
    static bool IsShowFPSStatus();
    static bool IsShowRatingStatus();
    static bool IsShowComboStatus();
    static bool IsShowSongLengthStatus();

    // Device haptics on or off to match the vibration setting; the home screen calls it when the
    // game starts, and the vibration row after each change.
    static void ApplySetting();

    // A sensitivity one step up or down, on the 0.1 grid and kept in [0.5, 10].
    static float SensitivityStepUp(float value);
    static float SensitivityStepDown(float value);
    // "{0}ms" with the number in its shortest form ("0ms", "-50ms").
    static std::string DelayText(float milliseconds);

    // ---- The panel ----
    engine::Ref<CheckBoxAnimation> settingSFX;
    engine::Ref<CheckBoxAnimation> settingMusic;
    engine::Ref<CheckBoxAnimation> settingVibration;
    engine::Ref<CheckBoxAnimation> settingOpponentNote;
    engine::Ref<CheckBoxAnimation> settingShowRating;
    engine::Ref<CheckBoxAnimation> settingShowCombo;
    engine::Ref<CheckBoxAnimation> settingShowNoteSplash;
    engine::Ref<CheckBoxAnimation> settingShowFlashLight;
    engine::Ref<CheckBoxAnimation> settingShowFPS;
    engine::Ref<CheckBoxAnimation> settingShowSongLength;
    engine::Ref<CheckBoxAnimation> settingShowHUD;
    engine::Ref<CheckBoxAnimation> settingGunSFX;
    engine::Ref<engine::Text> txtDelayTime;
    engine::Ref<engine::Text> txtPebblonPlayerSensitivity;

    void Start() override;

    void OnSfxClick();
    void OnBgMusicClick();
    void OnVibrationClick();
    void OnDisPlayOpNoteClick();
    void OnShowRatingClick();
    void OnShowComboClick();
    void OnShowNoteSplashClick();
    void OnShowFlashLightClick();
    void OnShowFPSClick();
    void OnShowSongLengthClick();
    void OnShowHUDClick();
    void OnGunSFXClick();
    void OnNoteDirectionClick();
    void OnAddDelayTime();
    void OnMinusDelayTime();
    void OnAddPebblonePlayerSensitivity();
    void OnMinusPebblonPlayerSensitivity();

private:
    void ShowDelay();
    void ShowSensitivity();
};

}  // namespace game
