// The stage's second health: changes only while the match plays, clamped, every range that holds
// the value fires, the label shows one less, 0 starts the loss, and the revive fills it up; the
// stage script reaches it by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameStatic.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/ui/Text.h"
#include "modes/scripted/PlayerHealth2.h"
#include "presentation/scripting/AnimationTool.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::GameState;
using game::PlayerHealth2;

// Counts the firings of each range.
class RangeProbe : public engine::ComponentOf<RangeProbe> {
public:
    // Range ids in firing order, so a test can check which ranges fired, in what sequence and how
    // often.
    std::vector<int> fired;
    void Fire(int range) { fired.push_back(range); }
    // AddRange binds its triggers to the string "Fire", so the name registered here has to match
    // that string.
    ENGINE_OPERATIONS {
        static const engine::OperationTable table(Super::Operations(), {engine::Op("Fire", &RangeProbe::Fire)});
        return &table;
    }
};

// Counts the losses the counter starts.
class LossCountingMatch : public engine::ComponentOf<LossCountingMatch, game::GameController> {
public:
    int losses = 0;
    // The base version is not called, so a loss only raises the count and the match state stays as
    // the test set it. That lets one test lose several times without rebuilding the match.
    void PreGameOver() override { ++losses; }
};

// Each test gets a fresh stage: a bare match already in play, a health starting at 20, its label
// and three ranges that report to one probe.
class PlayerHealth2Test : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lambda keeps the typed pointer while handing the same component to the fixture, so
        // counting and bare.match are one object.
        bare = testing_support::BareMatch::Make(
            [this](engine::GameObject& root) { return counting = root.AddComponent<LossCountingMatch>(); });
        auto* statics = bare.match->gameObject()->AddComponent<game::GameStatic>();
        statics->gameController = bare.match;
        // The static instance is set by hand and the state put to PLAYING before the first Step,
        // so the health starts inside a running match.
        game::GameStatic::ins = statics;
        bare.match->gameState = GameState::PLAYING;

        engine::GameObject* stage = engine::GameObject::Create("StageHealth");
        probe = stage->AddComponent<RangeProbe>();
        label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        health = stage->AddComponent<PlayerHealth2>();
        health->txtCurrentHealth = label;
        // Both ends of a range count as inside. The first two ranges share 5 on purpose, while 10
        // and 11 belong to one range each.
        AddRange(0, 5, 0);
        AddRange(5, 10, 1);
        AddRange(11, 20, 2);
        Step();  // started: ins, and the full range fires once
        probe->fired.clear();
    }
    void AddRange(int min, int max, int id) {
        game::PlayerHealthChange range;
        range.minHealth = min;
        range.maxHealth = max;
        // The range's id travels as the stored argument, which is how a single probe can tell the
        // three ranges apart.
        range.animationTrigger.AddPersistent(probe, "Fire", id);
        health->listHealthChangeTrigger.push_back(range);
    }

    testing_support::BareMatch bare;
    LossCountingMatch* counting = nullptr;
    RangeProbe* probe = nullptr;
    engine::Text* label = nullptr;
    PlayerHealth2* health = nullptr;
};

TEST_F(PlayerHealth2Test, ChangesClampFireEveryHoldingRangeAndLoseAtZero) {
    EXPECT_EQ(PlayerHealth2::ins.get(), health);
    struct Row {
        const char* what;
        int start;
        bool set;  // SetHP, else Change
        int value;
        int health;
        std::vector<int> fired;
        int losses;
    };
    // Worked through: 20 - 25 = -5 is held at 0, and 3 + 40 = 43 is held at 20. 20 - 15 = 5 lies
    // in 0..5 and in 5..10, so ids 0 and 1 fire in list order.
    const Row rows[] = {
        {"a fall past 0 stops at 0 and loses once", 20, false, -25, 0, {0}, 1},
        {"both ranges hold their shared end", 20, false, -15, 5, {0, 1}, 0},
        {"a rise stops at the top", 3, false, 40, 20, {2}, 0},
        {"set clamps too", 12, true, -3, 0, {0}, 1},
        {"set inside a range", 1, true, 7, 7, {1}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Writing the field directly skips the triggers and the label, so what is recorded
        // afterwards comes from the one call under test.
        health->currentHealth = row.start;
        probe->fired.clear();
        counting->losses = 0;
        if (row.set) health->SetHP(row.value);
        else health->Change(row.value);
        EXPECT_EQ(health->currentHealth, row.health);
        EXPECT_EQ(probe->fired, row.fired);
        EXPECT_EQ(counting->losses, row.losses);
        // The label trails the value by one even at the bottom: health 5 reads "4" and health 0
        // reads "-1".
        EXPECT_EQ(label->text, std::to_string(row.health - 1));
    }
}

TEST_F(PlayerHealth2Test, OutsidePlayNothingChangesOrFires) {
    for (GameState state : {GameState::PAUSE, GameState::PREPARING, GameState::GAME_OVER}) {
        SCOPED_TRACE(static_cast<int>(state));
        bare.match->gameState = state;
        // In play this call would reach 0 and lose, and the next would fire range 0, so an ignored
        // state check would show up in every expectation below.
        health->Change(-25);
        health->SetHP(3);
        EXPECT_EQ(health->currentHealth, 20);
        EXPECT_TRUE(probe->fired.empty());
        EXPECT_EQ(counting->losses, 0);
    }
}

TEST_F(PlayerHealth2Test, TheStageScriptReachesItByName) {
    auto* tool = engine::GameObject::Create("Script")->AddComponent<game::AnimationTool>();
    // The tool is given no reference to the health, only an operation name and a number. 20 - 4 =
    // 16 fires range 2, then 9 fires range 1.
    EXPECT_TRUE(engine::InvokeOperation(*tool, "ChangePlayerHealth2", engine::Value(-4)));
    EXPECT_EQ(health->currentHealth, 16);
    EXPECT_TRUE(engine::InvokeOperation(*tool, "SetPlayerHealth2", engine::Value(9)));
    EXPECT_EQ(health->currentHealth, 9);
    EXPECT_EQ(probe->fired, (std::vector<int>{2, 1}));
}

TEST_F(PlayerHealth2Test, TheMatchsReviveFillsItUp) {
    health->Change(-20);
    ASSERT_EQ(counting->losses, 1);
    // The counting match skips the real lead-in; the revive needs the lost state it leaves.
    bare.match->gameState = GameState::GAME_OVER;
    // Drops the firing of range 0 caused by the fall to 0, leaving only what the revive fires.
    probe->fired.clear();
    bare.match->Revival(false);
    EXPECT_EQ(health->currentHealth, 20);
    EXPECT_EQ(probe->fired, (std::vector<int>{2}));
    EXPECT_EQ(label->text, "19");
}

}  // namespace
