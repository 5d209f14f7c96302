// The tutorial as a new player meets it: the first launch on a fresh data folder goes from the
// title into the tutorial song, which stops at the first player note with a hand on its lane and
// waits there (music time stands) until that note is touched; taps beside it cost nothing. After
// the touch the opponent's notes come in, and the song goes on to teach each lesson once: the
// opponent's note, the long note and the wrong tap (here the long note let by). The player
// touches every note the hand points at and reads every lesson to its end.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "chart/BoxBase.h"
#include "chart/HealthBar.h"
#include "chart/MusicController.h"
#include "content/Content.h"
#include "core/NumberText.h"
#include "core/SceneController.h"
#include "core/Song.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "engine/render/Camera.h"
#include "match/GameController.h"
#include "presentation/tutorial/TutorialController.h"
#include "presentation/dialogue/Dialog.h"
#include "tests/e2e/MenuRunTest.h"

namespace {

using game::BoxBase;
using game::GameState;
using game::TutorialController;
using game::Dialog;

class TutorialRunTest : public testing_support::MenuRunTest {
protected:
    // The first launch: the title, its tap, and the tutorial's game scene playing.
    void FirstLaunch() {
        std::ofstream(dataDir / "ads.json") << R"({"autoClose": true, "interstitialSeconds": 0.05})";
        Launch("tap-title.json", content::FirstScene());
        taps = std::make_shared<engine::TouchScript>();
        engine::Input::AddSource(taps);
        ASSERT_TRUE(StepUntilWall([] { return ActiveScene() == game::SceneController::SCENE_GAME; }, 20.0));
        ASSERT_TRUE(StepUntilPlaying());
        ASSERT_EQ(Match()->songID, game::Song::TutorialId);
    }
    static float MusicTime() { return Match()->musicController->GetCurrentTimePlay(); }
    static float LineY() { return Match()->tTapArea->position().y; }
    static bool Waiting() { return Match()->gameState == GameState::PAUSE_TUTORIAL; }
    // A finger down and up on the tap line in the lane at world x.
    void TouchLine(float worldX) {
        const engine::Vector3 s = Match()->mainCamera->WorldToScreenPoint({worldX, LineY(), 0.0f});
        for (auto phase : {engine::RawInputEvent::Kind::PointerDown, engine::RawInputEvent::Kind::PointerUp}) {
            engine::TouchScript::Event e;
            e.frame = engine::Time::frameCount + (phase == engine::RawInputEvent::Kind::PointerDown ? 1 : 2);
            e.finger = 0;
            e.phase = phase;
            e.position = {s.x, s.y};
            taps->Add(e);
        }
        Step(3);
    }
    // The untouched player note the hand points at: the lowest one past the line.
    static BoxBase* NoteUnderHand() {
        BoxBase* found = nullptr;
        for (const auto& ref : Match()->boxSquarePool.usedObjects)
            if (auto* note = ref ? ref->GetComponent<BoxBase>() : nullptr)
                if (!note->isOpponent && !note->isTouched && note->transform()->position().y < LineY())
                    if (!found || note->transform()->position().y < found->transform()->position().y) found = note;
        return found;
    }
    static bool AnyOpponentNoteShown() {
        bool shown = false;
        auto look = [&shown](const game::ObjectPool& pool) {
            for (const auto& ref : pool.usedObjects)
                if (auto* note = ref ? ref->GetComponent<BoxBase>() : nullptr)
                    if (note->isOpponent && note->isShowNote) shown = true;
        };
        look(Match()->boxSquarePool);
        look(Match()->boxSquareLongPool);
        return shown;
    }
};

TEST_F(TutorialRunTest, TheFirstLaunchPlaysTheTutorialWhichWaitsAtTheFirstNoteForATouch) {
    FirstLaunch();
    ASSERT_TRUE(StepUntil(Waiting, 60 * 10)) << "the first player note gets past untouched";
    EXPECT_FALSE(AnyOpponentNoteShown());
    BoxBase* note = NoteUnderHand();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->lane, 0) << "the tutorial's first note";
    TutorialController* tutorial = TutorialController::current.get();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->markerObject);
    EXPECT_EQ(tutorial->markerObject->name, std::string(TutorialController::kHandPrefab) + "(Clone)");
    EXPECT_FLOAT_EQ(tutorial->markerObject->transform()->position().x, note->transform()->position().x);
    const float paused = MusicTime();
    EXPECT_EQ(logs->CountContaining("Tutorial: paused at music time " + game::NumberText::Float(paused) +
                                    " for the hand on lane 0"),
              1);

    // Ten seconds without a touch: nothing moves on.
    const float y = note->transform()->position().y;
    Step(600);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(MusicTime(), paused);
    EXPECT_EQ(note->transform()->position().y, y);

    // A tap on another lane is a try: no health, no miss, no lesson.
    const float health = Match()->healthBar->currentHealth;
    TouchLine(Match()->defaulBoxPos[3]->position().x);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(Match()->healthBar->currentHealth, health);
    EXPECT_EQ(Match()->missCount, 0);
    EXPECT_EQ(OpenTutorialLesson(), nullptr);

    TouchLine(note->transform()->position().x);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(note->isTouched);
    EXPECT_FALSE(tutorial->markerObject) << "the hand goes with the touch";
    EXPECT_GT(MusicTime(), paused);
    EXPECT_TRUE(logs->Contains("Tutorial: resumed at music time " + game::NumberText::Float(paused) + " by a touch"));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(TutorialRunTest, TheOpponentNotesComeAfterTheFirstTouchAndEachLessonRunsOnce) {
    FirstLaunch();
    bool touched = false;  // the first pause has been passed by a touch
    bool opponentBeforeTouch = false, opponentAfterTouch = false;
    std::set<std::string> lessons;
    int lessonsOpened = 0, hands = 0;
    engine::Ref<Dialog> reading;
    const bool ended = StepUntil(
        [&] {
            if (ActiveScene() != game::SceneController::SCENE_GAME || !Match()) return true;
            (touched ? opponentAfterTouch : opponentBeforeTouch) |= AnyOpponentNoteShown();
            if (!Waiting()) return false;
            if (Dialog* box = OpenTutorialLesson()) {
                if (reading.get() != box) {
                    reading = box;
                    ++lessonsOpened;
                    lessons.insert(box->dialogTextId);
                }
                ReadTutorialLesson();
            } else if (BoxBase* note = NoteUnderHand()) {
                ++hands;
                TouchLine(note->transform()->position().x);
                touched = true;
            }
            return false;
        },
        60 * 120);
    ASSERT_TRUE(ended) << "the song ends";
    EXPECT_FALSE(opponentBeforeTouch);
    EXPECT_TRUE(opponentAfterTouch);
    EXPECT_GE(hands, 1);
    EXPECT_EQ(lessonsOpened, 3);
    EXPECT_EQ(lessons, (std::set<std::string>{TutorialController::kLessonPrefab, TutorialController::kLongNoteLesson,
                                              TutorialController::kWrongTapLesson}));
    EXPECT_EQ(logs->CountContaining("for the opponent-note lesson"), 1);
    EXPECT_EQ(logs->CountContaining("for the long-note lesson"), 1);
    EXPECT_EQ(logs->CountContaining("for the wrong-tap lesson"), 1);
    ASSERT_TRUE(StepUntilWall([] { return ActiveScene() == game::SceneController::SCENE_GAME_RESULT; }, 20.0));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
