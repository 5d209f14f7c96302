// The week clear panel's timed sequence over a small catalogue: the lines as they come, the next
// week's block only when the win opens that week, the best never below this run's score, a current
// song that cannot be found, and a panel shown again or hidden midway.

#include <gtest/gtest.h>

#include <string>

#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/QuavWeekClear.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {

using game::GameMode;
using game::QuavWeekClear;
using testing_support::MakeCatalogue;
using testing_support::MakeLevelController;

// Runs the week clear panel against a real level controller and reads what it shows at chosen
// moments. SetUp builds the controller over three small weeks, WinWeek puts it in the state of a
// finished week, and MakePanel builds a panel that stays hidden. Switching the panel on starts its
// sequence, and StepSeconds then moves the clock. Because the panel takes its song, score and best
// from the controller and the store, both are filled in before it is shown.
class QuavWeekClearTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Weeks 0, 1 and 2 with two, one and two songs.
        level = MakeLevelController(MakeCatalogue({{"a0", 0}, {"b0", 0}, {"a1", 1}, {"a2", 2}, {"b2", 2}}));
        Step();
    }

    // A hidden panel with its texts and next-week block, as the HUD's has them.
    QuavWeekClear* MakePanel() {
        engine::ConstructionScope scope;
        auto* root = engine::GameObject::Create("WeekClear");
        root->AddComponent<engine::RectTransform>();
        auto* clear = root->AddComponent<QuavWeekClear>();
        clear->txtResult = Label("Result", root);
        auto* block = engine::GameObject::Create("UnlockWeek", root->transform());
        block->AddComponent<engine::RectTransform>();
        clear->txtResult2 = Label("Songs", block);
        clear->gUnlockWeek = block;
        // Off before the sequence runs, so a block seen active later was switched on by the panel.
        block->SetActive(false);
        // The panel is handed over hidden, so each test picks the moment its sequence starts
        // counting.
        root->SetActive(false);
        return clear;
    }
    static engine::Text* Label(const char* name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Text>();
    }
    // The last song of the week of `songId` won in story mode with `score` for the week.
    void WinWeek(const std::string& songId, int score, bool tryWeek = false) {
        level->StartGame(GameMode::StoryMode, songId, tryWeek);
        // Written after the start, so nothing StartGame does to the week's score can replace it.
        level->weekScore = score;
    }
    static std::string Result(const QuavWeekClear* c) { return c->txtResult->text; }
    // Reads the block's own flag, which does not depend on whether the panel above it is shown.
    static bool BlockShown(const QuavWeekClear* c) { return c->gUnlockWeek->activeSelf(); }

    game::LevelController* level = nullptr;
};

TEST_F(QuavWeekClearTest, TheLinesComeOneAfterTheOtherAndTheNextWeekIsAnnounced) {
    // The stored best is above the run's 1,234, so the score line has to show 5,000 and not this
    // run.
    game::PlayerStatsStore::TrySetHighScore("week-0", 5000);
    WinWeek("b0", 1234);
    QuavWeekClear* clear = MakePanel();
    // Leftover text makes the clearing visible: it is still there at 0.4 s and gone by 0.6 s.
    clear->txtResult->text = "left from the editor";
    clear->gameObject()->SetActive(true);

    const std::string info = "SINGER B0 - NORMAL";
    const std::string score = "\nScore:1,234 - <color=#FBEF73>High score: 5,000</color>";
    struct Stage {
        double at;  // seconds since the panel opened
        std::string result;
        bool block;
        bool played;
    };
    // The times lie between the changes: the text is cleared by 0.6 s, the song line is there by
    // 1.6 s, the score by 2.1 s, the block by 2.6 s, and hasPlayed is set by 3.1 s.
    const Stage stages[] = {
        {0.4, "left from the editor", false, false},
        {0.6, "", false, false},
        {1.4, "", false, false},
        {1.6, info, false, false},
        {2.1, info + score, false, false},
        {2.6, info + score, true, false},
        {3.1, info + score, true, true},
    };
    double now = 0.0;
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.at);
        // The table holds times since opening, so only the difference is stepped: from 1.4 to 1.6
        // that is 0.2 s.
        StepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(Result(clear), s.result);
        EXPECT_EQ(BlockShown(clear), s.block);
        EXPECT_EQ(clear->hasPlayed, s.played);
    }
    EXPECT_EQ(clear->txtResult2->text, "<color=#FBEF73>SINGER A1</color>\nSong a1") << "one song: its name alone";
}

TEST_F(QuavWeekClearTest, WhatTheSequenceShowsByTheWeekThatWasWon) {
    struct Case {
        const char* what;
        const char* lastSong;
        int score;
        int storedBest;
        bool tryWeek;
        int currentSongId;  // -1: as the start sets it
        std::string result;
        bool block;
    };
    // The best shown is the larger of the stored best and this run: 900 over 100 gives 900, while
    // 900 under 2,000 gives 2,000. With an unknown song the first line stays empty, so the text
    // begins with the line break, and no block appears.
    const Case cases[] = {
        {"a week that opens the next", "b0", 900, 100, false, -1,
         "SINGER B0 - NORMAL\nScore:900 - <color=#FBEF73>High score: 900</color>", true},
        {"a try week opens nothing", "b0", 900, 2000, true, -1,
         "SINGER B0 - NORMAL\nScore:900 - <color=#FBEF73>High score: 2,000</color>", false},
        {"the catalogue's last week", "b2", 12345678, 0, false, -1,
         "SINGER B2 - NORMAL\nScore:12,345,678 - <color=#FBEF73>High score: 12,345,678</color>", false},
        {"a current song that cannot be found", "b0", 10, 20, false, 42,
         "\nScore:10 - <color=#FBEF73>High score: 20</color>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WinWeek(c.lastSong, c.score, c.tryWeek);
        // Three cases share week 0, and the fourth expects a best of 20 where the second stored
        // 2,000. The wipe comes after WinWeek because the next line needs the week it has set.
        engine::PlayerPrefs::DeleteAll();
        game::PlayerStatsStore::TrySetHighScore("week-" + std::to_string(level->currentWeek), c.storedBest);
        // Replaced only after WinWeek, since the start sets the current song itself.
        if (c.currentSongId >= 0) level->currentSongId = c.currentSongId;
        QuavWeekClear* clear = MakePanel();
        clear->gameObject()->SetActive(true);
        StepSeconds(3.5);
        EXPECT_TRUE(clear->hasPlayed);
        EXPECT_EQ(Result(clear), c.result);
        EXPECT_EQ(BlockShown(clear), c.block);
        engine::DestroyImmediate(clear->gameObject());
    }
}

TEST_F(QuavWeekClearTest, ShownAgainItKeepsItsTextsAndHiddenMidwayItStartsOver) {
    WinWeek("b0", 50);
    QuavWeekClear* clear = MakePanel();
    clear->gameObject()->SetActive(true);
    // Stops after the song line, seen at 1.6 s above, and before the score line is expected.
    StepSeconds(1.7);
    ASSERT_EQ(Result(clear), "SINGER B0 - NORMAL");
    clear->gameObject()->SetActive(false);
    // Longer than the whole sequence, so one that went on while hidden would have added the score.
    StepSeconds(5.0);
    EXPECT_EQ(Result(clear), "SINGER B0 - NORMAL") << "hidden, the sequence stops";
    clear->gameObject()->SetActive(true);
    // At 1.0 s a fresh run has cleared the text but not yet written the song. A resumed one would
    // still show the singer.
    StepSeconds(1.0);
    EXPECT_EQ(Result(clear), "") << "shown again, it starts over";
    StepSeconds(2.5);
    ASSERT_TRUE(clear->hasPlayed);
    const std::string last = Result(clear);

    clear->gameObject()->SetActive(false);
    clear->gameObject()->SetActive(true);
    StepSeconds(2.0);
    EXPECT_EQ(Result(clear), last) << "played once, it keeps its texts";
}

}  // namespace
