// The two-player scene and the note-up scene opened on their own (as `tapline --scene
// GameTwoJondal` does): the demo song "Sunrise Run" on normal, played through to its result by
// nobody, by a perfect player on one half, on the other or on both, and, rising, by the perfect
// player of the note-up match.

#include <gtest/gtest.h>

#include <string>

#include "core/DataTransaction.h"
#include "core/SceneController.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "match/GameController.h"
#include "modes/duel/TwoJondalGameController.h"
#include "modes/duel/TwoJondalGameResult.h"
#include "modes/duel/TwoJondalHealthBar.h"
#include "engine/World.h"
#include "tests/e2e/EndToEndTest.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::GameState;
using testing_support::PerfectScript;

// Says which halves of the screen get a scripted finger. PlayThrough turns the value into input
// sources: Nobody adds none, Lower and Upper add one stream's script, and Both adds a single
// script made from the two streams.
enum class Played { Nobody, Lower, Upper, Both };

class TwoPlayerRunTest : public testing_support::EndToEndTest {
  protected:
    // Restart comes first so that one test can play several songs, each from a fresh engine. The
    // answer is null if play never starts or if the match is not a two-player one.
    game::TwoJondalGameController* Open() {
        Restart();
        engine::SceneManager::LoadScene(game::SceneController::SCENE_GAME_TWO_JONDAL);
        if (!StepUntilPlaying()) return nullptr;
        return dynamic_cast<game::TwoJondalGameController*>(Match());
    }

    // Plays the song to its result with the halves `played`, and never shows a game over.
    std::shared_ptr<game::TwoJondalGamePlay> PlayThrough(Played played, int* lowerNotes = nullptr,
                                                         int* upperNotes = nullptr) {
        game::TwoJondalGameController* match = Open();
        if (!match) {
            // A googletest ASSERT can only be used in a function returning void, so the failure is
            // recorded by hand and callers check for the null result.
            ADD_FAILURE() << "the two-player song never started";
            return nullptr;
        }
        // The Ref turns empty once the match is destroyed, while the raw pointer would dangle.
        // Everything that outlives this setup, the script feeds and the waiting loop, therefore
        // goes through ref.
        engine::Ref<game::GameController> ref(match);
        // The flag selects the stream: false for the lower half, true for the upper. Both scripts
        // are built even if nobody plays, since their note counts are also the expected values
        // handed to the caller.
        const PerfectScript lower = PerfectScript::FromStream(*match, false);
        const PerfectScript upper = PerfectScript::FromStream(*match, true);
        if (lowerNotes) *lowerNotes = static_cast<int>(lower.notes().size());
        if (upperNotes) *upperNotes = static_cast<int>(upper.notes().size());
        if (played == Played::Lower) engine::Input::AddSource(lower.Feed(ref));
        if (played == Played::Upper) engine::Input::AddSource(upper.Feed(ref));
        if (played == Played::Both) engine::Input::AddSource(PerfectScript::BothStreams(*match).Feed(ref));
        // Looked at on every step, because a game over that came and went before the result scene
        // would not be visible at the end.
        bool gameOver = false;
        // The limit is 60 * 90 = 5400 steps. The match may already be gone when the scene changes,
        // hence the null check before its state is read.
        const bool ended = StepUntil(
            [&] {
                if (game::GameController* m = ref.get(); m && m->gameState == GameState::GAME_OVER) gameOver = true;
                return ActiveScene() == game::SceneController::SCENE_TWO_JONDAL_GAME_RESULT;
            },
            60 * 90);
        EXPECT_TRUE(ended) << "the song ends on the two-player result scene";
        EXPECT_FALSE(gameOver) << "nobody loses in this mode";
        StepSeconds(3.0);  // the reveal
        // The outcome is read from the handover object, not from the match, which belongs to the
        // scene that was left. The shared pointer keeps it readable for the caller.
        game::DataTransaction* handover = game::DataTransaction::Instance();
        return handover ? handover->twoJondalGamePlay : nullptr;
    }

    // Each lookup is checked for null, so a missing panel shows up as a failed comparison in the
    // test instead of a crash.
    static std::string Verdict() {
        auto* panel = engine::FindObjectOfType<game::TwoJondalGameResult>();
        engine::Text* text = panel ? panel->gameResult.get() : nullptr;
        return text ? text->text : "";
    }
};

TEST_F(TwoPlayerRunTest, WithoutTouchesTheSongRunsToADrawOnTheResultScene) {
    auto play = PlayThrough(Played::Nobody);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->Result(), game::TwoJondalGamePlay::kDraw);
    // Half health is the draw position. Exact comparison works because 0.5 has an exact float
    // value.
    EXPECT_EQ(play->GetFirstPlayerHealth(), 0.5f);
    EXPECT_EQ(Verdict(), "Draw");
    auto* panel = engine::FindObjectOfType<game::TwoJondalGameResult>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->buttonContainer->activeInHierarchy()) << "the reveal ends on the buttons";
    EXPECT_EQ(panel->firstPlayerGameInformation->text, "Health: 0.50\nAcc: 0.00%\nPerfect: 0.00%");
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(TwoPlayerRunTest, TheHalfPlayedPerfectlyWins) {
    struct Row {
        Played played;
        const char* verdict;
        int result;
    };
    // The lower half belongs to Player 1 and the upper to Player 2. Each row runs a whole song,
    // and playing both rows shows that neither side is favoured.
    for (const Row& row : {Row{Played::Lower, "Win: Player 1", game::TwoJondalGamePlay::kFirstWins},
                           Row{Played::Upper, "Win: Player 2", game::TwoJondalGamePlay::kSecondWins}}) {
        SCOPED_TRACE(row.verdict);
        int lowerNotes = 0, upperNotes = 0;
        auto play = PlayThrough(row.played, &lowerNotes, &upperNotes);
        ASSERT_TRUE(play);
        EXPECT_EQ(play->Result(), row.result);
        EXPECT_EQ(Verdict(), row.verdict);
        game::ITwoJondalPlayer& winner = row.result == 1 ? play->FirstPlayer() : play->SecondPlayer();
        game::ITwoJondalPlayer& loser = row.result == 1 ? play->SecondPlayer() : play->FirstPlayer();
        // The expected count comes from the script of the half that was played: lowerNotes for the
        // first row, upperNotes for the second.
        EXPECT_EQ(winner.PerfectCount(), row.played == Played::Lower ? lowerNotes : upperNotes);
        EXPECT_EQ(winner.Misses(), 0);
        EXPECT_EQ(loser.Hits(), 0);
        EXPECT_EQ(loser.PerfectCount(), 0);
        EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(TwoPlayerRunTest, AFingerPerHalfPlaysBothStreamsPerfectly) {
    int lowerNotes = 0, upperNotes = 0;
    auto play = PlayThrough(Played::Both, &lowerNotes, &upperNotes);
    ASSERT_TRUE(play);
    // Without a minimum, a chart with no notes would pass the comparisons below as 0 == 0.
    ASSERT_GE(lowerNotes, 10);
    ASSERT_GE(upperNotes, 10);
    EXPECT_EQ(play->FirstPlayer().PerfectCount(), lowerNotes);
    EXPECT_EQ(play->SecondPlayer().PerfectCount(), upperNotes);
    EXPECT_EQ(play->FirstPlayer().Misses() + play->SecondPlayer().Misses(), 0);
}

TEST_F(TwoPlayerRunTest, ARisingPerfectPlayerWinsTheNoteUpSong) {
    Restart();
    engine::SceneManager::LoadScene(game::SceneController::SCENE_GAME_NOTE_UP);
    ASSERT_TRUE(StepUntilPlaying());
    // Held as a Ref because the waits below may outlast the match; an empty Ref ends the first
    // wait instead of being dereferenced.
    engine::Ref<game::GameController> match(Match());
    ASSERT_TRUE(match);
    EXPECT_TRUE(match->isNoteDownToUp);
    const PerfectScript script = PerfectScript::FromMatch(*match);
    const int notes = static_cast<int>(script.notes().size());
    ASSERT_GE(notes, 10);
    // Rising notes are judged at tTapArea2, so the script has to aim its touches there. Checking
    // this first separates a wrongly aimed script from a wrongly judged note.
    EXPECT_EQ(script.options().tapLineY, match->tTapArea2->position().y) << "played on the upper line";
    engine::Input::AddSource(script.Feed(match));
    // The wait ends when play stops or the match disappears; the assertion after it tells the two
    // apart. Counts and score are then read before the move to the result scene.
    ASSERT_TRUE(StepUntil([&] { return !match || match->gameState != GameState::PLAYING; }, 60 * 90));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->gameState, GameState::PRE_GAME_OVER) << "the song reached its end";
    EXPECT_EQ(match->perfectCount, notes);
    EXPECT_EQ(match->goodCount + match->coolCount + match->badCount + match->missCount, 0);
    int longNotes = 0;
    // The first argument is the difficulty as a number. Score fills longNotes while the comparison
    // is evaluated, before the failure message is built, so the message prints the real count.
    EXPECT_EQ(match->score, script.Score(1, &longNotes)) << longNotes << " long notes";
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == game::SceneController::SCENE_GAME_RESULT; }, 60 * 30));
    game::DataTransaction* handover = game::DataTransaction::Instance();
    ASSERT_NE(handover, nullptr);
    EXPECT_EQ(handover->gameResult, game::GameResultKind::WIN);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
