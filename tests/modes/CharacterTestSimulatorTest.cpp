// The character test: the lane tapped shifts the sung pitch; the silent clock counts frame time
// while it runs and ends the song a second after the last row's first note; the character's voices
// become the piano's lane instruments. In the scene: the song waits at the line with its clock
// stopped, a tap presses the lowest waiting note wherever the finger is and sings it (the mixer
// sounds), a tap on the upper half pulls the clock to the note without pressing it, taps with no
// note waiting do nothing, the whole song ends where the chart says and its score is kept under
// the key the character-test rows read; and the three bad inputs that must not crash it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "chart/Character.h"
#include "chart/CharacterData.h"
#include "chart/LevelData.h"
#include "chart/MapData.h"
#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "presentation/GameUI.h"
#include "modes/chartest/CharacterSimulatorMusicController.h"
#include "modes/chartest/CharacterTestGameUI.h"
#include "modes/chartest/CharacterTestSimulatorGameController.h"
#include "presentation/audio/PianoSoundController.h"
#include "tests/support/AudioTestUtil.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BoxBase;
using game::CharacterSimulatorMusicController;
using game::CharacterTestSimulatorGameController;
using game::GameState;
using game::PianoSoundController;

// The one id serves as the chart's file name, the key of a character's own offsets and the last
// part of the score key, so the tests below share it.
constexpr const char* kSong = "demo-sunrise";

// The outer list holds segments, the next one rows, and each pair is a start and a length in
// seconds. A row gets a single section here, so its first note is also its only one.
std::shared_ptr<game::LevelData> ChartOf(const std::vector<std::vector<std::pair<float, float>>>& segments) {
    auto chart = std::make_shared<game::LevelData>();
    for (const auto& rows : segments) {
        game::ChartSegment segment;
        for (const auto& [start, length] : rows)
            segment.notes.push_back(std::make_shared<game::ChartRow>(
                game::ChartRow{testing_support::Section(start, 0, true, length)}));
        // A segment is added even if it has no rows, which lets a test build charts with empty
        // segments at the end.
        chart->segments.push_back(std::move(segment));
    }
    return chart;
}

// --- Without a scene ----------------------------------------------------------------------------

class CharacterTestUnitTest : public testing_support::EngineTest {};

// The shift is counted from the note's own lane: for a note of 60 in lane 1, lane 3 gives 60 + 2 *
// 6 = 72 and lane 0 gives 60 - 6 = 54, while its own lane leaves it at 60.
TEST_F(CharacterTestUnitTest, TheLaneTappedShiftsThePitchBySixSemitonesALane) {
    auto& note = *engine::GameObject::Create("Note")->AddComponent<BoxBase>();
    note.midi = 60;
    note.lane = 1;
    const struct {
        int lane, midi;
    } cases[] = {{3, 72}, {0, 54}, {1, 60}, {2, 66}};
    for (const auto& c : cases) {
        SCOPED_TRACE("lane " + std::to_string(c.lane));
        EXPECT_EQ(CharacterTestSimulatorGameController::GetLaneMidi(c.lane, note), c.midi);
    }
}

TEST_F(CharacterTestUnitTest, TheScoreLineNamesSongAndSpeedThenScoreAndAccuracy) {
    // The speed keeps one decimal at most. 1.25 lies exactly between 1.2 and 1.3, and the expected
    // text rounds it up, where formatting that rounds halves to even would print 1.2.
    EXPECT_EQ(game::CharacterTestGameUI::FormatScoreLine(1234567, 87.5f, "Sunrise Run", 1.25f),
              "Sunrise Run | Speed:x1.3\n Score:1,234,567 | Accuracy:87.5%");
    // Whole values drop their decimals, so it reads x1 and 100%, and an empty song name still
    // leaves the separator in place.
    EXPECT_EQ(game::CharacterTestGameUI::FormatScoreLine(0, 100.0f, "", 1.0f), " | Speed:x1\n Score:0 | Accuracy:100%");
}

TEST_F(CharacterTestUnitTest, TheSilentClockRunsOnFrameTimeAndEndsASecondAfterTheLastRowsFirstNote) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::pair<float, float>>> segments;
        float end;
        bool warned;
    };
    // The end is start + length + 1 of the last row found: 9.5 + 1.25 + 1 = 11.75, and 2 + 0.5 + 1
    // = 3.5 when the final segment is empty. Without any row it is 0, and a warning is logged.
    const Case cases[] = {
        {"the last row's first note", {{{2.0f, 0.0f}, {9.5f, 1.25f}}}, 11.75f, false},
        {"an empty last segment is passed over", {{{2.0f, 0.5f}}, {}}, 3.5f, false},
        {"no rows at all: the end is at once", {{}, {}}, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* clock = engine::GameObject::Create("Clock")->AddComponent<CharacterSimulatorMusicController>();
        clock->levelData = ChartOf(c.segments);
        // The log also holds the earlier cases, so only the growth in warnings is compared.
        const int warnings = logs->Count(engine::LogLevel::Warning);
        clock->ComputeSongEndTime();
        EXPECT_FLOAT_EQ(clock->totalTime, c.end);
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning) - warnings, c.warned ? 1 : 0);
        // This matters most for the chart without rows: its end is 0 and the clock also stands at
        // 0, yet the song must not count as over before it has been played.
        EXPECT_FALSE(clock->CheckEndSong()) << "not before the clock has run";
        // Each case has a clock of its own, removed here so that none is left running into the
        // next.
        engine::Destroy(clock->gameObject());
    }

    auto* clock = engine::GameObject::Create("Clock")->AddComponent<CharacterSimulatorMusicController>();
    clock->levelData = ChartOf({{{2.0f, 0.0f}}});
    clock->ComputeSongEndTime();
    // Thirty frames go by without PlayMusic, so a clock that started by itself would read half a
    // second.
    Step(30);
    EXPECT_FLOAT_EQ(clock->GetCurrentTimePlay(), 0.0f) << "stands until played";
    clock->PlayMusic();
    // Sixty frames at a sixtieth of a second add up to one second; the tolerance allows for
    // rounding in the sum.
    Step(60);
    EXPECT_NEAR(clock->GetCurrentTimePlay(), 1.0f, 1e-3f);
    clock->PauseMusic();
    Step(60);
    EXPECT_NEAR(clock->GetCurrentTimePlay(), 1.0f, 1e-3f) << "a pause stops it";
    // Set to exactly the end, 2 + 0 + 1 = 3, while still paused: the song is not yet over. Two
    // running frames then carry it past the end.
    clock->SetTimePlayMusic(3.0f);
    EXPECT_FALSE(clock->CheckEndSong());
    clock->PlayMusic();
    Step(2);
    EXPECT_TRUE(clock->CheckEndSong()) << "past 2 + 0 + 1 seconds";
}

TEST_F(CharacterTestUnitTest, VoicesBecomeTheLaneInstrumentsAndFewerKeepThePreviousOnes) {
    auto clip = [](const char* name) { return testing_support::MakeToneClip(0.1, 0.5f, name); };
    auto* match = engine::GameObject::Create("Match")->AddComponent<CharacterTestSimulatorGameController>();
    PianoSoundController* piano = PianoSoundController::Instance();
    game::Song song;
    song.id = kSong;
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<engine::AudioClip>> voices;
        std::vector<const char*> lanes;  // the instrument of each lane afterwards
        bool warned;
    };
    // The cases run in this order on one piano, and each builds on the lanes left by the one
    // before: v2 and v3 come from the first case and are still there in the third. Moving a case
    // changes what the later ones must expect.
    const Case cases[] = {
        {"four voices", {clip("v0"), clip("v1"), clip("v2"), clip("v3")}, {"v0", "v1", "v2", "v3"}, false},
        {"two voices: lanes 2 and 3 keep what they had", {clip("w0"), clip("w1")}, {"w0", "w1", "v2", "v3"}, false},
        {"an empty voice is the default instrument", {nullptr, clip("x1")}, {"Instrument1", "x1", "v2", "v3"}, false},
        {"six voices: the first four lanes only",
         {clip("y0"), clip("y1"), clip("y2"), clip("y3"), clip("y4"), clip("y5")},
         {"y0", "y1", "y2", "y3"},
         true},
    };
    // Set before the loop because a null voice takes this clip; in the third case lane 0 gets it.
    piano->Instrument1 = clip("Instrument1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        match->currentCharacter.characterID = "someone";
        match->currentCharacter.voices = c.voices;
        const int warnings = logs->Count(engine::LogLevel::Warning);
        match->ApplyCharacterVoices(song);
        // The list stays at four however many voices there are, one for each lane, so the loop
        // below can index it.
        ASSERT_EQ(piano->customInstruments.size(), 4u);
        for (size_t lane = 0; lane < 4; ++lane) {
            ASSERT_TRUE(piano->customInstruments[lane]);
            EXPECT_EQ(piano->customInstruments[lane]->name, c.lanes[lane]) << "lane " << lane;
        }
        // Only surplus voices are worth a warning; too few, or an empty one, pass quietly.
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning) - warnings, c.warned ? 1 : 0);
    }

    // Both kinds of offsets are set, so the first check shows that an entry for the song's id goes
    // before the common list.
    match->currentCharacter.commonInstOffsets = {50, 51, 52, 53};
    match->currentCharacter.instOffsets = {{kSong, {60, 61, 62, 63}}};
    match->ApplyCharacterVoices(song);
    EXPECT_EQ(piano->InstOffsets, (std::vector<int>{60, 61, 62, 63})) << "the song's own offsets";
    // Only the id changes. The character has no entry for it, so the common offsets replace those
    // of the song before.
    song.id = "another";
    match->ApplyCharacterVoices(song);
    EXPECT_EQ(piano->InstOffsets, (std::vector<int>{50, 51, 52, 53})) << "the common ones";
}

// --- In the scene -------------------------------------------------------------------------------

class CharacterTestSceneTest : public testing_support::MatchTest {
protected:
    // The play state with the picker's character index, then the scene on the demo song.
    CharacterTestSimulatorGameController* Open(int characterIndex) {
        {
            engine::ConstructionScope scope;
            level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
            level->songData = engine::Resources::Load<game::SongData>("SongData");
        }
        // Set before the scene opens, because the character is looked up from this index while it
        // is opening.
        level->currentCharacterIndex = characterIndex;
        OpenMatch(kSong, game::Difficulty::normal, game::GameMode::CharacterTest);
        return Sim();
    }
    // Gives null if there is no game controller or if it is of another kind, as happens once the
    // match scene has been left. Callers that step frames look it up again for that reason.
    static CharacterTestSimulatorGameController* Sim() {
        return dynamic_cast<CharacterTestSimulatorGameController*>(game::GameController::THIS.get());
    }
    // Null under the same conditions, or if the match runs on another music controller; the tests
    // reach it only after they have found the simulator.
    static CharacterSimulatorMusicController* Clock() {
        CharacterTestSimulatorGameController* sim = Sim();
        return sim ? dynamic_cast<CharacterSimulatorMusicController*>(sim->musicController.get()) : nullptr;
    }
    // The waiting list has its lowest note in front, which is the one a tap will press. Null means
    // no note is waiting, and the tests use that as a condition.
    static BoxBase* LowestWaiting() {
        const auto& waiting = Sim()->getBoxTouched(false, false, 0);
        return waiting.empty() ? nullptr : waiting.front();
    }
    // Taken from the scene's own lane positions, so the taps follow the layout. The lane must be a
    // valid index, 0 to 3.
    float LaneWorldX(int lane) const { return Sim()->defaulBoxPos[static_cast<size_t>(lane)]->position().x; }
    // A finger down and up at a world point, a frame each.
    void Tap(float x, float y) {
        // The finger gets a frame down and a frame up, so each tap also lets a running clock
        // advance by two frames. The time tolerances of 2 / 60 below come from this.
        FingerDown(0, x, y);
        Step();
        FingerUp(0, x, y);
        Step();
    }
    // Taps on the lower half every few frames until the song has ended.
    bool TapThrough(int maxFrames) {
        return StepUntil(
            [this] {
                // Looked up on every pass, since the controller can disappear when the scene
                // changes. Any state other than playing or waiting at the line counts as the end.
                CharacterTestSimulatorGameController* sim = Sim();
                if (!sim || (sim->gameState != GameState::PLAYING && sim->gameState != GameState::PAUSE_TUTORIAL))
                    return true;
                // One fixed lane is enough to play the whole song, because the lane tapped only
                // changes the pitch and not which note is pressed.
                Tap(LaneWorldX(1), -4.0f);
                return false;
            },
            maxFrames);
    }

    // Created by Open with the full song data, before the match scene is loaded.
    game::LevelController* level = nullptr;
};

TEST_F(CharacterTestSceneTest, TheSongWaitsAtTheLineUntilATapSingsTheNoteWithTheCharactersVoice) {
    // Index 0 is the first character in the list, "bf", whose voices are checked further down.
    CharacterTestSimulatorGameController* sim = Open(0);
    ASSERT_TRUE(sim);
    ASSERT_TRUE(StepToPlaying());
    EXPECT_EQ(sim->currentCharacter.characterID, "bf");
    ASSERT_TRUE(sim->mapData->myPlayer);
    EXPECT_EQ(sim->mapData->myPlayer->gameObject()->name, "bf(Clone)") << "the chars_test_sim template stands in";

    // PAUSE_TUTORIAL is the state in which the song waits for a tap. The limit is twenty seconds
    // of frames, enough for the opponent's opening part.
    ASSERT_TRUE(StepUntil([&] { return sim->gameState == GameState::PAUSE_TUTORIAL; }, 60 * 20));
    BoxBase* note = LowestWaiting();
    ASSERT_TRUE(note);
    const float line = sim->perfectArea->position().y;
    EXPECT_LE(note->transform()->position().y, line + 0.2f);
    EXPECT_GT(note->transform()->position().y, line - 0.2f) << "stopped as it reached the line";
    // Kept to show that the next 120 frames, two seconds of waiting, add nothing to the song's
    // time.
    const float stoppedAt = Clock()->GetCurrentTimePlay();
    Step(120);
    EXPECT_EQ(sim->gameState, GameState::PAUSE_TUTORIAL);
    EXPECT_FLOAT_EQ(Clock()->GetCurrentTimePlay(), stoppedAt) << "waiting is not song time";
    // Nothing is sounding before the tap, so the level measured after it must come from the sung
    // note.
    EXPECT_NEAR(testing_support::RenderedLevel(), 0.0f, 1e-6f);

    // Sung from lane 3: a step of six semitones for each lane from the note's own.
    const int lane = note->lane;
    // Worked out before the tap, because the press writes the new pitch into the note. A note of
    // 60 in lane 1 would be sung at 72 from lane 3.
    const int sung = note->midi + (3 - lane) * game::GameConfig::charTestMidiStep;
    Tap(LaneWorldX(3), -4.0f);
    EXPECT_TRUE(note->isTouched);
    EXPECT_EQ(note->midi, sung);
    EXPECT_EQ(sim->gameState, GameState::PLAYING) << "the press goes on with the song";
    // The clock stood still at the line, so the long wait does not spoil the timing and the press
    // counts as perfect.
    EXPECT_EQ(sim->perfectCount, 1) << "at the line";
    EXPECT_EQ(sim->missCount, 0);

    PianoSoundController* piano = PianoSoundController::Instance();
    ASSERT_FALSE(piano->sourcePool.usedObjects.empty());
    // The last source in use is the one that the tap has just started.
    auto* source = piano->sourcePool.usedObjects.back()->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source->clip());
    // The tapped lane changes the pitch only; the voice still belongs to the lane the note was
    // written in.
    EXPECT_EQ(source->clip(), sim->currentCharacter.voices[static_cast<size_t>(lane)]) << "the note's lane's voice";
    // Equal temperament: twelve semitones double the playback rate. A note at the lane's offset
    // plays the clip at 1.0, and one twelve above it plays at 2.0.
    EXPECT_FLOAT_EQ(source->pitch, std::exp2(static_cast<float>(sung - piano->InstOffsets[static_cast<size_t>(lane)]) / 12.0f));
    EXPECT_GT(std::fabs(testing_support::RenderedLevel()), 1e-4f) << "the voice sounds";
    ASSERT_TRUE(sim->gameUI && sim->gameUI->textInfo);
    // Built with the live score and accuracy, so the check fails if the text was not refreshed
    // after the press.
    EXPECT_EQ(sim->gameUI->textInfo->text,
              game::CharacterTestGameUI::FormatScoreLine(sim->score, sim->GetAccuracy(), "Sunrise Run", 1.0f));
}

TEST_F(CharacterTestSceneTest, TapsWithoutANoteDoNothingAndAnUpperTapPullsTheClockWithoutPressing) {
    CharacterTestSimulatorGameController* sim = Open(0);
    ASSERT_TRUE(sim);
    ASSERT_TRUE(StepToPlaying());
    // Playing begins before the clock does, so the test waits for the clock itself; otherwise the
    // two frames measured below might not count.
    ASSERT_TRUE(StepUntil([] { return Clock()->isRunning; }, 60 * 5));
    ASSERT_EQ(LowestWaiting(), nullptr) << "the opponent sings first";
    const float before = Clock()->GetCurrentTimePlay();
    Tap(LaneWorldX(0), -4.0f);
    // The two frames of the tap pass as usual: the clock was neither stopped nor moved.
    EXPECT_NEAR(Clock()->GetCurrentTimePlay(), before + 2.0f / 60.0f, 1e-3f) << "the song keeps running";
    EXPECT_EQ(sim->score, 0);
    EXPECT_EQ(sim->gameState, GameState::PLAYING);

    // The first player note in play, well before its time.
    ASSERT_TRUE(StepUntil([] { return LowestWaiting() != nullptr; }, 60 * 30));
    BoxBase* note = LowestWaiting();
    const float early = Clock()->GetCurrentTimePlay();
    // At least half a second early, so that a jump to the note can be told from the clock simply
    // running on.
    ASSERT_LT(early, note->noteStartTime - 0.5f);
    const float end = Clock()->totalTime;
    // Same lane as the note but above the middle, so only the height of the tap can explain why it
    // is not pressed.
    Tap(LaneWorldX(note->lane), 3.0f);
    EXPECT_FALSE(note->isTouched) << "the upper half presses nothing";
    EXPECT_EQ(sim->score, 0);
    EXPECT_NEAR(Clock()->GetCurrentTimePlay(), note->noteStartTime, 2.0f / 60.0f) << "pulled to the note";
    EXPECT_FLOAT_EQ(Clock()->totalTime, end) << "the end stays where it was, so it is nearer";
    // The notes are placed by the scroll time, so it has to jump together with the clock. If only
    // the clock moved, the note would be due while still drawn far from the line.
    EXPECT_NEAR(sim->scrollTime,
                Clock()->GetCurrentTimePlay() + sim->timeMoving - game::GameController::NoteArrivalOffset(), 2.0f / 60.0f);

    // The note is now at its time, and a tap on the lower half presses it as usual.
    Tap(LaneWorldX(note->lane), -4.0f);
    EXPECT_TRUE(note->isTouched);
    EXPECT_GT(sim->score, 0);
}

TEST_F(CharacterTestSceneTest, TheSongEndsWhereTheChartSaysAndItsScoreIsKeptUnderTheCharacterTestKey) {
    // The third character, so that the score key below is not simply that of the first one.
    CharacterTestSimulatorGameController* sim = Open(2);
    ASSERT_TRUE(sim);
    ASSERT_TRUE(StepToPlaying());
    EXPECT_EQ(sim->currentCharacter.characterID, "Morvask");
    // The last row's first note, as the chart file has it.
    const auto& rows = Clock()->levelData->segments.back().notes;
    // Only the front note of the last row decides the end, even if other notes in that row are
    // longer.
    const game::ChartSection& last = rows.back()->front();
    const float end = last.start_time + last.length + 1.0f;
    EXPECT_FLOAT_EQ(Clock()->totalTime, end);

    // Allows ninety seconds' worth of frames for the song. The taps are needed, because each
    // unsung note would hold the clock at the line.
    ASSERT_TRUE(TapThrough(60 * 90));
    ASSERT_TRUE(Sim());
    EXPECT_EQ(sim->gameState, GameState::PRE_GAME_OVER);
    EXPECT_GE(Clock()->GetCurrentTimePlay(), end);
    // The clock has to stop at the end: TapThrough steps frames between its looks at the state,
    // and a clock still running would drift past this limit.
    EXPECT_LE(Clock()->GetCurrentTimePlay(), end + 2.0f / 60.0f) << "the first frame past the end";
    EXPECT_EQ(sim->missCount, 0) << "the test counts no misses";
    ASSERT_GT(sim->score, 0);
    const std::string key = game::GameStatic::MakeKeyForCharacterTestMode(kSong, "Morvask");
    // The text is spelled out as well, because scores are found again by this key; a change in its
    // form would lose sight of the stored ones.
    EXPECT_EQ(key, "ctest-Morvask-demo-sunrise");
    // The score is already stored in the state before game over, ahead of the result scene.
    EXPECT_EQ(game::PlayerStatsStore::GetHighScore(key), sim->score);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name == "GameResult"; }, 60 * 10));
}

TEST_F(CharacterTestSceneTest, AStaleCharacterIndexTestsTheFirstCharacter) {
    CharacterTestSimulatorGameController* sim = Open(7);
    ASSERT_TRUE(sim);
    // Already logged when Open returns, as the index is checked while the scene opens. The match
    // goes on with character 0 instead of stopping.
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Character index 7 is not in the character list"));
    ASSERT_TRUE(StepToPlaying());
    EXPECT_EQ(sim->currentCharacter.characterID, "bf");
    EXPECT_EQ(sim->mapData->myPlayer->gameObject()->name, "bf(Clone)");
}

TEST_F(CharacterTestSceneTest, AChartWithoutNotesEndsTheSongAtOnce) {
    // The data folder's chart comes before the built-in one.
    std::ofstream(dataDir / (std::string(kSong) + ".json"))
        << R"({"songName": "Empty", "bpm": 100, "speed_offset": 0, "track_1": [)"
           R"({"segment_name": "a", "start_time": 0, "end_time": 1000, "speed": 1.0, "offset_time": 0, "notes": []}]})";
    // The chart file has to be written before this call, since the chart is read as the match
    // opens.
    CharacterTestSimulatorGameController* sim = Open(0);
    ASSERT_TRUE(sim);
    ASSERT_TRUE(StepToPlaying());
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "has no notes"));
    // The same rule as for the bare clock: no rows put the end at 0, with a warning.
    EXPECT_FLOAT_EQ(Clock()->totalTime, 0.0f);
    // The wait is limited to the scroll's lead-in, timeMoving, plus one second. A missing
    // simulator also counts, in case the scene has already moved on.
    ASSERT_TRUE(StepUntil([] { return !Sim() || Sim()->gameState == GameState::PRE_GAME_OVER; },
                          static_cast<int>(60 * (Sim()->timeMoving + 1.0f))));
    // An empty song still takes the normal way out, to the result scene.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name == "GameResult"; }, 60 * 10));
}

}  // namespace
