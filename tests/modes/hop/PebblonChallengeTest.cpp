// The ball-hop challenge match: a missed landing sends one live record after its health loss, and
// a broken goal puts the ball back on its last platform before the result opens.

#include <gtest/gtest.h>

#include "chart/HealthBar.h"
#include "core/DataTransaction.h"
#include "modes/hop/PebblonChallengeGameController.h"
#include "progression/GameActivity.h"
#include "progression/GameActivityCenter.h"
#include "tests/modes/hop/HopRunFixture.h"

using namespace game;
using hop_test::HopRunTest;

namespace {

// Runs the challenge controller inside the hop fixture and watches it from outside. A listener
// registered with the activity center counts the records it is handed and copies the health at
// that moment, so a test can tell the order of events as well as their number. The fixture joins
// clock, manager, ball and controller, then steps one frame before a test acts.
class LiveRecords : public engine::ComponentOf<LiveRecords>, public IGameActivityListener {
public:
    ACTIVITY_HANDLER(LiveRecords, PlayingSongActivity)
    std::string id = "live-records";
    int seen = 0;
    float healthWhenSeen = -1.0f;
    engine::Ref<HealthBar> bar;
    const std::string& Id() const override { return id; }
    void Handle(const std::shared_ptr<IGameActivity>&) override {
        ++seen;
        if (bar) healthWhenSeen = bar->currentHealth;
    }
    void Dispose() override {}
};

class PebblonChallengeTest : public HopRunTest {
protected:
    // The listener is registered after ResetMatch, so nothing sent during the reset reaches its
    // count. It is in place before the closing step, so a live record sent while the match starts
    // would be counted too.
    void BuildChallenge() {
        Build({0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f});
        auto* go = engine::GameObject::Create("ChallengeMatch");
        controller = go->AddComponent<PebblonChallengeGameController>();
        controller->musicController = clock;
        controller->gameManager = manager;
        ball->gameController = controller;
        manager->gameController = controller;
        bar = engine::GameObject::Create("Health")->AddComponent<HealthBar>();
        controller->healthBar = bar;
        controller->damageReceivedWhenMissNote = 2.0f;
        manager->ResetMatch();
        live = engine::GameObject::Create("Live")->AddComponent<LiveRecords>();
        live->bar = bar;
        GameActivityCenter::Instance()->Register(live);
        Step();  // the match registers itself when it starts
    }
    PebblonChallengeGameController* controller = nullptr;
    HealthBar* bar = nullptr;
    LiveRecords* live = nullptr;
};

TEST_F(PebblonChallengeTest, AMissedLandingSendsOneLiveRecordAfterTheHealthLoss) {
    BuildChallenge();
    // Read after the build, so the loss is measured from the health the match starts with.
    const float full = bar->currentHealth;
    controller->MissPressButton(0);
    // Two frames leave room for a record sent later than the miss and would also show a second
    // one.
    Step(2);
    EXPECT_EQ(live->seen, 1);
    EXPECT_LT(live->healthWhenSeen, full);
}

TEST_F(PebblonChallengeTest, ABrokenGoalPutsTheBallBackBeforeTheResult) {
    BuildChallenge();
    ball->UpdateJump();
    ball->UpdateJump();
    controller->gameState = GameState::PLAYING;
    ball->StartMoving();
    // Building and jumping may already have rewound the clock. With the list emptied, the single
    // entry found below belongs to the broken goal.
    clock->rewinds.clear();
    controller->Handle(std::make_shared<BrokeChallengeActivity>(nullptr, nullptr));
    EXPECT_EQ(controller->gameState, GameState::PAUSE);
    EXPECT_FALSE(ball->isMoving);
    ASSERT_EQ(clock->rewinds.size(), 1u);
    EXPECT_EQ(clock->rewinds[0], ball->fromPlatform->timePlay);
    EXPECT_TRUE(controller->isResultShown);
    // A later outcome of the run changes nothing.
    controller->Handle(std::make_shared<BrokeChallengeActivity>(nullptr, nullptr));
    EXPECT_EQ(clock->rewinds.size(), 1u);
}

}  // namespace
