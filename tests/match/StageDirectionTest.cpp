// The camera framing the singers and stage objects, slow motion, the animation steps of a
// sequence, and timed triggers against the match's clock and its skip.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Time.h"
#include "chart/YoutubeVideoPlayer.h"
#include "engine/anim/AnimatorController.h"
#include "platform/StreamVideoPlayer.h"
#include "platform/VideoPlayer.h"
#include "presentation/triggers/GameCounter.h"
#include "presentation/triggers/InGameAnimationControl.h"
#include "presentation/triggers/LogicTrigger.h"
#include "presentation/triggers/TimeMusicTrigger.h"
#include "tests/match/DirectionStage.h"

namespace {

using engine::GameObject;
using game::BoxBase;
using testing_support::Section;

class StageDirectionTest : public testing_support::DirectionStageTest {
  protected:
    // Notes of the chart in the order they reach the line.
    std::vector<BoxBase*> Notes() {
        std::vector<BoxBase*> notes = s.bare.NotesInPlay();
        std::sort(notes.begin(), notes.end(),
                  [](const BoxBase* a, const BoxBase* b) { return a->noteStartTime < b->noteStartTime; });
        return notes;
    }
};

TEST_F(StageDirectionTest, TheFocusMovesToTheNextSingerOnlyAfterAGapOverASecondAndADistanceOverAUnit) {
    s.bare.SetChart({{Section(1.0f, 0, true)}, {Section(1.5f, 1, true)}, {Section(2.0f, 2, false)}});
    s.bare.SpawnUpTo(3.0f);
    const std::vector<BoxBase*> notes = Notes();
    ASSERT_EQ(notes.size(), 3u);
    BoxBase *first = notes[0], *mine = notes[1], *theirs = notes[2];
    ASSERT_GT(theirs->transform()->localPosition().y - mine->transform()->localPosition().y, 1.0f);

    // The song's first note frames the side of the note after it, at once; once per note.
    m->OnBoxTriggerPrefectLine(first);
    EXPECT_TRUE(first->isTriggerPerfect);
    EXPECT_EQ(m->focusedCharacter.get(), s.bf);
    EXPECT_FALSE(m->isFocusOnOpponent);
    StepSeconds(0.6);
    // The player stands right of the opponent: its left edge (x 2 - 1) comes to the centre.
    EXPECT_NEAR(s.RootX(), -1.0f, 1e-3f);

    // The next note belongs to the other side, but only half a second has passed.
    const float changedAt = m->lastFocusChangeTime;
    StepSeconds(0.5 - (engine::Time::timeSinceLevelLoad - changedAt));
    m->CheckFocusCharacterChange(mine);
    EXPECT_EQ(m->focusedCharacter.get(), s.bf);
    EXPECT_EQ(m->lastFocusChangeTime, changedAt);

    // A second and a half on, but the next note lies too close above.
    StepSeconds(1.0);
    engine::Transform* next = theirs->transform();
    const engine::Vector3 placed = next->localPosition();
    next->SetLocalPosition({placed.x, mine->transform()->localPosition().y + 0.5f, placed.z});
    m->CheckFocusCharacterChange(mine);
    EXPECT_EQ(m->focusedCharacter.get(), s.bf);

    // Far enough above: the camera goes to the opponent, whose right edge (x -2 + 1) is framed.
    next->SetLocalPosition(placed);
    m->CheckFocusCharacterChange(mine);
    EXPECT_EQ(m->focusedCharacter.get(), s.op);
    EXPECT_TRUE(m->isFocusOnOpponent);
    EXPECT_GT(m->lastFocusChangeTime, changedAt);
    StepSeconds(0.6);
    EXPECT_NEAR(s.RootX(), 1.0f, 1e-3f);
}

TEST_F(StageDirectionTest, ALockCentresTheStageUntilReleasedAndAFollowedObjectIsFollowedForItsTime) {
    m->FocusCharacter(s.bf);
    StepSeconds(0.6);
    ASSERT_NEAR(s.RootX(), -1.0f, 1e-3f);
    m->LockFocusCharacter();
    StepSeconds(0.6);
    EXPECT_NEAR(s.RootX(), 0.0f, 1e-3f);
    m->FocusCharacter(s.op);
    StepSeconds(0.6);
    EXPECT_NEAR(s.RootX(), 0.0f, 1e-3f);
    m->UnlockFocusCharacter();
    m->FocusCharacter(s.op);
    StepSeconds(0.6);
    EXPECT_NEAR(s.RootX(), 1.0f, 1e-3f);

    // Following runs in the frame step of a match in play.
    m->gameState = game::GameState::PLAYING;
    m->focusSwapInterval = 1000.0f;
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({3, 1, 0});
    m->SetTimeCameraFocusObject(2.0f);
    m->FocusObject(target);
    m->FocusCharacter(s.bf);  // framing an object: singers wait
    StepSeconds(0.55);
    EXPECT_NEAR(s.RootX(), 1.0f - 3.0f, 1e-3f);
    EXPECT_NEAR(s.root->transform()->position().y, -1.0f, 1e-3f);
    ASSERT_TRUE(m->isFollowingObject);
    target->transform()->SetPosition({4, 1, 0});
    Step();
    EXPECT_NEAR(s.RootX(), -1.0f, 1e-3f);
    StepSeconds(1.8);
    EXPECT_TRUE(m->isFollowingObject);
    StepSeconds(0.3);
    EXPECT_FALSE(m->isFocusingObject);
    EXPECT_FALSE(m->isFollowingObject);
    EXPECT_EQ(m->followDuration, -1.0f);
    StepSeconds(0.6);
    EXPECT_NEAR(s.RootX(), 0.0f, 1e-3f);
    EXPECT_NEAR(s.root->transform()->position().y, 0.0f, 1e-3f);
}

TEST_F(StageDirectionTest, SlowMotionForTwoSecondsLastsFourSecondsOfRealTime) {
    const double realStart = engine::Time::unscaledTimeAsDouble, gameStart = engine::Time::timeAsDouble;
    m->SetSlowMotionInTime(2);
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    while (engine::Time::timeScale != 1.0f && engine::Time::unscaledTimeAsDouble - realStart < 10.0) Step();
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble - realStart, 4.0, 2.5 / 60.0);
    EXPECT_NEAR(engine::Time::timeAsDouble - gameStart, 2.0, 1.5 / 60.0);
}

TEST_F(StageDirectionTest, AResumedSequencePlaysTheStepsNotYetPlayedAndHidesThePlayedOnes) {
    auto makeStep = [this](const char* name) {
        GameObject* go = GameObject::Create(name, s.stage->transform());
        go->SetActive(false);
        return go;
    };
    GameObject* played = makeStep("played");
    played->SetActive(true);
    played->AddComponent<game::InGameAnimationControl>()->isPlayed = true;
    // One second of clip at twice the speed, without a marker yet.
    GameObject* animated = makeStep("animated");
    auto controller = engine::AnimatorController::Create("step");
    controller->AddState("Play", engine::AnimationClip::Create("Play", 1.0f), 2.0f);
    animated->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    GameObject* plain = makeStep("plain");
    // A streamed clip that cannot be loaded (as every clip on this platform) ends its step.
    GameObject* video = makeStep("video");
    video->AddComponent<platform::VideoPlayer>();
    video->AddComponent<platform::StreamVideoEvents>();
    video->AddComponent<platform::StreamVideoPlayer>();
    auto* streamed = video->AddComponent<game::YoutubeVideoPlayer>();

    int after = 0;
    m->afterAnimationAction = [&after] { ++after; };
    m->currentAnimationList = {played, video, animated, plain};
    m->StartCoroutine(m->ResumeAnimationSequence());
    EXPECT_FALSE(played->activeSelf());
    EXPECT_TRUE(video->activeSelf());
    EXPECT_EQ(m->animationVideoPlayer.get(), streamed);
    for (int frame = 0; frame < 10 && video->activeSelf(); ++frame) Step();
    EXPECT_FALSE(video->activeSelf());
    EXPECT_EQ(m->animationVideoPlayer.get(), nullptr);
    EXPECT_TRUE(animated->activeSelf());
    StepSeconds(0.4);
    EXPECT_TRUE(animated->activeSelf());
    EXPECT_EQ(after, 0);
    StepSeconds(0.15);
    EXPECT_FALSE(animated->activeSelf());
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Co animation null hoac khong hop le"));
    EXPECT_EQ(after, 1);
    // Each step plays once for the life of the scene.
    ASSERT_NE(plain->GetComponent<game::InGameAnimationControl>(), nullptr);
    EXPECT_TRUE(plain->GetComponent<game::InGameAnimationControl>()->isPlayed);
    m->StartCoroutine(m->RunAnimation(animated));
    EXPECT_FALSE(animated->activeSelf());
}

TEST_F(StageDirectionTest, ATimedTriggerFiresOnlyPastItsTimeAndNeverAfterTheMatchSkipsPastIt) {
    GameObject* counterGo = GameObject::Create("counter");
    auto* counter = counterGo->AddComponent<game::GameCounter>();
    auto makeTrigger = [counter](float at, float step) {
        GameObject* go = GameObject::Create("timed");
        auto* fire = go->AddComponent<game::LogicTrigger>();
        fire->OnTrigger.AddPersistent(counter, "Count", step);
        auto* timed = go->AddComponent<game::TimeMusicTrigger>();
        timed->timeTrigger = at;
        timed->listTrigger.emplace_back(fire);
        return timed;
    };
    game::TimeMusicTrigger* atTen = makeTrigger(10.0f, 1.0f);
    Step();
    s.bare.player->time = 10.0f;
    Step();
    EXPECT_EQ(counter->currentCount, 0.0f);
    s.bare.player->time = 10.02f;
    Step();
    EXPECT_EQ(counter->currentCount, 1.0f);
    EXPECT_TRUE(atTen->triggered);

    // The match skips from 9 s to 12 s: the triggers at 10 s are spent without firing, also one
    // whose object is shown only later; one at 20 s stays armed and fires when the song passes it.
    makeTrigger(10.0f, 10.0f);
    GameObject* hidden = makeTrigger(11.0f, 10.0f)->gameObject();
    hidden->SetActive(false);
    makeTrigger(20.0f, 100.0f);
    s.bare.player->time = 9.0f;
    Step();
    m->SkipTime(3.0f);
    EXPECT_EQ(s.bare.player->time, 12.0f);
    for (float t = 12.0f; t < 21.0f; t += 0.5f) {
        s.bare.player->time = t;
        Step();
        hidden->SetActive(true);
    }
    EXPECT_EQ(counter->currentCount, 101.0f);
}

}  // namespace
