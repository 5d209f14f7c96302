#pragma once
// The player's settings as the match, the HUD and the stage read them. Every read goes to the
// preference store, so a change made on the settings screen takes effect the next time anyone
// looks. On/off settings are stored as ints and count as on when above 0.

namespace game {

class SettingController {
public:
    static constexpr const char* kShowHudKey = "is_show_hud";
    static constexpr const char* kShowFpsKey = "is_show_fps";
    static constexpr const char* kShowRatingKey = "is_show_rating";
    static constexpr const char* kShowComboKey = "is_show_combo";
    static constexpr const char* kShowSongLengthKey = "is_show_song_length";
    static constexpr const char* kDisplayOpNoteKey = "isDisplayOpNote";
    static constexpr const char* kFlashLightKey = "IsFlashLightEnable";
    static constexpr const char* kShowNoteSplashKey = "is_show_note_splash";
    static constexpr const char* kVibrationKey = "isVibration";
    static constexpr const char* kTimeNoteDelayKey = "timeNoteDelay";

    // The HUD master switch; every combined switch below needs it too.
    static bool IsShowHUD();
    static bool IsShowFPS();
    static bool IsShowRating();
    static bool IsShowCombo();
    static bool IsShowSongLength();

    static bool IsShowFPSStatus();
    static bool IsShowRatingStatus();
    static bool IsShowComboStatus();
    static bool IsShowSongLengthStatus();

    static bool isDisplayOpNote();
    static bool isFlashLightEnable();
    static bool IsShowNoteSplash();
    static bool isVibration();
    // The player's note-timing offset in milliseconds.
    static float timeNoteDelay();
};

}  // namespace game
