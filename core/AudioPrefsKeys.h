#pragma once
// The audio manager's resource folder and preference keys.

namespace game {

struct AudioPrefsKeys {
    static constexpr const char* audioFolder = "Audio/";
    static constexpr const char* musicVolumeKey = "MUSIC_VOLUME_KEY";
    static constexpr const char* sfxVolumeKey = "SFX_VOLUME_KEY";
    static constexpr const char* voicesVolumeKey = "VOICES_VOLUME_KEY";
    static constexpr const char* bgmIsLoopKey = "BGM_ISLOOP_KEY";
    static constexpr const char* allSoundKey = "ALL_SOUND_KEY";
};

}  // namespace game
