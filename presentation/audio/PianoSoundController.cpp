/*
 * Turns note numbers into playback rates and plays them on pooled audio sources. PlaySound shifts
 * the caller's clip by a lane's offset, while playSound picks a ready sample from the table and
 * shifts Instrument1 only when the table has nothing for the note. Both go through TakeSource and
 * then Sound, which starts BackSoundToCache, the one place here where a source returns to the
 * pool. Awake has to run before the first note, because new sources are given the Instrument1 clip
 * and mixer group it loads.
 */
#include "presentation/audio/PianoSoundController.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/AudioTweens.h"

namespace game {

void PianoSoundController::Awake() {
    // An instance that is not kept leaves here, before it loads clips or adds a listener to the
    // slider.
    if (!KeepFirstInstance()) return;
    mixer = engine::Resources::Load<engine::AudioMixerGroup>(kMixerPath);
    // A player made on first use takes the game's own instruments.
    if (!Instrument1) Instrument1 = engine::Resources::Load<engine::AudioClip>("PianoSound/Instrument1");
    if (customInstruments.empty())
        for (int lane = 0; lane < 4; ++lane)
            customInstruments.push_back(engine::Resources::Load<engine::AudioClip>("PianoSound/lane" + std::to_string(lane)));
    if (engine::Slider* slider = offsetInstSlider.get()) {
        slider->SetValueWithoutNotify(static_cast<float>(offsetInst));
        // The listener holds a Ref, so a slider that outlives this controller does nothing when
        // moved.
        slider->onValueChanged.AddListener([self = engine::Ref<PianoSoundController>(this)](float) {
            if (self) self->UpdateOffsetInst();
        });
    }
    ShowOffset();
}

// Twelve note numbers double the rate. With the starting InstOffsets, note 60 on lane 0 gives
// 2^((60 - 48) / 12) = 2, and on lane 3 2^((60 - 54) / 12), about 1.41.
float PianoSoundController::LanePitch(int note, int lane) const {
    int offset = InstOffsets.empty() ? defaultInstOffsets.front() : InstOffsets.front();
    if (lane >= 0 && lane < static_cast<int>(InstOffsets.size())) {
        offset = InstOffsets[lane];
    } else {
        engine::Debug::LogWarning("PianoSoundController: lane " + std::to_string(lane) +
                                  " has no offset; lane 0's is used");
    }
    return std::exp2(static_cast<float>(note - offset) / 12.0f);
}

float PianoSoundController::OutOfRangePitch(int note) const {
    // With offsetInst at 60 the rate is 1 at note 105, 2 at note 117 and 0.5 at note 93.
    return std::exp2(static_cast<float>(note - offsetInst - 45) / 12.0f);
}

// A new source is built when the pool has none free. A pooled one may still carry the clip, pitch
// and faded volume of its last note, so callers set all three before it plays.
engine::AudioSource* PianoSoundController::TakeSource() {
    if (engine::GameObject* pooled = sourcePool.Get()) return pooled->GetComponent<engine::AudioSource>();
    engine::GameObject* object = engine::GameObject::Create("PianoSound", transform());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetClip(Instrument1);
    source->outputAudioMixerGroup = mixer;
    sourcePool.Track(object);
    return source;
}

void PianoSoundController::Sound(engine::AudioSource& source, float pitch, float seconds) {
    if (pitch > engine::AudioSource::kMaxPitch) {
        engine::Debug::LogWarning("PianoSoundController: pitch " + std::to_string(pitch) +
                                  " is above what a source plays; played at " +
                                  std::to_string(engine::AudioSource::kMaxPitch));
        pitch = engine::AudioSource::kMaxPitch;
    }
    source.pitch = pitch;
    source.Play();
    // The source stays out of the pool for the note's length plus the fade: a 0.5 second note
    // holds it for about 0.8 seconds.
    StartCoroutine(BackSoundToCache(engine::Ref<engine::AudioSource>(&source), seconds));
}

void PianoSoundController::PlaySound(int note, float duration, float volume, std::shared_ptr<engine::AudioClip> clip,
                                     int lane) {
    engine::AudioSource* source = TakeSource();
    source->SetClip(std::move(clip));
    if (source->isPlaying()) source->Stop();
    source->volume = volume;
    Sound(*source, LanePitch(note, lane), duration);
}

void PianoSoundController::SetInstOffsets(const std::vector<int>& offsets) {
    InstOffsets = offsets.size() == 4 ? offsets : defaultInstOffsets;
}

void PianoSoundController::playSound(int note, float length, int /*unused*/, float volume) {
    noteVolume = volume;
    engine::AudioSource* source = TakeSource();
    if (source->isPlaying()) source->Stop();
    const int index = note - START_INDEX_NOTE;
    float pitch = 1.0f;
    // The range is tested first, so the branches below index the table with 0 (note 21) to 87
    // (note 108), never with a negative number.
    if (note < START_INDEX_NOTE || note > END_INDEX_NOTE) {
        engine::Debug::LogWarning("PLAY UNWANT NOTE ID " + std::to_string(note));
        source->SetClip(Instrument1);
        pitch = OutOfRangePitch(note);
    } else if (index >= static_cast<int>(listPianoNotes.size()) || !listPianoNotes[index]) {
        engine::Debug::LogWarning("PianoSoundController: the note table has no sample for note " +
                                  std::to_string(note) + "; Instrument1 is played");
        source->SetClip(Instrument1);
        pitch = OutOfRangePitch(note);
    } else {
        source->SetClip(listPianoNotes[index]);
    }
    source->volume = noteVolume;
    Sound(*source, pitch, length);
}

void PianoSoundController::UpdateOffsetInst() {
    // The cast drops the fraction, so a slider at 61.9 gives an offset of 61.
    if (engine::Slider* slider = offsetInstSlider.get()) offsetInst = static_cast<int>(slider->value());
    ShowOffset();
}

void PianoSoundController::ShowOffset() {
    if (engine::Text* text = offsetInstText.get()) text->text = "Offset: " + std::to_string(offsetInst);
}

engine::Routine PianoSoundController::BackSoundToCache(engine::Ref<engine::AudioSource> source, float seconds) {
    co_await engine::Wait(seconds);
    // The source may be destroyed during the wait, and either object during the fade, so both are
    // checked again before the release.
    if (!source) co_return;
    engine::Ref<PianoSoundController> self(this);
    engine::tween::Volume(source.get(), 0.0f, kFadeSeconds).SetId(this).OnComplete([self, source] {
        if (self && source) self->sourcePool.Release(source->gameObject());
    });
}

}  // namespace game
