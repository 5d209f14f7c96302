// The developer scenes of the stage utilities: the song menu lists the content's song assets, and
// the beat recorder records the demo song it plays and saves the beats under the song's id.

#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/BeatRecorderScene.h"
#include "content/scenes/SongMenuScene.h"
#include "core/BinaryFileStore.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "modes/hop/SongHolder.h"
#include "modes/hop/SongManager.h"
#include "modes/utility/BeatRecording.h"
#include "modes/utility/DNBGenerateDataController.h"
#include "tests/support/EngineTest.h"

namespace {

class UtilityScenesTest : public testing_support::EngineTest {
  protected:
    engine::Button* FindButton(const std::string& name) {
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
};

TEST_F(UtilityScenesTest, TheSongMenuHasARowForEverySongAsset) {
    engine::SceneManager::LoadScene(content::kSongMenuScene);
    Step(2);
    auto* manager = engine::FindObjectOfType<game::SongManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_GE(manager->songs.size(), 3u);
    EXPECT_EQ(engine::FindObjectsOfType<game::SongHolder>().size(), manager->songs.size());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(UtilityScenesTest, TheBeatRecorderRecordsTheDemoSongAndSavesItsBeats) {
    engine::SceneManager::LoadScene(content::kBeatRecorderScene);
    Step(2);
    auto* recorder = engine::FindObjectOfType<game::DNBGenerateDataController>();
    ASSERT_NE(recorder, nullptr);
    ASSERT_NE(FindButton("Start"), nullptr);
    FindButton("Start")->onClick.Invoke();
    EXPECT_TRUE(recorder->isPlaying);
    StepSeconds(6.0);
    FindButton("Finish")->onClick.Invoke();
    EXPECT_FALSE(recorder->isPlaying);
    // Most beats a 100 bpm song's beat apart (its kick), with a few extra hits between.
    int onTheBeat = 0;
    for (size_t i = 1; i < recorder->listNotes.size(); ++i)
        onTheBeat += std::abs(recorder->listNotes[i] - recorder->listNotes[i - 1] - 0.6f) < 0.05f;
    EXPECT_GE(onTheBeat, 7);
    EXPECT_LE(recorder->listNotes.size(), 14u);
    auto saved = game::BinaryFileStore::instance.Load<game::BeatRecording>(content::kBeatRecorderSong);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->notes, recorder->listNotes);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
