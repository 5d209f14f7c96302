/*
 * Drives a LevelController through its song list and checks what each step leaves behind. The
 * cases share one six-song catalogue, and most assertions are about positions in it: StartGame
 * picks the position and clears run state, NextSong, PreviousSong and ReplaySong move it, and
 * AddScore and EndSong turn the run into stored scores and hard-mode flags. Progress is checked
 * through PlayerPrefs under literal key strings, so a changed key format shows up here as a
 * failure. Several cases set controller fields by hand between calls to create a state that
 * StartGame alone would not give.
 */
#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/StoreProvider.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {
using game::Difficulty;
using game::GameMode;
using game::LevelController;
using game::PlayerStatsStore;
using testing_support::MakeCatalogue;
using testing_support::MakeLevelController;

// The catalogue positions used throughout are a0 = 0, b0 = 1, a1 = 2, b1 = 3, c1 = 4 and a2 = 5.
// Reordering or adding songs in SetUp shifts the numbers that the tests compare with
// currentSongId.
class SongRoadTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Weeks 0, 1 and 2 with two, three and one songs.
        level = MakeLevelController(MakeCatalogue({{"a0", 0}, {"b0", 0}, {"a1", 1}, {"b1", 1}, {"c1", 1}, {"a2", 2}}));
    }
    // Reads the story key used when no event id is set. A missing key and a stored 0 both read as
    // 0, so a test that must tell them apart also asks HasKey.
    int StoryWeekUnlock() { return engine::PlayerPrefs::GetInt("current-week-unlock", 0); }
    LevelController* level = nullptr;
};

TEST_F(SongRoadTest, StoryStartWithoutIdTakesTheFirstSongOfTheCurrentWeek) {
    // Week 2 holds just a2, so an empty id has to resolve to position 5. The swap flag and revival
    // count are set to non-default values first, otherwise the checks on their reset would pass
    // without StartGame doing anything.
    level->currentWeek = 2;
    level->isSwapCharacter = true;
    level->numRevival = 1;
    level->StartGame(GameMode::StoryMode, "", false);
    EXPECT_EQ(level->GetCurrentSong()->id, "a2");
    EXPECT_FALSE(level->isSwapCharacter);
    EXPECT_EQ(level->numRevival, 0);
    EXPECT_EQ(level->weekOfScore, -1);
}

TEST_F(SongRoadTest, EventStartFindsTheSongOnlyInTheCurrentWeek) {
    // The id "e" stands twice, at position 0 in week 0 and at position 2 in week 1. With
    // currentWeek at 1 the search must pass over the first match, so the expected position is 2.
    level->eventSongData = MakeCatalogue({{"e", 0}, {"x", 1}, {"e", 1}});
    level->currentWeek = 1;
    level->StartGame(GameMode::EventMode, "e", false);
    EXPECT_EQ(level->currentSongId, 2);
}

// Starting b1 in free play moves currentWeek to that song's week, 1. The second start picks a2 of
// week 2 but must leave the week at the 0 set by hand, so the position and currentWeek can
// disagree in that mode.
TEST_F(SongRoadTest, FreePlayStartSetsTheWeekOtherModesKeepIt) {
    level->StartGame(GameMode::FreePlay, "b1", false);
    EXPECT_EQ(level->currentWeek, 1);
    level->currentWeek = 0;
    level->StartGame(GameMode::PebblonFreePlay, "a2", false);
    EXPECT_EQ(level->currentSongId, 5);
    EXPECT_EQ(level->currentWeek, 0);
}

TEST_F(SongRoadTest, UnknownLevelIdStartsTheFirstSongAndLogs) {
    level->StartGame(GameMode::FreePlay, "nope", false);
    EXPECT_EQ(level->currentSongId, 0);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Can not find level id nope"));
}

TEST_F(SongRoadTest, NextSongAtTheEndOfFreePlayAnswersNoneAndKeepsTheLastWeek) {
    level->StartGame(GameMode::FreePlay, "a2", false);
    // A wrong week is planted so that the 2 expected below can only come from NextSong writing it.
    // The position stays at 5 and does not run past the list.
    level->currentWeek = 0;
    EXPECT_EQ(level->NextSong(), nullptr);
    EXPECT_EQ(level->currentWeek, 2);
    EXPECT_EQ(level->currentSongId, 5);
}

// b0 is the last song of week 0, so the step from position 1 to 2 crosses into week 1. That
// crossing is what raises the stored unlock from 0 to 1.
TEST_F(SongRoadTest, StoryClearOfAWeekUnlocksTheNextWeek) {
    level->StartGame(GameMode::StoryMode, "b0", false);
    auto next = level->NextSong();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id, "a1");
    EXPECT_EQ(StoryWeekUnlock(), 1);
    EXPECT_EQ(level->currentWeek, 1);
}

// The third StartGame argument marks the run as a trial. NextSong moves from b0 to a1 first and
// then finds the week has changed, so it returns null while GetCurrentSong already gives a1. A
// caller must not take the null to mean that the position is unchanged.
TEST_F(SongRoadTest, TrialWeekStopsAtTheWeeksEndWithoutUnlocking) {
    level->StartGame(GameMode::StoryMode, "b0", true);
    EXPECT_EQ(level->NextSong(), nullptr);
    EXPECT_EQ(StoryWeekUnlock(), 0);
    EXPECT_EQ(level->GetCurrentSong()->id, "a1");  // the index has moved already
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("current-week-unlock"));
}

TEST_F(SongRoadTest, StoryEndOfTheListStoresTheNextWeekAndAnswersNone) {
    // Starting from 5 shows how the new value is made: 6 is one above the stored number, whereas
    // one above a2's own week would be 3.
    engine::PlayerPrefs::SetInt("current-week-unlock", 5);
    level->StartGame(GameMode::StoryMode, "a2", false);
    EXPECT_EQ(level->NextSong(), nullptr);
    EXPECT_EQ(StoryWeekUnlock(), 6);
}

// With an empty event id the note-up key still ends in an underscore, which is what keeps its
// progress apart from the plain story key.
TEST_F(SongRoadTest, NoteUpStoryUnlocksUnderItsOwnKey) {
    level->StartGame(GameMode::StoryModeNoteUp, "b0", false);
    level->NextSong();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("current-week-unlock_", 0), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("current-week-unlock"));
}

TEST_F(SongRoadTest, NextSongPastMaxWeekAnswersNone) {
    // The step from c1 to a2 goes from week 1 to week 2, above the limit of 1. NextSong answers
    // null, yet the position has already moved from 4 to 5.
    game::GameConfig::maxWeek = 1;
    level->StartGame(GameMode::FreePlay, "c1", false);
    EXPECT_EQ(level->NextSong(), nullptr);
    EXPECT_EQ(level->currentSongId, 5);
}

TEST_F(SongRoadTest, NextSongWithACustomSongClearsItOnly) {
    level->StartGame(GameMode::FreePlay, "a0", false);
    // NextSong needs just a non-null pointer here, so an int stands behind it and must not be read
    // as an analysis result. The deleter casts back to int* because delete has to see the type
    // that new created.
    level->customSongData = std::shared_ptr<platform::AudioAnalysisResult>(
        reinterpret_cast<platform::AudioAnalysisResult*>(new int(1)),
        [](platform::AudioAnalysisResult* p) { delete reinterpret_cast<int*>(p); });
    EXPECT_EQ(level->NextSong(), nullptr);
    EXPECT_EQ(level->customSongData, nullptr);
    // Clearing the custom song takes the place of the step forward, so the position is still 0 and
    // not 1.
    EXPECT_EQ(level->currentSongId, 0);
}

TEST_F(SongRoadTest, ReplayRestartsTheWeekInStoryAndTheSongInFreePlay) {
    level->StartGame(GameMode::StoryMode, "c1", false);
    // A story start does not set the week from the song, so it is set here for ReplaySong to find
    // week 1, whose first song is a1 at position 2. The 50 points make the resets below visible.
    level->currentWeek = 1;
    level->AddScore(50);
    auto replay = level->ReplaySong();
    EXPECT_EQ(replay->id, "a1");
    EXPECT_EQ(level->currentSongId, 2);
    EXPECT_EQ(level->currentScore, 0);
    EXPECT_EQ(level->weekScore, 0);
    EXPECT_EQ(level->weekOfScore, -1);

    level->StartGame(GameMode::FreePlay, "c1", false);
    level->AddScore(50);
    EXPECT_EQ(level->ReplaySong()->id, "c1");
    EXPECT_EQ(level->currentScore, 0);
}

// From position 1 the first call reaches 0. The second has nothing before it and returns null
// without making the position negative.
TEST_F(SongRoadTest, PreviousSongStopsAtTheFirst) {
    level->StartGame(GameMode::FreePlay, "b0", false);
    EXPECT_EQ(level->PreviousSong()->id, "a0");
    EXPECT_EQ(level->PreviousSong(), nullptr);
    EXPECT_EQ(level->currentSongId, 0);
}

// In free play each AddScore is offered as a score of its own, so two calls of 100 leave a best of
// 100 while currentScore adds up to 200. In story the running sum is offered, giving 200 under
// both the mode key and the week key. It is 200 and not 400 because the free-play points do not
// carry over.
TEST_F(SongRoadTest, FreePlayKeepsTheBestScoreWhileStorySumsTheRun) {
    level->StartGame(GameMode::FreePlay, "a1", false);
    level->AddScore(100);
    level->AddScore(100);
    EXPECT_EQ(PlayerStatsStore::GetHighScore("a1"), 100);
    EXPECT_EQ(level->currentScore, 200);

    level->StartGame(GameMode::StoryMode, "a1", false);
    level->AddScore(100);
    level->AddScore(100);
    EXPECT_EQ(PlayerStatsStore::GetHighScore("mode-story"), 200);
    EXPECT_EQ(PlayerStatsStore::GetHighScore("week-1"), 200);

    level->eventId = "note-up";
    level->StartGame(GameMode::FreePlayNoteUp, "a1", false);
    level->AddScore(30);
    // The expected key is "note-up" directly followed by the song id, with no separator.
    EXPECT_EQ(PlayerStatsStore::GetHighScore("note-upa1"), 30);
}

// In story the key argument is ignored in favour of "mode-story". The answer is the larger of the
// stored best and the score passed in: 50 against 400 gives 400, and 500 against 400 gives 500.
// Nothing is written by the question itself within these checks.
TEST_F(SongRoadTest, HighScoreInStoryReadsTheRunsBest) {
    PlayerStatsStore::TrySetHighScore("mode-story", 400);
    PlayerStatsStore::TrySetHighScore("song-key", 900);
    level->gameMode = GameMode::StoryMode;
    EXPECT_EQ(level->GetHighScore(50, "song-key"), 400);
    EXPECT_EQ(level->GetHighScore(500, "song-key"), 500);
    level->gameMode = GameMode::FreePlay;
    EXPECT_EQ(level->GetHighScore(50, "song-key"), 900);
}

TEST_F(SongRoadTest, EndSongStoresNothingAtEasyOrHardOrInAnEvent) {
    level->StartGame(GameMode::FreePlay, "a0", false);
    for (Difficulty d : {Difficulty::easy, Difficulty::hard}) {
        level->gameDifficultMode = d;
        level->EndSong();
    }
    level->eventSongData = MakeCatalogue({{"a0", 0}});
    level->StartGame(GameMode::EventMode, "a0", false);
    level->gameDifficultMode = Difficulty::normal;
    level->EndSong();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("a0-hard-mode-unlock"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("noteup-week-0-hard-mode-unlock"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("week-0-hard-mode-unlock"));
    // An event song counts as unlocked although nothing was stored for it, so this answer does not
    // depend on PlayerPrefs.
    EXPECT_TRUE(LevelController::IsSongUnlockHardMode(GameMode::EventMode, "a0"));
}

TEST_F(SongRoadTest, EndSongAtNormalUnlocksTheSongOrTheClearedWeek) {
    level->StartGame(GameMode::PebblonFreePlay, "a0", false);
    level->gameDifficultMode = Difficulty::normal;
    level->EndSong();
    EXPECT_TRUE(LevelController::IsSongUnlockHardMode(GameMode::PebblonFreePlay, "a0"));
    // This mode puts "-2jondal" in front of the song id, so clearing a0 here leaves a0 locked in
    // free play.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("-2jondala0-hard-mode-unlock"), 1);
    EXPECT_FALSE(LevelController::IsSongUnlockHardMode(GameMode::FreePlay, "a0"));

    // Story unlocks a whole week, and just on its last song: a1 at position 2 is followed by b1 of
    // the same week, while c1 at position 4 is followed by week 2. The normal difficulty set above
    // still applies to these runs.
    level->StartGame(GameMode::StoryMode, "a1", false);
    level->currentWeek = 1;
    level->EndSong();  // not the week's last song
    EXPECT_FALSE(LevelController::IsWeekUnlockHardMode(GameMode::StoryMode, 1));
    level->StartGame(GameMode::StoryMode, "c1", false);
    level->EndSong();
    EXPECT_TRUE(LevelController::IsWeekUnlockHardMode(GameMode::StoryMode, 1));
    EXPECT_FALSE(LevelController::IsWeekUnlockHardMode(GameMode::StoryModeNoteUp, 1));
}

// Each key is an optional mode mark joined to the id, then "-hard-mode-unlock". The mark's side
// differs by mode: TwoJondal appends it and the shotting mode prepends it, while note-up free play
// adds none. These strings are stored data, so changing one loses the unlocks saved under it.
TEST_F(SongRoadTest, HardModeKeysPerMode) {
    LevelController::SetSongUnlockHardMode(GameMode::TwoJondal, "s");
    LevelController::SetSongUnlockHardMode(GameMode::FreePlayShottingGame, "s");
    LevelController::SetSongUnlockHardMode(GameMode::FreePlayNoteUp, "s");
    LevelController::SetWeekUnlockHardMode(GameMode::EventMode, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s-2jondal-hard-mode-unlock"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("shotting-s-hard-mode-unlock"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s-hard-mode-unlock"), 1);
    EXPECT_TRUE(LevelController::IsWeekUnlockHardMode(GameMode::EventMode, 3));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("noteup-week-3-hard-mode-unlock"), 1);
}

TEST_F(SongRoadTest, WeekAndUnlockQuestions) {
    level->StartGame(GameMode::StoryMode, "b0", false);
    EXPECT_TRUE(level->IsClearWeek());
    EXPECT_TRUE(level->CanUnlockNextWeek());
    EXPECT_FALSE(level->CanUnlockSong());
    // Story songs are unlocked just while this setting is on. It stays on for the rest of the
    // test, so the later refusal for the trial run comes from the trial flag.
    game::GameConfig::storyUnlocksSongs = 1;
    EXPECT_TRUE(level->CanUnlockSong());
    level->StartGame(GameMode::StoryMode, "a1", false);
    EXPECT_FALSE(level->IsClearWeek());
    level->StartGame(GameMode::StoryMode, "a2", true);
    EXPECT_TRUE(level->IsClearWeek());  // the last song
    EXPECT_FALSE(level->CanUnlockNextWeek());
    EXPECT_FALSE(level->CanUnlockSong());
    level->StartGame(GameMode::FreePlay, "b0", false);
    // b0 ends week 0 here too, but free play does not clear weeks.
    EXPECT_FALSE(level->IsClearWeek());
    level->weekScore = 5;
    level->weekOfScore = 1;
    level->ClearWeek();
    EXPECT_EQ(level->weekScore, 0);
    EXPECT_EQ(level->weekOfScore, -1);
}

// These keys are not the hard-mode ones: TwoJondal gives the bare id here, while its hard-mode key
// carries "-2jondal" after the id.
TEST_F(SongRoadTest, SongKeysOfTheAdvertUnlocks) {
    level->gameMode = GameMode::PebblonFreePlay;
    EXPECT_EQ(level->GetSongIdKey("s"), "-2jondals");
    level->gameMode = GameMode::FreePlayShottingGame;
    EXPECT_EQ(level->GetSongIdKey("s"), "shotting-s");
    level->gameMode = GameMode::TwoJondal;
    EXPECT_EQ(level->GetSongIdKey("s"), "s");
}

}  // namespace
