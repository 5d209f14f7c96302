// The song clock: the row feed and the skip, bonus rows, the end test, beat ticks on music and
// scene time, the plain beat clock, and the set-up of a level.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "chart/BPMTick.h"
#include "chart/MusicController.h"
#include "chart/MusicVideoPlayer.h"
#include "chart/YoutubeVideoPlayer.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/chart/ChartTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {

using game::ChartRow;
using game::ChartRowPtr;
using game::ChartSection;
using game::LevelData;
using game::MusicController;

// A player whose music time and length the test sets.
class ScriptedPlayer : public engine::ComponentOf<ScriptedPlayer, game::MusicPlayer> {
public:
    float time = 0.0f;
    // Two minutes is the track length on which the limits in the end test are worked out.
    float length = 120.0f;
    // Counts the calls instead of stopping anything, so a test can compare the count before and
    // after a step.
    int pauses = 0;
    float GetTime() const override { return time; }
    float GetLength() const override { return length; }
    void Pause() override { ++pauses; }
};

// Every section of the row starts at the same time and takes its index as note id. With `notes` at
// 0 the sections exist but are empty, which the feed treats differently from a row with no
// sections.
ChartRowPtr Row(float time, int sections = 1, int notes = 1) {
    auto row = std::make_shared<ChartRow>();
    for (int s = 0; s < sections; ++s) {
        ChartSection section;
        section.start_time = time;
        section.note_id = s;
        for (int n = 0; n < notes; ++n) section.notes.emplace_back(s, 1.0f, time, 0.0f);
        row->push_back(std::move(section));
    }
    return row;
}

// Segments of rows given by their times.
std::shared_ptr<LevelData> Chart(const std::vector<std::vector<float>>& segments) {
    auto chart = std::make_shared<LevelData>();
    for (const auto& times : segments) {
        game::ChartSegment segment;
        for (float t : times) segment.notes.push_back(Row(t));
        chart->segments.push_back(std::move(segment));
    }
    return chart;
}

// Charts in these tests have no negative times, so -1 stands for no row. A row that is not null
// must have at least one section, because the first one is read unchecked.
float TimeOf(const ChartRowPtr& row) { return row ? row->front().start_time : -1.0f; }

class SongClockTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clock = engine::GameObject::Create("MusicController")->AddComponent<MusicController>();
    }
    ScriptedPlayer* Player() {
        auto* player = engine::GameObject::Create("Player")->AddComponent<ScriptedPlayer>();
        // The clock reads its time and length through this pointer, so a test steers the music by
        // writing to the returned player.
        clock->musicPlayer = player;
        return player;
    }
    // Row times handed out by one call each at `horizon`, until a call gives nothing.
    std::vector<float> Drain(float horizon) {
        // A null row means either that the chart is used up or that the next row lies beyond the
        // horizon. Only a horizon past every row time empties the chart.
        std::vector<float> times;
        while (ChartRowPtr row = clock->GetNextRow(horizon)) times.push_back(TimeOf(row));
        return times;
    }
    MusicController* clock = nullptr;
};

TEST_F(SongClockTest, RowFeedHandsOutOneRowPerCallInChartOrder) {
    // The third row is earlier than the second on purpose: it shows that the feed follows the
    // stored order and does not sort by time.
    clock->levelData = Chart({{1.0f, 2.0f, 1.5f}, {3.0f}});
    const ChartRowPtr first = clock->levelData->segments[0].notes[0];
    EXPECT_FALSE(clock->GetNextRow(std::nextafter(1.0f, 0.0f))) << "just below the row's time";
    ChartRowPtr row = clock->GetNextRow(1.0f);
    EXPECT_EQ(row, first) << "a horizon equal to the row's time hands out the chart's own row";
    EXPECT_TRUE(first->front().notes.front().isHandedOut);

    EXPECT_EQ(TimeOf(clock->GetNextRow(10.0f)), 2.0f) << "one row per call";
    EXPECT_EQ(TimeOf(clock->GetNextRow(10.0f)), 1.5f) << "an earlier row waits its turn";
    // The cursor moves on as soon as the last row of a segment is handed out, without waiting for
    // another call.
    EXPECT_EQ(clock->currentSegmentIndex, 1) << "past a segment's last row, row 0 of the next";
    EXPECT_EQ(clock->currentNoteIndex, 0);
    EXPECT_EQ(Drain(10.0f), (std::vector<float>{3.0f}));
    EXPECT_FALSE(clock->GetNextRow(1e9f)) << "used up";
    EXPECT_FALSE(clock->getNextNotes(false, 1e9f));

    // The reset moves the cursor back to the start and keeps the loaded chart, so the same rows
    // can be fed again.
    clock->resetData();
    EXPECT_EQ(Drain(10.0f), (std::vector<float>{1.0f, 2.0f, 1.5f, 3.0f})) << "every row again after a reset";
    EXPECT_TRUE(logs->Contains("Reset music controller"));
}

TEST_F(SongClockTest, RowsTheFeedCannotTestArePassedOverWithAWarning) {
    clock->levelData = Chart({{1.0f}, {}, {2.0f, 3.0f}});
    auto& rows = clock->levelData->segments[2].notes;
    // The second insert counts on the first: the segment becomes 2, a row without sections, a row
    // without notes, 3, and then 4 is appended.
    rows.insert(rows.begin() + 1, std::make_shared<ChartRow>());  // no sections
    rows.insert(rows.begin() + 2, Row(2.5f, 1, 0));               // a first section without notes
    // A row with two sections is ordinary and must be fed, which shows that only the two broken
    // shapes are passed over.
    rows.push_back(Row(4.0f, 2, 1));
    EXPECT_EQ(Drain(10.0f), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f})) << "and the empty segment too";
    // One broken row gives one warning, because the cursor moves past it for good.
    EXPECT_EQ(logs->CountContaining("has no sections; it is passed over"), 1);
    EXPECT_EQ(logs->CountContaining("has a first section without notes; it is passed over"), 1);
}

TEST_F(SongClockTest, SkipConsumesTheRowsUpToItsTimeAcrossSegments) {
    // The cursor is checked along with the rows still to come, since two different cursors could
    // feed the same rows when segments are empty.
    struct Case {
        const char* what;
        std::vector<std::vector<float>> segments;
        std::vector<float> skips;
        int segment, row;            // the cursor after the skips
        std::vector<float> fed;      // what the feed hands out afterwards
    };
    // In the first case a skip to 6.5 takes 1, 2 and 3, crosses into segment 1, takes 6 and stops
    // before 7, which leaves the cursor at segment 1, row 1. A used-up chart leaves it at the
    // number of segments, row 0.
    const std::vector<Case> cases = {
        {"past a segment's end, into the next one", {{1, 2, 3}, {6, 7}}, {6.5f}, 1, 1, {7}},
        {"inside a segment", {{1, 2, 3}, {6, 7}}, {2.5f}, 0, 2, {3, 6, 7}},
        {"a row at exactly the time is consumed", {{1, 2, 3}, {6, 7}}, {2.0f}, 0, 2, {3, 6, 7}},
        {"exactly at a later segment's row", {{1, 2, 3}, {6, 7}}, {6.0f}, 1, 1, {7}},
        {"exactly at a segment's last row", {{1, 2, 3}, {6, 7}}, {3.0f}, 1, 0, {6, 7}},
        {"before the cursor row: nothing changes", {{1, 2, 3}, {6, 7}}, {0.5f}, 0, 0, {1, 2, 3, 6, 7}},
        {"past every row of every segment", {{1, 2, 3}, {6, 7}}, {100.0f}, 2, 0, {}},
        {"empty segments between", {{1, 2}, {}, {}, {5, 6}}, {5.5f}, 3, 1, {6}},
        {"stopping at the first row of a segment after empty ones", {{1, 2}, {}, {}, {5, 6}}, {3.0f}, 3, 0, {5, 6}},
        {"one skip after another", {{1, 2, 3}, {6, 7}, {9}}, {2.0f, 6.5f}, 1, 1, {7, 9}},
        {"a later skip to an earlier time does nothing", {{1, 2, 3}, {6, 7}}, {6.5f, 2.0f}, 1, 1, {7}},
        {"rows keep chart order: the first later row stops the skip", {{1, 5, 2}, {3}}, {3.0f}, 0, 1, {5, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock->levelData = Chart(c.segments);
        // One clock serves all the cases, so the cursor of the case before must be cleared before
        // the new chart is skipped through.
        clock->resetData();
        // Skips run one after another without a reset between them, which lets a case show that
        // the cursor never moves back.
        for (float t : c.skips) clock->SkipNoteToTime(t);
        EXPECT_EQ(clock->currentSegmentIndex, c.segment);
        EXPECT_EQ(clock->currentNoteIndex, c.row);
        EXPECT_EQ(Drain(1e9f), c.fed);
    }
}

TEST_F(SongClockTest, SkipMarksTheRowsItConsumesAsHandedOut) {
    clock->levelData = Chart({{1.0f}, {2.0f, 8.0f}});
    clock->SkipNoteToTime(5.0f);
    const auto& segments = clock->levelData->segments;
    // Skipped rows carry the same mark as rows given out by the feed, so the mark alone does not
    // tell whether a row was really returned to a caller.
    EXPECT_TRUE(segments[0].notes[0]->front().notes.front().isHandedOut);
    EXPECT_TRUE(segments[1].notes[0]->front().notes.front().isHandedOut) << "the next segment's row too";
    EXPECT_FALSE(segments[1].notes[1]->front().notes.front().isHandedOut);
    clock->SkipNoteToTime(100.0f);
    EXPECT_FALSE(clock->GetNextRow(100.0f));
    clock->SkipNoteToTime(200.0f);  // a used-up chart stays used up
    EXPECT_EQ(clock->currentSegmentIndex, 2);
}

TEST_F(SongClockTest, RevivalRefeedsUpToATime) {
    clock->levelData = Chart({{0.0f, 0.0f, 0.5f, 2.0f}});
    // The second row gets three sections so that the result can show what is counted: sections,
    // not rows.
    clock->levelData->segments[0].notes[1] = Row(0.0f, 3);
    engine::Time::deltaTime = 0.25f;
    // Each step of 0.25 s hands out at most one row, so the second row at time 0 waits for the
    // step at 0.25. The sum is 1 + 3 + 1 = 5, and the row at 2 s is not yet due.
    EXPECT_EQ(clock->resetDataForRevival(1.0f), 5) << "one row per step of a frame: 0, 0.25 (3 sections), 0.5";
    EXPECT_TRUE(clock->canStartGame);
    EXPECT_EQ(TimeOf(clock->GetNextRow(5.0f)), 2.0f);

    engine::Time::deltaTime = 0.0f;  // a frame of no length would never reach the time
    // The revival starts from the first row again and must return even though the frame adds no
    // time. All four rows are fed: 1 + 3 + 1 + 1 = 6 sections.
    EXPECT_EQ(clock->resetDataForRevival(1e30f), 6);
}

TEST_F(SongClockTest, BonusRowsWithinTheirBudget) {
    auto* match = testing_support::MakeMatch();
    match->boxSpeed = 6.25f;
    auto chart = Chart({{1.0f}});
    chart->noteTotal = 30;
    clock->gameController = match;
    clock->levelData = chart;
    // The budget grows with the note total of the chart: 30 notes give 11 bonus rows here, and 92
    // notes give 34 in the level test below.
    clock->maxNoteBonus = 30 * game::IMatchLink::NUMBER_NOTE_BONUS / game::IMatchLink::TOTAL_NOTE_ABS_PER_SONG;
    EXPECT_EQ(clock->maxNoteBonus, 11);

    ChartRowPtr bonus = clock->getNextNotes(true, 5.0f);
    ASSERT_TRUE(bonus);
    // The number of sections in a bonus row is only bounded, so the test checks a range and then
    // tests each section on its own.
    EXPECT_GE(bonus->size(), 2u);
    EXPECT_LE(bonus->size(), 4u);
    for (const ChartSection& s : *bonus) {
        EXPECT_FLOAT_EQ(s.start_time, 5.0f);
        EXPECT_FLOAT_EQ(s.length, 0.256f);
        EXPECT_FLOAT_EQ(s.size_y, game::GameConfig::boxSize);
        EXPECT_FLOAT_EQ(s.speed, 1.0f);
        ASSERT_EQ(s.notes.size(), 1u);
        EXPECT_EQ(s.notes[0].noteId, -1);
        EXPECT_FLOAT_EQ(s.notes[0].length, 240.0f);
        EXPECT_TRUE(s.extra_notes.empty());
        EXPECT_FALSE(s.Has(ChartSection::kNoteId)) << "the caller supplies what bonus rows lack";
        EXPECT_FALSE(s.Has(ChartSection::kMustHitSection));
        EXPECT_TRUE(s.Has(ChartSection::kStartTime));
    }
    // The first call moves the due time from 0 to 0.256 although it was asked for 5 s. The second
    // moves it to 0.512, which is why a call at 0.5 s gets nothing.
    EXPECT_FLOAT_EQ(clock->nextBonusTime, 0.256f) << "advanced from itself, not from the time";
    EXPECT_TRUE(clock->getNextNotes(true, 5.0f)) << "5 s is past the advanced time";
    EXPECT_FALSE(clock->getNextNotes(true, 0.5f)) << "0.5 s is below 2 x 0.256";
    // The horizon of 1000 s is far beyond what the remaining rows need, so the loop ends on the
    // budget. The refused call cost nothing: 2 rows before it and 9 here make 11.
    int more = 0;
    while (clock->getNextNotes(true, 1000.0f)) ++more;
    EXPECT_EQ(more, 9) << "11 in all";
    // The chart row at 1 s is still the next one, even after bonus rows were drawn for much later
    // times.
    EXPECT_FALSE(clock->GetNextRow(0.5f)) << "bonus rows leave the chart's cursor alone";
    EXPECT_TRUE(clock->GetNextRow(1.0f));
}

TEST_F(SongClockTest, EndTestOfA120SecondTrackAt60FramesPerSecond) {
    ScriptedPlayer* player = Player();
    clock->currentSong = std::make_shared<game::Song>();
    // The limit depends on the frame length, so it is set by hand: two frames at 1/60 s take
    // 0.0333 s off the end.
    engine::Time::deltaTime = 1.0f / 60.0f;
    struct Case {
        float endTime;
        float time;
        bool canGenerate;
        bool ends;
    };
    // Limit = end - 2 frames - 0.1: 119.8667 for the whole track.
    const Case cases[] = {
        {0, 118.86f, true, false},  {0, 118.87f, false, false}, {0, 119.86f, false, false},
        {0, 119.87f, false, true},  {90, 88.85f, true, false},  {90, 89.87f, false, true},
        {130, 119.86f, false, false}, {130, 119.87f, false, true},  // an end time past the audio ends with the audio
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "endTime " << c.endTime << ", time " << c.time);
        clock->currentSong->endTime = c.endTime;
        // The flag is raised again for each case, since the case before may have left it down.
        clock->canGenerateNextNote = true;
        player->time = c.time;
        // The player lives through all the cases and its count keeps growing, so only the
        // difference is compared.
        const int pauses = player->pauses;
        // The end test must run before the flag is read, because it is the call that lowers it.
        EXPECT_EQ(clock->CheckEndSong(), c.ends);
        EXPECT_EQ(clock->CanGenerateNextNote(), c.canGenerate);
        EXPECT_EQ(player->pauses, pauses + (c.ends ? 1 : 0)) << "the music pauses at the end";
    }
}

TEST_F(SongClockTest, BeatsFollowTheMusicAt100Bpm) {
    ScriptedPlayer* player = Player();
    // A beat at 100 bpm lasts 0.6 s, so beats fall due at 0.225 s plus multiples of 0.6.
    clock->bpm = 100;
    clock->canStartGame = true;
    std::vector<float> beats;
    std::vector<int> order;
    int lastBpm = 0;
    clock->AddBPMTickListener([&](int bpm) {
        lastBpm = bpm;
        beats.push_back(player->time);
        order.push_back(1);
    });
    // Both listeners write to one list, 1 for the song's beat and 2 for the plain tick, so their
    // order within a beat can be checked.
    clock->AddTickListener([&](int) { order.push_back(2); });
    for (int frame = 6; frame <= 130; ++frame) {  // music from 0.1 s, one frame per 1/60 s
        player->time = static_cast<float>(frame) / 60.0f;
        clock->Update();
    }
    // The loop ends at 130 / 60 = 2.167 s, after the fourth beat at 2.025 and before the fifth at
    // 2.625.
    ASSERT_EQ(beats.size(), 4u);
    const float due[] = {0.225f, 0.825f, 1.425f, 2.025f};
    for (size_t i = 0; i < 4; ++i) {
        // The comparison is strict because a beat fires in the first frame after its due time. For
        // 0.225 s that is frame 14, at 0.2333 s.
        EXPECT_GT(beats[i], due[i]);
        EXPECT_LE(beats[i], due[i] + 1.0f / 60.0f + 1e-5f) << "in the first frame past it";
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2})) << "the song's beat first";
    EXPECT_EQ(lastBpm, 100);

    clock->ChangeBPM(120);
    EXPECT_EQ(clock->musicBeatIndex, 0);
    player->time = 2.2f;
    clock->Update();
    EXPECT_EQ(beats.size(), 5u) << "the count restarts: the next frame past 0.225 s fires at once";
    // At 120 bpm a beat lasts 0.5 s, so 2.2 s is almost four beats past the first due time. The
    // missed beats are not sent one by one: listeners get a single call and the index jumps ahead
    // to 5.
    EXPECT_EQ(clock->musicBeatIndex, 5);
    EXPECT_EQ(lastBpm, 120);
}

TEST_F(SongClockTest, BeforeTheMusicRunsBeatsFollowSceneTime) {
    ScriptedPlayer* player = Player();
    // A music time of zero counts as music that is not running yet, which makes the clock use
    // scene time.
    player->time = 0.0f;
    clock->bpm = 120;
    int beats = 0;
    clock->AddTickListener([&](int) { ++beats; });
    StepSeconds(1.0);
    // Scene time s fires when s - 0.225 passes 0.5 x index: at 0.24 and 0.74 s.
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(clock->levelBeatIndex, 2);
    // With the player at 5 s and the start not allowed, neither clock beats. Scene time alone
    // would have fired again at about 1.24 and 1.74 s.
    clock->canStartGame = false;
    player->time = 5.0f;
    StepSeconds(1.0);
    EXPECT_EQ(beats, 2) << "music time counts only once the game can start";
}

TEST_F(SongClockTest, PlainBeatClockCountsFrameTimeAndCallsTickables) {
    // The dancer takes no part in any song clock; it is reached only through its object in the
    // tick list.
    struct Dancer : engine::ComponentOf<Dancer>, game::ITickable {
        int ticks = 0;
        void Tick(int bpm) override {
            EXPECT_EQ(bpm, 60);
            ++ticks;
        }
    };
    engine::GameObject* dancerObject = engine::GameObject::Create("Dancer");
    auto* dancer = dancerObject->AddComponent<Dancer>();
    game::BPMTick* beat = nullptr;
    {
        // The tempo and the list are filled in before the scope closes and before the first step,
        // so the beat length comes from 60 bpm and not from the fallback.
        engine::ConstructionScope scope;
        beat = engine::GameObject::Create("Beat")->AddComponent<game::BPMTick>();
        beat->bpm = 60;
        // A null entry and an object without a tickable component must both be passed over without
        // stopping the beat for the dancer.
        beat->listTick = {dancerObject, nullptr, engine::GameObject::Create("NoTickable")};
    }
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(beat->timePerBeat, 1.0f);
    EXPECT_EQ(dancer->ticks, 3) << "just after 0, 1 and 2 s";
    // Removing the beat clock must not send a last tick.
    engine::DestroyImmediate(beat->gameObject());
    EXPECT_EQ(dancer->ticks, 3);

    auto* silent = engine::GameObject::Create("Silent")->AddComponent<game::BPMTick>();
    StepSeconds(0.5);
    // The fallback of 0.6 s is the beat length of 100 bpm.
    EXPECT_FLOAT_EQ(silent->timePerBeat, 0.6f) << "no tempo: the fallback, never a division by zero";
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "has no tempo"));
}

class SongClockLevelTest : public SongClockTest {
protected:
    // Each call makes a new song object, so a second set-up cannot lean on the identity of the
    // first. The id and the difficulty together give the chart's file name.
    std::shared_ptr<game::Song> DemoSong() {
        return std::make_shared<game::Song>("demo-sunrise", "demo-sunrise", "Sunrise Run", "Tapline", true, false, true,
                                            true);
    }
};

TEST_F(SongClockLevelTest, InitBuildsTheChartOfTheDifficulty) {
    game::LevelController* level = testing_support::MakeLevelController(testing_support::MakeCatalogue({}));
    // The difficulty has to be set before the clock is initialised, since that is when the chart
    // file is chosen.
    level->gameDifficultMode = game::Difficulty::hard;
    auto* match = testing_support::MakeMatch();
    clock->Init(DemoSong(), match);
    EXPECT_TRUE(logs->Contains("Load file name demo-sunrise-hard"));
    EXPECT_EQ(clock->levelData->noteTotal, 92);
    EXPECT_EQ(clock->maxNoteBonus, 34);
    EXPECT_EQ(clock->bpm, 100);
    EXPECT_FALSE(clock->canStartGame);
    EXPECT_EQ(clock->match(), match);
    auto sections = clock->GetAllNoteGroups();
    ASSERT_TRUE(sections);
    EXPECT_EQ(sections->size(), 92u);
    game::SongDetail mine = clock->GetSongDetail(0, 6.25f);
    // Asking for side 1 swaps the two halves of the result: the notes that were the opponent's for
    // side 0 are now its own.
    game::SongDetail theirs = clock->GetSongDetail(1, 6.25f);
    EXPECT_EQ(mine.myNoteCount + mine.opNoteCount, 92);
    EXPECT_GT(mine.myTouchUnits, mine.myNoteCount) << "long notes count more units";
    EXPECT_EQ(theirs.myNoteCount, mine.opNoteCount);
    EXPECT_EQ(theirs.opTouchUnits, mine.myTouchUnits);

    level->gameDifficultMode = game::Difficulty::normal;
    // A second set-up with another difficulty replaces the loaded chart: the total falls from 92
    // to 56.
    clock->Init(DemoSong(), match);
    EXPECT_EQ(clock->levelData->noteTotal, 56);
}

TEST_F(SongClockLevelTest, AChartWithoutTempoBeatsAtTheFallback) {
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the set-up reads it. The text leaves out both the tempo and the segments.
    std::ofstream(dataDir / "slow.json") << R"({"num_note":1,"track_1":[]})";
    auto song = std::make_shared<game::Song>("slow", "slow", "Slow", "", true, false, true, true);
    // The set-up also works without a match.
    clock->Init(song, nullptr);
    EXPECT_EQ(clock->bpm, game::BPMTick::kFallbackBpm);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Song slow has no tempo"));
    EXPECT_FALSE(clock->GetAllNoteGroups()) << "no segments";
}

TEST_F(SongClockLevelTest, AStageVideoPicksTheVideoPlayer) {
    auto* match = testing_support::MakeMatch();
    auto* scenePlayer = engine::GameObject::Create("Music")->AddComponent<game::MusicPlayer>();
    clock->musicPlayer = scenePlayer;
    clock->Init(DemoSong(), match);
    EXPECT_EQ(clock->musicPlayer.get(), scenePlayer) << "no stage: the scene's player stays";

    auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
    // The stage hangs on the match, so both it and its video player must be linked before the
    // set-up looks for them.
    match->mapData = stage;
    stage->videoPlayer = engine::GameObject::Create("Video")->AddComponent<platform::VideoPlayer>();
    clock->Init(DemoSong(), match);
    // The cast gives null for any other kind of player, so the next check proves the type as well
    // as the presence. The new player sits on the clock's own object.
    auto* video = dynamic_cast<game::MusicVideoPlayer*>(clock->musicPlayer.get());
    ASSERT_TRUE(video);
    EXPECT_EQ(video->gameObject(), clock->gameObject());
    clock->Init(DemoSong(), match);
    EXPECT_EQ(clock->musicPlayer.get(), video) << "one video player, not one per level";

    // A streaming player on the video's own object goes before the video player that the earlier
    // set-ups left on the clock.
    auto* streamed = stage->videoPlayer->gameObject()->AddComponent<game::YoutubeVideoPlayer>();
    clock->Init(DemoSong(), match);
    EXPECT_EQ(clock->musicPlayer.get(), streamed);
}

}  // namespace
