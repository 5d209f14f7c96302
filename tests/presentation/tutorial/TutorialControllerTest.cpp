// The tutorial's walk over the notes in play and its gates, on a match without a song whose notes
// the test places by hand: one pause and one marker however many notes get past in a frame, a
// touch that resumes, the opponent notes' gate that a remote refresh does not move, each lesson
// once, a lesson's end that leaves a later pause alone, the lessons read in the story dialogue
// box, and a lesson whose text is missing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/BoxBase.h"
#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "presentation/dialogue/Dialog.h"
#include "presentation/dialogue/DialogueText.h"
#include "presentation/tutorial/TutorialController.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BoxBase;
using game::GameConfig;
using game::GameState;
using game::TutorialController;
using game::Dialog;
using game::DialogueText;
using testing_support::BareMatch;
using testing_support::Section;

class TutorialControllerTest : public testing_support::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        bare = BareMatch::Make();
        m = bare.match;
        m->songID = game::Song::TutorialId;
        tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialController>();
        Step();
        m->gameState = GameState::PLAYING;
    }

    float LineY() const { return bare.tapLine->position().y; }
    // Spawns the chart's notes and answers them in the search order.
    std::vector<BoxBase*> Spawn(std::vector<std::vector<game::ChartSection>> rows) {
        bare.SetChart(std::move(rows));
        bare.SpawnUpTo(100.0f);
        return bare.NotesInPlay();
    }
    // Puts the note `below` world units under the tap line (negative: above it).
    void Place(BoxBase* note, float below) {
        const engine::Vector3 p = note->transform()->position();
        note->transform()->SetPosition({p.x, LineY() - below, p.z});
    }
    static int Count(const std::string& name) {
        int n = 0;
        for (auto* r : engine::FindObjectsOfType<engine::SpriteRenderer>())
            if (r->gameObject()->name == name + "(Clone)") ++n;
        return n;
    }
    static std::vector<Dialog*> Boxes() { return engine::FindObjectsOfType<Dialog>(true); }
    // Reads the shown lesson box to its end, a tap per line typed and a tap to go on.
    static void FinishLesson() {
        for (Dialog* box : Boxes())
            while (box->gameObject()->activeInHierarchy()) box->Skip();
    }

    BareMatch bare;
    game::GameController* m = nullptr;
    TutorialController* tutorial = nullptr;
};

TEST_F(TutorialControllerTest, NotesPastTheLineInOneFrameMakeOnePauseWithOneHandThatATouchRemoves) {
    const auto notes = Spawn({{Section(1.0f, 0)}, {Section(1.2f, 2)}});
    ASSERT_EQ(notes.size(), 2u);
    for (BoxBase* note : notes) Place(note, GameConfig::hitTolerance * 0.4f);
    Step();
    EXPECT_EQ(m->gameState, GameState::PLAYING) << "a note less than half the tolerance past the line waits";

    for (BoxBase* note : notes) Place(note, GameConfig::hitTolerance);
    Step();
    EXPECT_EQ(m->gameState, GameState::PAUSE_TUTORIAL);
    EXPECT_EQ(Count(TutorialController::kHandPrefab), 1) << "one hand per pause: the walk stops at it";
    ASSERT_TRUE(tutorial->markerObject);
    EXPECT_FLOAT_EQ(tutorial->markerObject->transform()->position().x, notes[0]->transform()->position().x);
    EXPECT_FLOAT_EQ(tutorial->markerObject->transform()->position().y, LineY());
    Step(30);
    EXPECT_EQ(Count(TutorialController::kHandPrefab), 1) << "nothing is walked while the tutorial waits";
    EXPECT_EQ(bare.player->pauses, 1);

    notes[0]->isTouched = true;  // as the press that raises the event leaves it
    m->OnTouchedBox(notes[0]);
    EXPECT_EQ(m->gameState, GameState::PLAYING);
    EXPECT_EQ(bare.player->plays, 1);
    EXPECT_TRUE(tutorial->opponentNotesOpen);
    EXPECT_EQ(GameConfig::isTutorialEnabled, 1);

    // The other note is still past the line: the next frame stops for it, with the first hand gone.
    Step();
    EXPECT_EQ(m->gameState, GameState::PAUSE_TUTORIAL);
    EXPECT_EQ(Count(TutorialController::kHandPrefab), 1);
    ASSERT_TRUE(tutorial->markerObject);
    EXPECT_FLOAT_EQ(tutorial->markerObject->transform()->position().x, notes[1]->transform()->position().x);
}

TEST_F(TutorialControllerTest, OpponentNotesStayHiddenUntilTheFirstTouchWhateverTheRemoteSwitchSays) {
    EXPECT_EQ(GameConfig::isTutorialEnabled, 0) << "the tutorial's start turns the switch off";
    struct Case {
        const char* what;
        int remote;  // what a refresh of the remote values writes
        bool touched;  // the first pause has been passed by a touch
        bool shown;
    };
    const Case cases[] = {
        {"a refresh that turns the switch on before the first touch", 1, false, false},
        {"no refresh before the first touch", 0, false, false},
        {"a refresh that turns it off after the first touch", 0, true, true},
        {"the switch on after the first touch", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial->opponentNotesOpen = c.touched;
        GameConfig::isTutorialEnabled = c.remote;
        EXPECT_EQ(TutorialController::OpponentNotesShown(), c.shown);
        m->ClearPools(false);
        const auto notes = Spawn({{Section(1.0f, 1, false)}});
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0]->isShowNote, c.shown);
    }
    // With no tutorial running, the game-wide switch decides.
    engine::DestroyImmediate(tutorial->gameObject());
    for (int remote : {0, 1}) {
        GameConfig::isTutorialEnabled = remote;
        EXPECT_EQ(TutorialController::OpponentNotesShown(), remote == 1);
    }
}

TEST_F(TutorialControllerTest, EachLessonRunsOnceAndItsEndResumesTheSong) {
    tutorial->opponentNotesOpen = true;
    const auto opponent = Spawn({{Section(1.0f, 1, false)}, {Section(1.5f, 2, false)}});
    ASSERT_EQ(opponent.size(), 2u);
    const int order = opponent[0]->icon->sortingOrder;

    Place(opponent[0], GameConfig::hitTolerance * 0.5f);  // within the tolerance of the line
    Step();
    EXPECT_EQ(m->gameState, GameState::PAUSE_TUTORIAL);
    EXPECT_EQ(Count(TutorialController::kWarningPrefab), 1);
    EXPECT_EQ(opponent[0]->icon->sortingOrder, TutorialController::kLessonNoteOrder) << "the note draws on top";
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0]->dialogTextId, TutorialController::kLessonPrefab) << "the box's own text";
    FinishLesson();
    EXPECT_EQ(m->gameState, GameState::PLAYING);
    EXPECT_EQ(opponent[0]->icon->sortingOrder, order);
    Step();
    EXPECT_EQ(Count(TutorialController::kWarningPrefab), 0);

    Place(opponent[1], 0.0f);
    Step();
    EXPECT_EQ(m->gameState, GameState::PLAYING) << "the opponent-note lesson runs once";

    m->ClearPools(false);
    const auto held = Spawn({{Section(3.0f, 3, true, 1.0f)}, {Section(5.0f, 0, true, 1.0f)}});
    ASSERT_EQ(held.size(), 2u);
    ASSERT_TRUE(held[0]->IsLongNote());
    Place(held[0], 0.0f);
    Step();
    EXPECT_EQ(m->gameState, GameState::PAUSE_TUTORIAL);
    EXPECT_EQ(Count(TutorialController::kHandPrefab), 1);
    ASSERT_EQ(Boxes().size(), 2u) << "a new box per lesson";
    EXPECT_EQ(Boxes()[1]->dialogTextId, TutorialController::kLongNoteLesson);
    FinishLesson();
    EXPECT_EQ(m->gameState, GameState::PLAYING);
    held[0]->isTouched = true;  // the player took it
    Place(held[1], 0.0f);
    Step();
    EXPECT_EQ(m->gameState, GameState::PLAYING) << "the long-note lesson runs once";

    m->ClearPools(false);
    Step();
    m->MissPressButton(1, false);
    EXPECT_EQ(m->gameState, GameState::PAUSE_TUTORIAL);
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[2]->dialogTextId, TutorialController::kWrongTapLesson);
    FinishLesson();
    m->MissPressButton(2, false);
    EXPECT_EQ(m->gameState, GameState::PLAYING) << "the wrong-tap lesson runs once";
    EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(TutorialControllerTest, ATapWhileTheTutorialWaitsIsNoMissAndStartsNoLesson) {
    const auto notes = Spawn({{Section(1.0f, 0)}});
    Place(notes[0], GameConfig::hitTolerance);
    Step();
    ASSERT_EQ(m->gameState, GameState::PAUSE_TUTORIAL);
    m->MissPressButton(3, false);
    EXPECT_EQ(m->missCount, 0);
    EXPECT_TRUE(Boxes().empty()) << "the wrong-tap lesson waits for play";
    EXPECT_FALSE(tutorial->isWrongTapShown);
}

TEST_F(TutorialControllerTest, ALessonThatEndsAfterATouchLeavesTheNextPauseAndItsHandAlone) {
    tutorial->opponentNotesOpen = true;
    const auto notes = Spawn({{Section(1.0f, 1, false)}, {Section(2.5f, 0)}});
    ASSERT_EQ(notes.size(), 2u);
    Place(notes[0], 0.0f);
    Step();
    ASSERT_EQ(m->gameState, GameState::PAUSE_TUTORIAL);
    m->OnTouchedBox(notes[1]);  // a touch resumes during the lesson
    ASSERT_EQ(m->gameState, GameState::PLAYING);
    Place(notes[1], GameConfig::hitTolerance);
    Step();
    ASSERT_EQ(m->gameState, GameState::PAUSE_TUTORIAL);
    FinishLesson();
    EXPECT_EQ(m->gameState, GameState::PAUSE_TUTORIAL) << "the hand's pause waits for a touch";
    Step();
    EXPECT_EQ(Count(TutorialController::kHandPrefab), 1);
}

TEST_F(TutorialControllerTest, TheLessonTextsReadAsStoryDialogueLinesInTheBox) {
    for (const char* id : {TutorialController::kLessonPrefab, TutorialController::kLongNoteLesson,
                           TutorialController::kWrongTapLesson}) {
        SCOPED_TRACE(id);
        auto asset = engine::Resources::Load<engine::TextAsset>(std::string("maps/") + id);
        ASSERT_TRUE(asset);
        const DialogueText::Lines read = DialogueText::Read(asset->text);
        EXPECT_EQ(read.problems, 0);
        int shown = 0;
        for (const std::string& line : read.lines) {
            if (!DialogueText::IsShown(line)) continue;
            ++shown;
            const game::DialogueLine parsed = DialogueText::Parse(line);
            EXPECT_EQ(parsed.speaker, "Grelt") << line;
            EXPECT_FALSE(parsed.text.empty()) << line;
            EXPECT_FALSE(parsed.expression.empty()) << line << ": a colon inside the text cuts it";
        }
        EXPECT_GE(shown, 1);
    }

    // The wrong-tap lesson as the player reads it: the box shows, a tap types the first line whole.
    m->MissPressButton(1, false);
    ASSERT_EQ(Boxes().size(), 1u);
    Dialog* box = Boxes()[0];
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    box->Skip();
    ASSERT_TRUE(box->dialogText);
    const auto asset = engine::Resources::Load<engine::TextAsset>(std::string("maps/") + TutorialController::kWrongTapLesson);
    EXPECT_EQ(box->dialogText->text, DialogueText::Parse(DialogueText::Read(asset->text).lines[0]).text);
    FinishLesson();
    EXPECT_EQ(m->gameState, GameState::PLAYING);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "the box hides after its last line";
}

TEST_F(TutorialControllerTest, AMissingLessonTextLetsTheSongGoOnAtOnce) {
    // The template's own text is the opponent-note lesson's; for this test it names none.
    Dialog* shipped = engine::Resources::LoadPrefab(TutorialController::kLessonPrefab)->GetComponentInChildren<Dialog>(true);
    ASSERT_NE(shipped, nullptr);
    struct Restore {
        Dialog* box;
        std::string id;
        ~Restore() { box->dialogTextId = id; }
    } restore{shipped, shipped->dialogTextId};
    shipped->dialogTextId = "no-such-lesson";

    tutorial->opponentNotesOpen = true;
    const auto notes = Spawn({{Section(1.0f, 1, false)}});
    ASSERT_EQ(notes.size(), 1u);
    const int order = notes[0]->icon->sortingOrder;
    Place(notes[0], 0.0f);
    Step();
    EXPECT_TRUE(tutorial->isOpponentNoteShown);
    EXPECT_EQ(m->gameState, GameState::PLAYING) << "nothing to read holds the song";
    EXPECT_EQ(notes[0]->icon->sortingOrder, order);
    EXPECT_FALSE(tutorial->markerObject);
    EXPECT_EQ(logs->CountContaining(std::string(Dialog::kMissingText) + "maps/no-such-lesson"), 1);
}

}  // namespace
