// The story dialogue box as the stage carries it: lines typed out and advanced by taps or by
// themselves, portraits and expressions, the voice blip, and the action it runs once when it hides.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/prefabs/StoryPrefabs.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "presentation/dialogue/Dialog.h"
#include "tests/support/EngineTest.h"

namespace {

using game::Dialog;

// Drives a dialogue box built from its prefab and reads back its public state after taps and
// simulated time. A test loads a short script through LoadText, moves the clock with Step or
// StepSeconds, and sends clicks with Tap. What a tap does depends on where the clock stands:
// during typing it completes a line that has another after it, and once a line is fully typed it
// moves on. Shown and Active report what the player would see, while the finish action counts its
// own runs in a local variable of the test.
class DialogTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        box = content::StoryPrefabs::BuildDialogueBox(nullptr, "Grelt", false)->GetComponent<Dialog>();
    }
    // Loads `text` as the box's fallback text of a resource that is not there.
    void LoadText(const std::string& text, std::function<void()> finish = nullptr) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->text = text;
        // The asset has to be in place before Load. With neither a resource nor this fallback,
        // Load logs an error and hides the box.
        box->dialogTextAsset = asset;
        box->Load("maps/no-such-dialogue", std::move(finish));
    }
    void Tap() {
        engine::PointerEventData e;
        box->OnPointerClick(e);
    }
    std::string Shown() const { return box->dialogText->text; }
    bool Active() const { return box->gameObject()->activeSelf(); }

    // Not owned here. The helpers act on whichever box this points at, so a test can swap in a new
    // one and go on using them.
    Dialog* box = nullptr;
};

TEST_F(DialogTest, TapsCompleteTheTypedLineThenAdvanceAndTheLastClosesTheBoxOnce) {
    int finished = 0;
    LoadText(":Grelt:The harbour lanterns are lit:smile\n:bf:Beep bop:sing\n", [&finished] { ++finished; });
    EXPECT_TRUE(Active());
    // "One" takes 0.15 s in the auto-run test, or 0.05 s a letter. At that pace these 28
    // characters need about 1.4 s, so half a second stops well inside the typing, with roughly ten
    // shown.
    StepSeconds(0.5);
    EXPECT_TRUE(box->isTyping());
    EXPECT_FALSE(Shown().empty());
    EXPECT_NE(Shown(), "The harbour lanterns are lit") << "half a second types part of the line";

    Tap();
    EXPECT_EQ(Shown(), "The harbour lanterns are lit") << "a tap while typing shows the whole line";
    EXPECT_FALSE(box->isTyping());
    EXPECT_EQ(box->lineIndex, 0);

    Tap();
    EXPECT_EQ(box->lineIndex, 1);
    // Eight characters need about 0.4 s, so this line ends by itself and the next tap advances
    // instead of completing it.
    StepSeconds(1.0);
    EXPECT_EQ(Shown(), "Beep bop");
    EXPECT_EQ(finished, 0);

    Tap();  // after the last line (the trailing empty line is passed over)
    EXPECT_FALSE(Active());
    EXPECT_EQ(finished, 1);
    Step(5);
    EXPECT_EQ(finished, 1) << "the action runs once, though hiding disables the box again";
}

TEST_F(DialogTest, TheSpeakerPicksThePortraitAndTheExpressionPlaysItsClip) {
    struct Row {
        const char* line;
        bool player;
        const char* state;  // the portrait's state once the line shows
    };
    // A missing expression and an unknown one both end in "normal".
    const Row rows[] = {
        {":bf:Hello:smile", true, "smile"},
        {":dad:Hi", false, "normal"},
        {":Grelt:Well then:sad", false, "sad"},
        {":bf:Oh:no-such-face", true, "normal"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // A new box for each row, so a portrait or state left by the row before cannot satisfy the
        // checks.
        box = content::StoryPrefabs::BuildDialogueBox(nullptr, "Grelt", false)->GetComponent<Dialog>();
        LoadText(row.line);
        Step(2);
        EXPECT_EQ(box->myPlayer->activeSelf(), row.player);
        EXPECT_EQ(box->opPlayer->activeSelf(), !row.player);
        engine::GameObject* portrait = row.player ? box->myPlayer.get() : box->opPlayer.get();
        EXPECT_TRUE(portrait->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(row.state));
    }
}

TEST_F(DialogTest, CustomPortraitsFollowTheSpeakersNameAndAnUnknownSpeakerIsAWarning) {
    // Both fields must be set before the load, because the first line picks its portrait inside
    // Load: the checks that follow run without a frame in between.
    box->isUseCustomCharacter = true;
    // The list holds references of its own, so index 0 stays the opponent's object even after the
    // box points myPlayer elsewhere.
    box->listCustomPlayer = {box->opPlayer, box->myPlayer};  // named "Opponent" and "Player"
    LoadText(":player:Hi\n:OPPONENT:Hello\n:nobody:Who?");
    EXPECT_TRUE(box->listCustomPlayer[1]->activeSelf());
    EXPECT_FALSE(box->listCustomPlayer[0]->activeSelf());
    // The first tap completes the line being typed, the second goes on to the next.
    Tap();
    Tap();
    EXPECT_TRUE(box->listCustomPlayer[0]->activeSelf()) << "names match ignoring case";
    EXPECT_EQ(box->myPlayer.get(), box->listCustomPlayer[0].get()) << "the shown portrait becomes myPlayer";
    // Cleared here so that the count below covers the unknown speaker's line alone.
    logs->Clear();
    Tap();
    Tap();
    EXPECT_EQ(box->lineIndex, 2);
    EXPECT_FALSE(box->listCustomPlayer[0]->activeSelf());
    EXPECT_FALSE(box->listCustomPlayer[1]->activeSelf());
    EXPECT_EQ(logs->CountContaining("no portrait for the speaker 'nobody'"), 1);
}

TEST_F(DialogTest, TheVoiceBlipsWhileALineTypesAndStopsWhenItEndsOrTheBoxHides) {
    LoadText(":bf:A long line that takes a while to type out:smile\n:dad:Next");
    // Two frames are a small part of the roughly 2.1 s that 42 characters take, so the tap below
    // completes the line and does not advance.
    Step(2);
    EXPECT_TRUE(box->isVoicePlaying());
    Tap();
    EXPECT_FALSE(box->isVoicePlaying()) << "a typed line ends its voice";
    Tap();
    EXPECT_TRUE(box->isVoicePlaying());
    // Hides the object directly, not through a last tap, so the voice and the typing have to be
    // ended by the disable itself.
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(box->isVoicePlaying()) << "hiding the box mid-line stops the voice";
    EXPECT_FALSE(box->isTyping());
}

TEST_F(DialogTest, AutoRunGoesOnASecondAfterEachLineAndATapInThatSecondSkipsNoLine) {
    box->autoRun = true;
    int finished = 0;
    LoadText(":bf:One\n:dad:Two\n:bf:Three", [&finished] { ++finished; });
    StepSeconds(0.3);  // "One" is typed in 0.15 s
    EXPECT_EQ(box->lineIndex, 0);
    StepSeconds(0.5);
    Tap();  // inside the automatic second: on to "Two" at once
    EXPECT_EQ(box->lineIndex, 1);
    // Counted from the load, "One" would advance by itself at about 1.15 s. The tap came at 0.8 s,
    // so "Two" is typed by 0.95 s and due to advance near 1.95 s. This step ends at 1.4 s, between
    // the two moments.
    StepSeconds(0.6);  // where the first line's automatic advance would have come
    EXPECT_EQ(box->lineIndex, 1) << "the first line's late advance does not skip \"Two\"";
    StepSeconds(1.0);
    EXPECT_EQ(box->lineIndex, 2);
    // Runs from 2.4 s to 3.9 s. "Three" began near 1.95 s, types for 0.25 s and waits a second, so
    // the box closes near 3.2 s.
    StepSeconds(1.5);
    EXPECT_FALSE(Active());
    EXPECT_EQ(finished, 1);
}

TEST_F(DialogTest, AMissingTextLogsOneErrorHidesTheBoxAndRunsTheActionAtOnce) {
    int finished = 0;
    // Shown first, so that finding it inactive afterwards proves that Load hid it.
    box->gameObject()->SetActive(true);
    logs->Clear();
    box->Load("maps/no-such-songDialogue", [&finished] { ++finished; });
    EXPECT_EQ(finished, 1) << "nothing waits on a text that is not there";
    EXPECT_FALSE(Active());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Error load text assets maps/no-such-songDialogue"));
}

// The box must empty its action slot before calling the action. Clearing it afterwards would wipe
// out the action that the nested Load has just stored, and `second` would stay 0.
TEST_F(DialogTest, AnActionThatLoadsTheBoxAgainKeepsItsOwnNewAction) {
    int first = 0, second = 0;
    LoadText(":bf:Only line", [&] {
        ++first;
        box->lineIndex = -1;
        // The fallback text from LoadText is still set, so this load opens "Only line" again
        // instead of failing.
        box->Load("maps/no-such-dialogue", [&second] { ++second; });
    });
    Tap();  // on the last line a tap closes the box at once
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(Active()) << "the second dialogue is up";
    ASSERT_TRUE(box->onFinish) << "the first action was cleared before it ran, not after";
    Tap();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
}

TEST_F(DialogTest, AnUnreadableTextPlaysWhatItCanWithOneWarning) {
    int finished = 0;
    logs->Clear();
    // The last closing brace is missing, so the whole text fails to parse and even the well-formed
    // "Still here" element is lost.
    LoadText("{\"dialogue\": [{\"portrait\": \"bf\"}, {\"portrait\": \"dad\", \"text\": \"Still here\"}]", 
             [&finished] { ++finished; });
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(Active()) << "broken JSON has no line to show, so the box closes at once";
    EXPECT_EQ(finished, 1);

    logs->Clear();
    // The first line lacks its leading colon and accounts for the warning; the second reads
    // normally.
    LoadText("no colon at all\n:dad:Hi there");
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(Active());
}

}  // namespace
