// The word puzzle on the story stage's panel: the word drawn for the time allowed, the letters
// tapped in order or not, the events each tap raises in order, and the countdown that stops when
// the puzzle closes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/prefabs/StoryPrefabs.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/TimeCountDown.h"
#include "presentation/puzzle/TextGameController.h"
#include "presentation/widgets/ImageAnimate.h"
#include "presentation/widgets/OnTapSprite.h"
#include "tests/support/EngineTest.h"

namespace {

using game::TextGameController;

// Plays the word puzzle built from its prefab and compares the events it raises with an expected
// list. SetUp hooks a recorder to five events, and each appends its name to `events`, so one
// comparison checks both which were raised and in what order. PlayWord fixes the word, TapLetter
// presses and releases a matching tile, and CoverShown tells whether a slot still hides its
// letter. The countdown runs on simulated time, so tests step past the limit to show that it fires
// or has been stopped.
class WordPuzzleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        puzzle = content::StoryPrefabs::BuildWordPuzzle(nullptr, nullptr)->GetComponent<TextGameController>();
        Step(1);
        // The name is captured as a bare pointer, which holds because the callers pass string
        // literals.
        auto record = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        puzzle->onTrueText.AddListener(record("true"));
        puzzle->onWrongText.AddListener(record("wrong"));
        puzzle->onClose.AddListener(record("close"));
        puzzle->onCompleteText.AddListener(record("complete"));
        puzzle->onOutOfTime.AddListener(record("timeout"));
    }
    // One entry holding only `word`, so the draw is fixed.
    void PlayWord(const std::string& word, float seconds = 5.0f) {
        // The entry's time equals the time given to Play, so it just fits and is the sole
        // candidate. Pass whole seconds: 3.5 would be cut to 3, and the 3.5 s entry would no
        // longer fit.
        puzzle->dataConfig = {{seconds, 100.0f, {word}}};
        puzzle->Play(static_cast<int>(seconds));
    }
    // The tile that shows `letter` and is still up.
    game::OnTapSprite* TileOf(char letter) const {
        for (const auto& label : puzzle->textList)
            if (label && label->text == std::string(1, letter)) {
                auto* tap = label->gameObject()->GetComponentInParent<game::OnTapSprite>();
                // A tile that is no longer active is passed over, so for a repeated letter the
                // search goes on to another tile showing it.
                if (tap && tap->gameObject()->activeInHierarchy()) return tap;
            }
        return nullptr;
    }
    void TapLetter(char letter) {
        game::OnTapSprite* tile = TileOf(letter);
        // A fatal assertion leaves this helper but not the calling test; it is here to keep a null
        // tile from being used below.
        ASSERT_NE(tile, nullptr) << letter;
        tile->OnMouseDown();
        tile->OnMouseUp();
    }
    bool CoverShown(size_t slot) const {
        // Takes the slot's first child as its cover, so the prefab must keep the cover at child
        // index 0.
        return puzzle->missingTextList[slot]->transform()->GetChild(0)->gameObject()->activeSelf();
    }

    TextGameController* puzzle = nullptr;
    std::vector<std::string> events;
};

TEST_F(WordPuzzleTest, TheRightLettersInOrderRaiseTheirEventsInOrderAndNeverTheTimeOutAfterwards) {
    PlayWord("TIDE");
    EXPECT_TRUE(puzzle->isOpen());
    EXPECT_EQ(puzzle->timeLimit, 5);
    for (char letter : std::string("TIDE")) TapLetter(letter);
    EXPECT_EQ(events, (std::vector<std::string>{"true", "true", "true", "true", "close", "complete"}));
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(CoverShown(i)) << i;
    EXPECT_FALSE(puzzle->isOpen());
    EXPECT_FALSE(puzzle->timeCountDown->isRunning) << "closing stops the countdown";
    // Two seconds beyond the limit of five, so a countdown still running would have raised its
    // event.
    StepSeconds(7.0);
    EXPECT_EQ(events.size(), 6u) << "a solved puzzle never runs out of time";
}

TEST_F(WordPuzzleTest, AWrongFirstLetterRaisesWrongAndCloseAndRevealsNothing) {
    PlayWord("SAIL");
    // L belongs to the word but comes last, so this tests the order of the letters and not whether
    // the word contains them.
    TapLetter('L');
    EXPECT_EQ(events, (std::vector<std::string>{"wrong", "close"}));
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(CoverShown(i)) << i;
    events.clear();
    // A finger still on a tile when the panel closed: its press answers nothing.
    puzzle->OnLetterTapped(engine::Ref<engine::Object>(puzzle->textList[0]->gameObject()->GetComponentInParent<game::OnTapSprite>()));
    EXPECT_TRUE(events.empty());
    StepSeconds(7.0);
    EXPECT_TRUE(events.empty()) << "a failed puzzle does not time out either";
}

TEST_F(WordPuzzleTest, TheCountdownRunningOutRaisesTimeOutThenClose) {
    PlayWord("WAVE", 3.0f);
    TapLetter('W');
    StepSeconds(3.5);
    // The time-out comes before the close, whereas a solved puzzle closes first and then reports
    // completion.
    EXPECT_EQ(events, (std::vector<std::string>{"true", "timeout", "close"}));
}

TEST_F(WordPuzzleTest, TheWordIsDrawnAmongEntriesThatFitTheTimeByTheirWeights) {
    puzzle->dataConfig = {{8.0f, 100.0f, {"LONG"}}};
    EXPECT_EQ(puzzle->RandomText(5.0f), "HAHA") << "no entry fits five seconds";
    // The fallback word brings its own limit of 12 in place of the five seconds asked for.
    EXPECT_EQ(puzzle->timeLimit, 12);

    puzzle->dataConfig = {{4.0f, 30.0f, {"A"}}, {6.5f, 70.0f, {"B"}}};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[puzzle->RandomText(10.0f)];
    // Both entries fit ten seconds, so B's share is 70 / (30 + 70) = 0.7. The spread of that share
    // over 4000 draws is about 0.007, which leaves the 0.04 tolerance more than five times as
    // wide.
    EXPECT_NEAR(drawn["B"] / 4000.0, 0.7, 0.04);
    EXPECT_EQ(drawn["A"] + drawn["B"], 4000);
    puzzle->dataConfig = {{6.5f, 70.0f, {"B"}}};
    puzzle->RandomText(10.0f);
    EXPECT_EQ(puzzle->timeLimit, 6) << "the entry's time cut to whole seconds";
}

TEST_F(WordPuzzleTest, BlanksGoLongWordsAreCutToTheSlotsAndQuestionMarksShowTheirImage) {
    PlayWord("NEW YORK CITY");
    // Blanks go first, giving NEWYORKCITY, and the cut to six letters follows. Cutting first would
    // leave a shorter word.
    EXPECT_EQ(puzzle->word, "NEWYOR") << "six slots";
    PlayWord("WHO?");
    EXPECT_EQ(puzzle->word, "WHO?");
    ASSERT_FALSE(puzzle->missingTextList[3]->spriteList.empty());
    EXPECT_EQ(puzzle->missingTextList[3]->spriteList.front()->name, "1QUESTION_0");
    // The six-letter word before this one used slot 4, so Play has to hide slots again as well as
    // show them.
    EXPECT_FALSE(puzzle->missingTextList[4]->gameObject()->activeSelf()) << "unused slots stay hidden";
    for (char letter : std::string("WHO?")) TapLetter(letter);
    EXPECT_EQ(events.back(), "complete");
}

TEST_F(WordPuzzleTest, ALetterWithoutAnImageKeepsItsSlotsSizeWithOneWarning) {
    // Slot 1 is where the J of "AJAX" lands. Its size is noted before Play, which sizes slots to
    // their letter images.
    auto* slot = puzzle->missingTextList[1]->gameObject()->transformAs<engine::RectTransform>();
    const engine::Vector2 before = slot->sizeDelta();
    logs->Clear();
    PlayWord("AJAX");  // the letter images have no J
    EXPECT_EQ(slot->sizeDelta(), before);
    EXPECT_TRUE(puzzle->missingTextList[1]->spriteList.empty());
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning), 1);
    // The A in slot 0 does have an image, so its slot must still get a real width.
    EXPECT_NE(puzzle->missingTextList[0]->gameObject()->transformAs<engine::RectTransform>()->sizeDelta().x, 0.0f);
}

}  // namespace
