// The beat recorder: the beat finder over a clip of clicks, the recorder's log lines, the saved
// file of beat times, and the song ids it refuses to save under.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/BinaryFileStore.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "modes/utility/BeatRecording.h"
#include "modes/utility/DNBGenerateDataController.h"
#include "platform/AudioAnalyzer.h"
#include "platform/BeatOnsetDetector.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::GameObject;
namespace fs = std::filesystem;

namespace {

// A quiet hum with a short loud burst at each of `clicks` (seconds).
std::vector<float> Clicks(int rate, double seconds, const std::vector<double>& clicks) {
    // The cast drops any fraction of a sample: at 48000 Hz, 2.6 seconds make 124800 samples.
    std::vector<float> samples(static_cast<size_t>(rate * seconds));
    const double pi = std::acos(-1.0);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.02f * float(std::sin(2 * pi * 110 * double(i) / rate));
    for (double at : clicks)
        for (int i = 0; i < rate / 25; ++i) {  // 40 ms
            // Bursts are placed by whole samples. At 48000 Hz the click at 0.5 s starts at sample
            // 24000 and lasts 48000 / 25 = 1920 samples.
            const size_t n = static_cast<size_t>(at * rate) + static_cast<size_t>(i);
            // The burst is added to the hum, so the sum stays within 0.62 and does not clip. The
            // bounds check cuts off a burst that would run past the end of the buffer.
            if (n < samples.size()) samples[n] += 0.6f * float(std::sin(2 * pi * 900 * i / rate));
        }
    return samples;
}

// The last gap is 0.25 s where the others are 0.5 s, so a detector that stays deaf too long after
// a beat would lose the fifth click. The times must stay in ascending order, because found beats
// are compared with them index by index.
const std::vector<double> kClicks = {0.5, 1.0, 1.5, 2.0, 2.25};

TEST(BeatOnsetDetectorTest, FindsEachClickOnceAndNothingInTheHum) {
    const int rate = 48000;
    platform::BeatOnsetDetector detector(rate);
    std::vector<double> beats;
    int windows = 0;
    // The band nearest the clicks' 900 Hz (centred near 985 Hz) rings in a click's window only.
    constexpr size_t kClickBand = 4;
    // Both start at the far end of their range, so the first reading replaces them.
    float quietestClickBand = 1e9f, loudestHumBand = 0;
    const std::vector<float> samples = Clicks(rate, 2.6, kClicks);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Add returns true when a window is full, and the spectrum and the beat flag are read only
        // then. A part window left at the end is not counted, which matches the whole-number
        // division in the check below.
        if (!detector.Add(samples[i])) continue;
        ++windows;
        const float level = detector.spectrum()[kClickBand];
        const double at = double(i) / rate;
        // A window that ends up to 80 ms after a click can still hold part of its burst, so it is
        // kept out of the hum's maximum. For the click at 0.5 s that covers the times between 0.5
        // and 0.58.
        const bool nearClick =
            std::any_of(kClicks.begin(), kClicks.end(), [at](double c) { return at > c && at < c + 0.08; });
        if (detector.beat()) {
            beats.push_back(at);
            quietestClickBand = std::min(quietestClickBand, level);
        } else if (!nearClick) {
            loudestHumBand = std::max(loudestHumBand, level);
        }
    }
    EXPECT_EQ(windows, int(samples.size()) / platform::BeatOnsetDetector::kWindow);
    // The test must stop here on a wrong count, since the loop uses the index of a beat to read
    // kClicks and a surplus beat would run past its end.
    ASSERT_EQ(beats.size(), kClicks.size());
    for (size_t i = 0; i < beats.size(); ++i) EXPECT_NEAR(beats[i], kClicks[i], 0.03) << "beat " << i;
    EXPECT_GT(quietestClickBand, 5 * loudestHumBand);
}

// Connects a recorder to a source that holds the five clicks. Beats reach it in two ways: from the
// playing clip, for which a test must also give the analyzer its source, or by hand through
// FeedBeat, where that source is left unset.
class BeatRecorderTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("BeatRecorder");
        source = go->AddComponent<engine::AudioSource>();
        // The clip is made at the audio system's own rate, so the click times need no conversion
        // between rates.
        const int rate = engine::AudioSystem::sampleRate();
        engine::audio::PcmBuffer pcm;
        pcm.channels = 1;
        pcm.sampleRate = rate;
        pcm.samples = Clicks(rate, 2.6, kClicks);
        source->SetClip(engine::AudioClip::Create("clicks", std::move(pcm)));
        analyzer = go->AddComponent<platform::AudioAnalyzer>();
        recorder = go->AddComponent<DNBGenerateDataController>();
        recorder->songID = "demo-clicks";
        recorder->songName = "Clicks";
        recorder->singer = "Tester";
        recorder->audioSource = source;
        recorder->audioProcessor = analyzer;
        Step();
    }
    // Lists files and folders at every depth, so comparing two results shows a stray path anywhere
    // under dataDir. The comparison is by path, not by content.
    std::set<fs::path> DataFiles() const {
        std::set<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir)) files.insert(entry.path());
        return files;
    }
    engine::AudioSource* source = nullptr;
    platform::AudioAnalyzer* analyzer = nullptr;
    DNBGenerateDataController* recorder = nullptr;
};

TEST_F(BeatRecorderTest, RecordsTheBeatsOfThePlayingSongAndSavesThemUnderTheSongId) {
    analyzer->source = source;
    recorder->listNotes = {9.0f};  // an earlier run's notes go
    recorder->StartGenerateData();
    EXPECT_TRUE(logs->Contains(
        engine::LogLevel::Info,
        "StartGenerateData :: songID :: demo-clicks -- songName :: Clicks -- singer :: Tester"));
    EXPECT_TRUE(recorder->isPlaying);
    EXPECT_TRUE(recorder->listNotes.empty());
    // 2.5 s is past the last click at 2.25 s but still inside the 2.6 s clip, so it is
    // FinishGenerateData that stops the source and not the end of the song.
    StepSeconds(2.5);
    EXPECT_NEAR(recorder->currentTime, 2.5f, 0.02f);
    EXPECT_FALSE(recorder->lastSpectrum().empty());
    recorder->FinishGenerateData();
    EXPECT_FALSE(recorder->isPlaying);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(recorder->listNotes.size(), kClicks.size());
    for (size_t i = 0; i < kClicks.size(); ++i)
        EXPECT_NEAR(recorder->listNotes[i], kClicks[i], 0.06) << "beat " << i << " (a frame late at most)";
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "FinishGenerateData"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "numNote :: 5"));
    EXPECT_TRUE(fs::is_regular_file(dataDir / "demo-clicks.dat"));
    auto saved = BinaryFileStore::instance.Load<BeatRecording>("demo-clicks");
    ASSERT_TRUE(saved);
    // The floats are compared exactly, so the file must give them back unrounded.
    EXPECT_EQ(saved->notes, recorder->listNotes);
}

TEST_F(BeatRecorderTest, EachBeatIsLoggedWithTheTimeSinceStart) {
    recorder->StartGenerateData();
    // No frame runs between setting the time and feeding the beat, so nothing is added to it and
    // the logged value is exactly the one set here.
    recorder->currentTime = 1.25f;
    analyzer->FeedBeat();
    recorder->currentTime = 2.0f;
    analyzer->FeedBeat();
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Beat!!! --- currentTime :: 1.25"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Beat!!! --- currentTime :: 2"));
    EXPECT_EQ(recorder->listNotes, (std::vector<float>{1.25f, 2.0f}));
    recorder->isPlaying = false;
    Step();
    EXPECT_FLOAT_EQ(recorder->currentTime, 2.0f) << "time only runs while recording";
    // Once the recorder is gone the analysis' events reach nothing.
    engine::World::Destroy(recorder, 0);
    Step();
    // Only the recorder component was destroyed, so the analyzer on the same object can still
    // raise a beat.
    analyzer->FeedBeat();
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(BeatRecorderTest, ASongIdThatIsNotAPlainFileNameSavesNothing) {
    BinaryFileStore::instance.Save(BeatRecording{{1.0f}},
                                   "gamedata-probe");  // a file that must stay as it is
    // Taken after the probe file is saved, so the probe is one of the paths that must still be
    // there after each id.
    const std::set<fs::path> before = DataFiles();
    // The explicit length 3 keeps the null character inside the last id. Built from the bare
    // literal, the string would end before it and become "a", which is a plain name.
    for (const std::string& id : {std::string(""), std::string("."), std::string(".."), std::string("a/b"),
                                  std::string("../escape"), std::string("a\\b"), std::string("a\0b", 3)}) {
        SCOPED_TRACE(testing::PrintToString(id));
        recorder->songID = id;
        recorder->StartGenerateData();
        // Gives the recording a note, so that the missing file is due to the id and not to an
        // empty recording.
        analyzer->FeedBeat();
        // Counted just before the call, so errors from earlier ids do not matter and each refused
        // id must add exactly one.
        const int errors = logs->Count(engine::LogLevel::Error);
        recorder->FinishGenerateData();
        EXPECT_EQ(logs->Count(engine::LogLevel::Error) - errors, 1);
        EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "is not a plain file name"));
        EXPECT_FALSE(recorder->isPlaying);
        EXPECT_EQ(DataFiles(), before);
    }
    EXPECT_FALSE(fs::exists(dataDir / "gamedata.dat"));
    // The null character is logged as a question mark, so the message is not cut short at it.
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "the song id \"a?b\" is not a plain file name"));
}

}  // namespace
