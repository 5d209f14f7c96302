// The piano player: note numbers become playback rates a semitone apart from each lane's offset,
// the table covers notes 21 to 108, bad input falls back with a warning, and sounding notes take
// sources of their own that come back to the pool after their length and fade.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/PianoSoundController.h"
#include "tests/support/EngineTest.h"

namespace {

using game::PianoSoundController;

// Two seconds of constant mono signal, 44100 * 2 = 88200 samples. That outlasts the half-second
// notes below at their normal rate, so the requested length ends them and not the end of the clip.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    engine::audio::PcmBuffer pcm;
    pcm.channels = 1;
    pcm.sampleRate = 44100;
    pcm.samples.assign(44100 * 2, 0.25f);
    return engine::AudioClip::Create(name, std::move(pcm));
}

class PianoSoundControllerTest : public testing_support::EngineTest {
protected:
    // Refills the table from empty on each call, so a note's index is the note minus
    // START_INDEX_NOTE and a second call does not append to the first. With 21 to 108 that gives
    // 88 entries.
    PianoSoundController* Piano() {
        PianoSoundController* piano = PianoSoundController::Instance();
        piano->Instrument1 = Clip("Instrument1");
        piano->listPianoNotes.clear();
        for (int note = PianoSoundController::START_INDEX_NOTE; note <= PianoSoundController::END_INDEX_NOTE; ++note)
            piano->listPianoNotes.push_back(Clip("piano" + std::to_string(note)));
        return piano;
    }
    // Relies on the pool adding the source it took last at the back of usedObjects. Call it after
    // at least one sounding note, since back() on an empty vector is undefined.
    static engine::AudioSource* Last(PianoSoundController& piano) {
        return piano.sourcePool.usedObjects.back()->GetComponent<engine::AudioSource>();
    }
};

TEST_F(PianoSoundControllerTest, LanePitchesAreSemitonesFromTheLaneOffset) {
    PianoSoundController* piano = Piano();
    struct Case {
        int note, lane;
        float pitch;
        bool warned;
    };
    // The expected pitch is 2^((note + 12 - offset) / 12), with 60, 62, 64 and 66 as the default
    // offsets of lanes 0 to 3. Note 54 on lane 3 gives 54 + 12 - 66 = 0 semitones, so rate 1; note
    // 62 on lane 1 gives 12, so rate 2.
    const Case cases[] = {{48, 0, 1.0f, false},  {60, 0, 2.0f, false},       {36, 0, 0.5f, false},
                          {54, 3, 1.0f, false},  {62, 1, 2.0f, false},       {49, 0, std::exp2(1.0f / 12), false},
                          {60, 4, 2.0f, true},   {60, -1, 2.0f, true}};  // no such lane: lane 0's offset
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.note) + " on lane " + std::to_string(c.lane));
        // The log keeps counting across the cases, so the count is taken before the call and the
        // difference belongs to this case alone.
        const int warnings = logs->Count(engine::LogLevel::Warning);
        EXPECT_FLOAT_EQ(piano->LanePitch(c.note, c.lane), c.pitch);
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning) - warnings, c.warned ? 1 : 0);
    }
    // A list of the wrong length must be refused as a whole. Taking three values over would leave
    // lane 3 without an offset of its own.
    piano->SetInstOffsets({1, 2, 3});
    EXPECT_EQ(piano->InstOffsets, (std::vector<int>{60, 62, 64, 66})) << "not four long: the defaults";
    piano->SetInstOffsets({40, 41, 42, 43});
    EXPECT_EQ(piano->InstOffsets, (std::vector<int>{40, 41, 42, 43}));
}

TEST_F(PianoSoundControllerTest, TheTableCoversNotes21To108AndOtherNotesPlayTheFallbackSample) {
    PianoSoundController* piano = Piano();
    piano->playSound(108, 0.5f, 0, 0.7f);
    // 108 - 21 = 87 is the last index, and note 21 below is index 0, so both ends of the table are
    // checked. The lane argument does not shift a note that has its own sample: it plays at rate
    // 1.
    EXPECT_EQ(Last(*piano)->clip(), piano->listPianoNotes[87]);
    EXPECT_FLOAT_EQ(Last(*piano)->pitch, 1.0f);
    EXPECT_FLOAT_EQ(Last(*piano)->volume, 0.7f);
    piano->playSound(21, 0.5f, 0, 0.7f);
    EXPECT_EQ(Last(*piano)->clip(), piano->listPianoNotes[0]);

    piano->playSound(109, 0.5f, 0, 0.7f);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "PLAY UNWANT NOTE ID 109"));
    EXPECT_EQ(Last(*piano)->clip(), piano->Instrument1);
    // 1.2599 is 2^(4/12), so the fallback sample is played four semitones up and not at its own
    // rate.
    EXPECT_NEAR(Last(*piano)->pitch, 1.2599f, 1e-4);

    piano->listPianoNotes.resize(10);  // a short table: notes 21 to 30 only
    // Note 40 lies within 21 to 108, but its index 40 - 21 = 19 is past the ten entries left. A
    // range check on the note number alone would read beyond the table.
    piano->playSound(40, 0.5f, 0, 0.7f);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "the note table has no sample for note 40"));
    EXPECT_EQ(Last(*piano)->clip(), piano->Instrument1);
}

TEST_F(PianoSoundControllerTest, APitchAboveThreeOctavesPlaysAtTheLimitWithAWarning) {
    PianoSoundController* piano = Piano();
    auto lane = Clip("lane0");
    piano->PlaySound(84, 0.5f, 1.0f, lane, 0);  // 36 semitones up: the limit itself
    EXPECT_FLOAT_EQ(Last(*piano)->pitch, 8.0f);
    EXPECT_FALSE(logs->Contains(engine::LogLevel::Warning, "above what a source plays"));
    // 96 is 48 semitones above this lane's rate 1, which would be 2^4 = 16. The rate is held at
    // the limit and the lane's clip still plays.
    piano->PlaySound(96, 0.5f, 1.0f, lane, 0);
    EXPECT_FLOAT_EQ(Last(*piano)->pitch, engine::AudioSource::kMaxPitch);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "above what a source plays"));
    EXPECT_EQ(Last(*piano)->clip(), lane);
}

TEST_F(PianoSoundControllerTest, SoundingNotesTakeTheirOwnSourcesThatComeBackAfterLengthAndFade) {
    PianoSoundController* piano = Piano();
    ASSERT_EQ(piano->customInstruments.size(), 4u) << "the game's instruments, made by the content tool";
    for (const auto& instrument : piano->customInstruments) EXPECT_TRUE(instrument);
    EXPECT_TRUE(piano->mixer) << PianoSoundController::kMixerPath;
    auto lane = Clip("lane0");
    piano->PlaySound(48, 0.5f, 1.0f, lane, 0);
    ASSERT_EQ(Last(*piano)->outputAudioMixerGroup, piano->mixer);
    piano->PlaySound(50, 0.5f, 1.0f, lane, 0);
    ASSERT_EQ(piano->sourcePool.usedObjects.size(), 2u);
    EXPECT_NE(piano->sourcePool.usedObjects[0].get(), piano->sourcePool.usedObjects[1].get());
    EXPECT_TRUE(Last(*piano)->isPlaying());
    // The note's length, then its fade, then a tenth of a second to spare, so that both sources
    // are due back in the pool.
    StepSeconds(0.5 + PianoSoundController::kFadeSeconds + 0.1);
    EXPECT_EQ(piano->sourcePool.freeObjects.size(), 2u) << "both faded out and went back";
    piano->PlaySound(52, 0.5f, 1.0f, lane, 0);
    // One source moves from free to used, so the sum of both lists stays at two. A newly made
    // source would raise it to three.
    EXPECT_EQ(piano->sourcePool.usedObjects.size() + piano->sourcePool.freeObjects.size(), 2u)
        << "a free source is reused, none made";
    EXPECT_FLOAT_EQ(Last(*piano)->volume, 1.0f) << "a reused source gets its volume back";
}

}  // namespace
