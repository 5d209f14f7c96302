// The health bar: the level's maximum and the start at half, clamps, the die event on every fall
// to 0 without a redraw, and the icons that follow the balance.

#include <gtest/gtest.h>

#include "chart/HealthBar.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/NumberText.h"
#include "engine/ui/RectTransform.h"
#include "tests/chart/StageFixtures.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using testing_support::StageScene;

// Each test gets a fresh stage scene and a bar built from bare child objects, then reads the
// result back through the bar's public fields and the death counter. SetUp does not call Reset, so
// a test can first change the stage, the match or the modifiers and then call Reset itself, which
// is when the bar takes them in.
class HealthBarTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = StageScene::Make();
        GameObject* go = GameObject::Create("HealthBar");
        bar = go->AddComponent<HealthBar>();
        // Builds one picture part under the bar. The 100 by 100 rectangle gives the icons a known
        // starting width, which the aspect check in the last test relies on.
        auto image = [go](const char* name) {
            GameObject* child = GameObject::Create(name, go->transform());
            child->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
            return child->AddComponent<engine::Image>();
        };
        bar->fillImage = image("fill");
        bar->myIcon = image("my");
        bar->opIcon = image("op");
        bar->myHealthImage = image("myPart");
        bar->txtHealth = GameObject::Create("number", go->transform())->AddComponent<engine::Text>();
        // Counts raises of the event rather than noting that one happened, because repeated deaths
        // are part of what is tested. gtest builds a new fixture for each test, so the count
        // starts at 0.
        bar->onDie.AddListener([this] { ++deaths; });
        scene.match->healthBar = bar;
    }

    // A missing sprite reads as an empty name, so a wrong icon shows up as a failed comparison and
    // not as a null dereference.
    std::string MyIcon() const { return bar->myIcon->sprite ? bar->myIcon->sprite->name : ""; }
    std::string OpIcon() const { return bar->opIcon->sprite ? bar->opIcon->sprite->name : ""; }

    StageScene scene;
    HealthBar* bar = nullptr;
    int deaths = 0;
};

// One row of the maximum table. A stageMax or matchMax of 0 or -1 stands for "not set" and lets
// the next source decide.
struct MaximumCase {
    const char* name;
    int stageMax;
    float matchMax;
    bool boost;
    float expectedMax;
};

// The fixture base is not a parameterised one, so the parameter interface is mixed in beside it.
// That keeps the scene and bar set-up shared with the plain tests.
class HealthBarMaximumTest : public HealthBarTest, public ::testing::WithParamInterface<MaximumCase> {};

TEST_P(HealthBarMaximumTest, TakesTheLevelsMaximumAndStartsAtHalf) {
    const MaximumCase& k = GetParam();
    // All three inputs go in before Reset, since Reset works out the maximum and sets the health
    // to half of it.
    scene.stage->maxHealth = k.stageMax;
    scene.match->maxHealth = k.matchMax;
    GameModifiers::healthBoost = k.boost;
    bar->Reset(scene.stage);
    EXPECT_FLOAT_EQ(bar->MAX_HEALTH, k.expectedMax);
    EXPECT_FLOAT_EQ(bar->currentHealth, k.expectedMax * 0.5f);
    EXPECT_EQ(bar->txtHealth->text, NumberText::Float(k.expectedMax * 0.5f));
    // The boost is a static and outlives the fixture, so it is cleared here or it would double the
    // maximum in later tests. The checks above are EXPECTs, so a failed one still lets this line
    // run.
    GameModifiers::Reset();
}

// The rows fix the order of choice: the match's value, then the stage's, then 30. The boost comes
// last and doubles whatever was chosen, so 50 and 40 with the boost give 40 * 2 = 80. The row
// names become test names, which is why they have no spaces.
INSTANTIATE_TEST_SUITE_P(Maximum, HealthBarMaximumTest,
                         ::testing::Values(MaximumCase{"ConfiguredDefault", 0, 0, false, 30},
                                           MaximumCase{"StageBelowOneIsUnset", 0, -1, false, 30},
                                           MaximumCase{"Stage", 50, 0, false, 50},
                                           MaximumCase{"MatchWinsOverStage", 50, 40, false, 40},
                                           MaximumCase{"HealthBoostDoubles", 50, 40, true, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthBarTest, FallingToZeroRaisesDieOnEveryCallWithoutARedraw) {
    bar->Reset(scene.stage);  // 15 of 30
    // 15 - 20 would be -5 and is held at 0. The text keeps the "15" drawn by Reset, because a fall
    // to 0 raises the event without drawing the number again.
    bar->Decrease(20);
    EXPECT_FLOAT_EQ(bar->currentHealth, 0.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(bar->txtHealth->text, "15");
    bar->Decrease(1);
    EXPECT_EQ(deaths, 2);
    bar->Decrease(0);
    EXPECT_EQ(deaths, 3);  // already at 0
    EXPECT_EQ(bar->txtHealth->text, "15");
}

TEST_F(HealthBarTest, ClampsBetweenTheFloorAndTheMaximum) {
    bar->Reset(scene.stage);
    bar->SetPlayerHealth(6);
    // The second argument is a floor: 6 - 5 would leave 1, but the health stops at 3. As it does
    // not reach 0, no death is raised and the text is redrawn.
    bar->Decrease(5, 3);
    EXPECT_FLOAT_EQ(bar->currentHealth, 3.0f);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(bar->txtHealth->text, "3");
    // A negative decrease adds health: 3 + 100 is cut to the maximum of 30.
    bar->Decrease(-100);
    EXPECT_FLOAT_EQ(bar->currentHealth, 30.0f);
    bar->SetPlayerHealth(29);
    bar->Increase(2);
    EXPECT_FLOAT_EQ(bar->currentHealth, 30.0f);
    // Increase multiplies its argument by this setting, so the next gain is 2 * 3 and 10 becomes
    // 16.
    GameConfig::healthPerNote = 3;
    bar->SetPlayerHealth(10);
    bar->Increase(2);
    EXPECT_FLOAT_EQ(bar->currentHealth, 16.0f);
    bar->SetPlayerHealth(-4);
    EXPECT_FLOAT_EQ(bar->currentHealth, 0.0f);
    EXPECT_EQ(deaths, 0);  // only a decrease dies
    bar->RefillFull();
    EXPECT_FLOAT_EQ(bar->currentHealth, 30.0f);
}

TEST_F(HealthBarTest, IconsSwitchAtExactlyAQuarterAndThreeQuarters) {
    bar->Reset(scene.stage);
    // With a maximum of 30 the limits are 7.5 and 22.5, and both belong to the losing side. At 7.5
    // the player already has the losing icon while 7.6 brings back the normal one; at 22.5 the
    // opponent's changes, which 22.4 does not yet do. Both limits are exact in binary floating
    // point, so the equality cases are reliable.
    const struct {
        float health;
        const char* my;
        const char* op;
    } cases[] = {{7.5f, "bf-icon-die", "op-icon"},  {7.6f, "bf-icon", "op-icon"},
                 {15, "bf-icon", "op-icon"},        {22.4f, "bf-icon", "op-icon"},
                 {22.5f, "bf-icon", "op-icon-die"}, {0, "bf-icon-die", "op-icon"}};
    for (const auto& k : cases) {
        bar->SetPlayerHealth(k.health);
        EXPECT_EQ(MyIcon(), k.my) << k.health;
        EXPECT_EQ(OpIcon(), k.op) << k.health;
    }
    // A character without a losing icon leaves the picture as it was.
    scene.stage->opPlayer->iconDie = nullptr;
    // The last row left the opponent on the normal icon. Full health would now ask for the losing
    // one, which has just been removed.
    bar->SetPlayerHealth(30);
    EXPECT_EQ(OpIcon(), "op-icon");
}

TEST_F(HealthBarTest, TheBarMovesToTheMissingShareAndTakesTheCharactersColours) {
    // The colour is used only together with this flag, and both are set before Reset so that it
    // can apply them.
    scene.stage->myPlayer->isCustomHealthBarColor = true;
    scene.stage->myPlayer->healthBarColor = engine::Color(0.2f, 0.4f, 0.8f, 1.0f);
    bar->Reset(scene.stage);
    // The fill shows what is missing: 30 - 24 = 6, and 6 / 30 = 0.2. It is read after 0.6 s of
    // frames because the bar moves there over time.
    bar->SetPlayerHealth(24);
    StepSeconds(0.6);
    EXPECT_NEAR(bar->fillImage->fillAmount, 0.2f, 1e-5f);
    EXPECT_EQ(bar->myHealthImage->color, engine::Color(0.2f, 0.4f, 0.8f, 1.0f));
    // Icons keep their width and take their sprite's aspect.
    EXPECT_FLOAT_EQ(bar->myIcon->rectTransform()->rect().height, 50.0f);
}

}  // namespace
}  // namespace game
