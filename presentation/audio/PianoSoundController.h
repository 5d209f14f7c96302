#pragma once
// Plays single pitched notes on pooled sources: a sample shifted from the note number its lane
// sounds unshifted at (each number a semitone), or an entry of a table of piano samples (notes 21 to
// 108). A source fades out and goes back to the pool when its note's length has passed, so notes
// in quick succession sound on sources of their own. The character test sounds the player's hits
// through it with each lane's instrument.
//
// Bad input falls back with a warning: a lane outside 0 to 3 uses lane 0's offset; a table entry
// the table does not hold plays the out-of-range sample; a pitch above what a source can play
// (three octaves up) plays at that limit.

#include <memory>
#include <vector>

#include "core/ObjectPool.h"
#include "core/SingletonComponent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
class AudioSource;
}

namespace game {

class PianoSoundController : public SingletonComponent<PianoSoundController> {
public:
    static constexpr int START_INDEX_NOTE = 21;
    static constexpr int END_INDEX_NOTE = 108;
    static constexpr const char* kMixerPath = "PianoSound/PianoMixer";
    static constexpr float kFadeSeconds = 0.3f;

    std::shared_ptr<engine::AudioClip> Instrument1;
    std::vector<std::shared_ptr<engine::AudioClip>> customInstruments;  // one per lane
    int offsetInst = 60;
    std::vector<int> defaultInstOffsets = {60, 62, 64, 66};
    std::vector<int> InstOffsets = {48, 50, 52, 54};
    std::shared_ptr<engine::AudioMixerGroup> mixer;
    std::vector<std::shared_ptr<engine::AudioClip>> listPianoNotes;  // index = note - 21
    ObjectPool sourcePool;
    float noteVolume = 0.0f;
    engine::Ref<engine::Text> offsetInstText;
    engine::Ref<engine::Slider> offsetInstSlider;

    void Awake() override;

    // The clip at 2^((note - the lane's offset) / 12).
    void PlaySound(int note, float duration, float volume, std::shared_ptr<engine::AudioClip> clip, int lane);
    // A copy of a list of exactly four offsets, else of the defaults.
    void SetInstOffsets(const std::vector<int>& offsets);
    // The table entry of the note at `volume`; `unused` is ignored.
    void playSound(int note, float length, int unused, float volume);
    void UpdateOffsetInst();
    bool checkInit() const { return true; }

    // The playback rate of a note on a lane, before the sources' limit.
    float LanePitch(int note, int lane) const;
    // The rate of a note the table does not cover, played on Instrument1.
    float OutOfRangePitch(int note) const;

private:
    engine::AudioSource* TakeSource();
    void Sound(engine::AudioSource& source, float pitch, float seconds);
    engine::Routine BackSoundToCache(engine::Ref<engine::AudioSource> source, float seconds);
    void ShowOffset();
};

}  // namespace game
