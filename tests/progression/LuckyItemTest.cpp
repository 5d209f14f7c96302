// Lucky items over a bare match: the star's chance by health at the thresholds' edges, the scene
// cap, one item per tap (the lowest, or the highest when notes rise), the score factor of active
// items, the shields against losses, a star after a loss and none after a shielded one, and the
// star's lane changes.

#include <gtest/gtest.h>

#include "chart/HealthBar.h"
#include "core/GameModifiers.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "match/GameController.h"
#include "progression/lucky/LuckyItemController.h"
#include "progression/lucky/LuckyItemManager.h"
#include "progression/lucky/LuckyItemRecords.h"
#include "progression/lucky/LuckyStarItem.h"
#include "tests/support/MatchFixture.h"
#include "content/prefabs/LuckyItemPrefabs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/OnTapSprite.h"
#include "progression/lucky/LuckyStarBoostItem.h"

namespace {

using game::LuckyItem;
using game::LuckyItemInfo;
using game::LuckyItemManager;
using game::LuckyItemType;
using game::LuckyStarItemController;

// Sets up a match with a health bar, a manager and one star controller. Tests either go through
// the manager and the match, or call the controller and its items directly. Items come from
// GenerateItem, and their time runs on as the test steps frames.
class LuckyItemTest : public testing_support::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        bare = testing_support::BareMatch::Make();
        Step();
        auto* barObject = engine::GameObject::Create("HealthBar");
        bar = barObject->AddComponent<game::HealthBar>();
        // With a maximum of 100, the health values in the tests can be read as percentages.
        bar->MAX_HEALTH = 100.0f;
        bar->currentHealth = 100.0f;
        bare.match->healthBar = bar;
        manager = engine::GameObject::Create("LuckyItemManager")->AddComponent<LuckyItemManager>();
        starTemplate = engine::GameObject::Create("StarTemplate");
        starTemplate->AddComponent<game::LuckyStarItem>();
        starTemplate->SetActive(false);
        stars = engine::GameObject::Create("Stars")->AddComponent<LuckyStarItemController>();
        stars->itemInfo.type = LuckyItemType::LuckyStar;
        stars->itemInfo.itemTemplate = starTemplate;
        stars->itemInfo.timeActivating = 10.0f;
        // The manager finds the star controller through this list, so its touch, generation and
        // score calls cover the stars. Tests with a boost controller append it here too.
        manager->luckyItemsController.emplace_back(stars);
    }

    // A star out in `lane`'s column at height y, made without a draw.
    LuckyItem* StarAt(float x, float y, float rate = 0.0f) {
        // The rate is written into the controller's shared itemInfo and stays there until the next
        // StarAt, which overwrites it, with 0 by default. Other fields, such as the shield flags,
        // are carried over, so a test sets them before calling this.
        LuckyItemInfo info = stars->itemInfo;
        info.scoreBoostRate = rate;
        stars->itemInfo = info;
        LuckyItem* item = stars->GenerateItem();
        item->transform()->SetPosition({x, y, 0.0f});
        return item;
    }

    testing_support::BareMatch bare;
    game::HealthBar* bar = nullptr;
    LuckyItemManager* manager = nullptr;
    LuckyStarItemController* stars = nullptr;
    engine::GameObject* starTemplate = nullptr;
};

TEST_F(LuckyItemTest, TheStarsChanceFollowsHealthAcrossBothThresholds) {
    struct Case {
        // Both thresholds belong to the lower band: 61 still gives 2 but 60 gives 5, and 31 gives
        // 5 but 30 gives 10.
        float health;
        int chance;
    } cases[] = {{100, 2}, {61, 2}, {60, 5}, {40, 5}, {31, 5}, {30, 10}, {20, 10}, {0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        bar->currentHealth = c.health;
        EXPECT_EQ(stars->GetActivationChance(), c.chance);
    }
    bare.match->healthBar = engine::Ref<game::HealthBar>();
    EXPECT_EQ(stars->GetActivationChance(), 0) << "no health bar, no star";
}

TEST_F(LuckyItemTest, AChanceOfAHundredAlwaysAndOfZeroNeverGeneratesAndTheCapHolds) {
    // Health is full here, so the first band's probability applies and the other two can keep
    // their values.
    stars->probability_hp1 = 0;
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(stars->CanGenerateItem());
    stars->probability_hp1 = 100;
    stars->itemInfo.numberItemMax = 3;
    for (int i = 0; i < 3; ++i) manager->GenerateLuckyItem(LuckyItemType::LuckyStar);
    EXPECT_EQ(stars->generatedCount, 3);
    // Ending the items shows that the cap counts what was made during the scene, not what is
    // active at the moment.
    for (const auto& item : stars->items) item->End();
    manager->GenerateLuckyItem(LuckyItemType::LuckyStar);
    EXPECT_EQ(stars->generatedCount, 3) << "a fourth request in the scene makes nothing, even with all ended";
    EXPECT_EQ(stars->items.size(), 3u);
}

TEST_F(LuckyItemTest, OneTapActivatesOnlyTheLowestStarUnderItOrTheHighestWhenNotesRise) {
    // A touch box reaches 2 units from the star's centre, so a tap at y = -2 is half a unit from
    // both stars and inside both boxes. The flag passed to HandleTouch decides between them: false
    // takes the lowest, true the highest.
    LuckyItem* low = StarAt(0.0f, -2.5f);
    LuckyItem* high = StarAt(0.0f, -1.5f);
    EXPECT_TRUE(manager->HandleTouch({0.0f, -2.0f, 0.0f}, false));
    EXPECT_TRUE(low->IsActivating());
    EXPECT_FALSE(high->IsActivating());
    // The same point is tapped again. A star that is already active no longer takes a tap, so this
    // one falls to the higher star and a third finds none.
    EXPECT_TRUE(manager->HandleTouch({0.0f, -2.0f, 0.0f}, false)) << "the next tap takes the other";
    EXPECT_TRUE(high->IsActivating());
    EXPECT_FALSE(manager->HandleTouch({0.0f, -2.0f, 0.0f}, false)) << "nothing left to take";

    // At x = 5 these two are out of reach of the earlier pair at x = 0, so the taps cannot mix.
    LuckyItem* a = StarAt(5.0f, 1.0f);
    LuckyItem* b = StarAt(5.0f, 2.0f);
    EXPECT_TRUE(manager->HandleTouch({5.0f, 1.5f, 0.0f}, true));
    EXPECT_TRUE(b->IsActivating());
    EXPECT_FALSE(a->IsActivating());
}

TEST_F(LuckyItemTest, TheTouchBoxIncludesItsEdges) {
    LuckyItem* star = StarAt(1.0f, 1.0f);
    // This point is a corner, exactly 2 units away on both axes, and still counts as a hit. The
    // next two checks go 0.01 past the edge on one axis at a time.
    EXPECT_TRUE(star->IsTouched(3.0f, -1.0f));
    EXPECT_FALSE(star->IsTouched(3.01f, 1.0f));
    EXPECT_FALSE(star->IsTouched(1.0f, 3.01f));
}

TEST_F(LuckyItemTest, TwoActiveStarsOfHalfARateMakeAThreePointHitWorthSix) {
    StarAt(0.0f, -2.9f, 0.5f)->OnActivate();
    StarAt(0.0f, -2.9f, 0.5f)->OnActivate();
    // The factor is 1 plus the rates of the active items: 1 + 0.5 + 0.5 = 2.
    EXPECT_FLOAT_EQ(manager->GetScoreBoost(), 2.0f);
    bare.match->score = 0;
    bare.match->AddScore(3);
    EXPECT_EQ(bare.match->score, 6);
    // The factor becomes 1 + 0.5 + 0.5 + 0.7 = 2.7, which needs the first two stars to keep the
    // rate they were made with although itemInfo now holds 0.7. The hit is worth 8.1, cut to 8, on
    // top of the 6 already scored.
    StarAt(0.0f, 0.0f, 0.7f)->OnActivate();
    bare.match->AddScore(3);
    EXPECT_EQ(bare.match->score, 6 + 8) << "trunc(3 x 2.7)";
}

TEST_F(LuckyItemTest, AnActivationLastsItsTimeInRealSecondsThenTheItemIsFreeAgain) {
    LuckyItem* star = StarAt(0.0f, 0.0f, 1.0f);
    star->OnActivate();
    // Stops scaled time completely, so an activation timed by it would never end.
    engine::Time::timeScale = 0.0f;
    Step(60 * 5);
    EXPECT_TRUE(star->IsActivating()) << "halfway, whatever the time scale";
    // The first 300 frames are 5 of the 10 seconds; these 360 bring the total to 11, a second past
    // the end, so the result does not hang on a single frame.
    Step(60 * 6);
    // The time scale is global, so it is put back at once and does not stay frozen for later
    // tests.
    engine::Time::timeScale = 1.0f;
    EXPECT_FALSE(star->IsActivating());
    EXPECT_FALSE(star->gameObject()->activeSelf()) << "hidden when done";
    // The hidden star is offered for reuse, so the controller need not make a new object.
    EXPECT_EQ(stars->GetItemAvaiable(), star);
}

TEST_F(LuckyItemTest, ALossBringsAStarUnlessAShieldHoldsItBack) {
    // With all three bands at 100 the draw succeeds at any health, so the star count depends on
    // the loss alone.
    stars->probability_hp1 = stars->probability_hp2 = stars->probability_hp3 = 100;
    bare.match->DecreaseHP(10.0f);
    EXPECT_FLOAT_EQ(bar->currentHealth, 90.0f);
    EXPECT_EQ(stars->generatedCount, 1);
    bare.match->DecreaseHP(0.0f);
    EXPECT_EQ(stars->generatedCount, 1) << "no star for a loss of nothing";

    // Set before StarAt so that the new star is made with the shield. The star brought by the loss
    // above was never activated and shields nothing.
    stars->itemInfo.isNotLoseHPWhenMissNote = true;
    StarAt(0.0f, 0.0f)->OnActivate();
    // Read after StarAt, so that a star made there is not taken for one brought by the loss.
    const int made = stars->generatedCount;
    bare.match->DecreaseHP(10.0f);
    EXPECT_FLOAT_EQ(bar->currentHealth, 90.0f) << "the shield holds the loss back";
    EXPECT_EQ(stars->generatedCount, made) << "and a held-back loss brings no star";
}

TEST_F(LuckyItemTest, AWrongPressCostsNothingUnderTheWrongTouchShield) {
    stars->itemInfo.isNotLoseHpWhenTouchWrong = true;
    // One unshielded wrong press takes health from 100 to 95, which proves that the press does
    // cost something before the shield is tried.
    bare.match->damageReceivedWhenMissNote = 5.0f;
    bare.match->MissPressButton(1, false);
    EXPECT_FLOAT_EQ(bar->currentHealth, 95.0f) << "no shield active yet";
    StarAt(0.0f, 0.0f)->OnActivate();
    const int misses = bare.match->missCount;
    bare.match->MissPressButton(1, false);
    EXPECT_FLOAT_EQ(bar->currentHealth, 95.0f);
    EXPECT_EQ(bare.match->missCount, misses) << "the press is ignored entirely";
}

TEST_F(LuckyItemTest, TheStarHopsOneLaneInwardsAtTheEdgesAndLeftFromTheMiddle) {
    auto* star = static_cast<game::LuckyStarItem*>(StarAt(0.0f, 5.0f));
    // Read in pairs, the lanes go 3 to 2, 2 to 1, 1 to 0 and 0 to 1, so lane 0 is the one place
    // where the star moves to a higher lane.
    const int from[] = {3, 2, 1, 0};
    const int to[] = {2, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(from[i]);
        star->lane = from[i];
        // Lane and position are set together, because the direction of travel is judged from where
        // the star stands to the target x.
        star->transform()->SetPosition({game::LuckyStarItem::LaneX(from[i]), 5.0f, 0.0f});
        star->ChangeLane();
        EXPECT_EQ(star->lane, to[i]);
        EXPECT_FLOAT_EQ(star->targetX, game::LuckyStarItem::LaneX(to[i]));
        // Compares two truth values: the star moves right exactly when the target lane is higher,
        // which relies on LaneX growing with the lane number.
        EXPECT_EQ(star->velocity.x > 0.0f, to[i] > from[i]);
    }
}

TEST_F(LuckyItemTest, TheLuckyStarBoostIsSpentByTheFirstMusicStart) {
    auto* boost = engine::GameObject::Create("Boosts")->AddComponent<game::LuckyItemController>();
    boost->itemInfo.type = LuckyItemType::LuckyStarItemBoost;
    // A chance of 100 takes luck out of the test, so the second call below makes nothing because
    // the flag is spent and not because a draw failed.
    boost->itemInfo.probabilityActive = 100;
    boost->itemInfo.itemTemplate = starTemplate;
    manager->luckyItemsController.emplace_back(boost);
    // A static flag that outlives the match. ApplyLuckyStarBoost has to clear it, or the next call
    // would give a second item.
    game::GameModifiers::luckyStar = true;
    bare.match->ApplyLuckyStarBoost();
    EXPECT_EQ(boost->generatedCount, 1);
    EXPECT_FALSE(game::GameModifiers::luckyStar);
    bare.match->ApplyLuckyStarBoost();
    EXPECT_EQ(boost->generatedCount, 1);
}

TEST_F(LuckyItemTest, RecordsReadTheirMembersAndABrokenFileIsOneError) {
    auto records = game::LuckyItemRecords::Parse(
        R"({"items": [{"type": 1, "numberItemMax": 2, "scoreBoostRate": 0.5, "isNotLoseHPWhenMissNote": true},
                      {"percentHp1": 70}]})",
        "test");
    // Fatal, as are the size checks' neighbours in effect: the lines below dereference the result
    // and index two records.
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0].info.type, LuckyItemType::LuckyStarItemBoost);
    EXPECT_EQ((*records)[0].info.numberItemMax, 2);
    EXPECT_FLOAT_EQ((*records)[0].info.scoreBoostRate, 0.5f);
    EXPECT_TRUE((*records)[0].info.isNotLoseHPWhenMissNote);
    EXPECT_EQ((*records)[1].percentHp1, 70);
    EXPECT_EQ((*records)[1].probability_hp3, 10) << "a missing member keeps its default";
    // The array is never closed, so parsing fails. The result is empty, and the logged error
    // carries the name given as the second argument.
    EXPECT_FALSE(game::LuckyItemRecords::Parse("[1, 2", "broken"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Lucky items broken cannot be read"));
    EXPECT_EQ(game::LuckyItemRecords::Load().size(), 2u) << "the shipped records";
}

// The boost item of the content: parked at the right edge on the health bar's screen row (the
// upper part of the screen, where the bar is), blinking with its hand out; its tap sprite
// activates it, which lights it and ends the blinking.
TEST_F(LuckyItemTest, TheBoostItemParksOnTheHealthBarsRowAndItsTapSpriteActivatesIt) {
    // A camera is made only if the scene has none, since the screen position of the item is worked
    // out through Camera::main().
    if (!engine::Camera::main()) {
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform()->SetPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>()->orthographicSize = 8.0f;
    }
    engine::GameObject* hud = platform::ui::OverlayCanvas("HUD", 10);
    engine::RectTransform* row = platform::ui::Rect("HealthBar", hud->transform(), {0.5f, 1}, {0, -150}, {620, 48});
    auto* hudBar = row->gameObject()->AddComponent<game::HealthBar>();
    hudBar->MAX_HEALTH = 100.0f;
    bare.match->healthBar = hudBar;
    Step();

    auto* boosts = engine::GameObject::Create("Boosts")->AddComponent<game::LuckyItemController>();
    boosts->itemInfo.type = LuckyItemType::LuckyStarItemBoost;
    // This controller builds from a prefab, not from the fixture's star template. The unchecked
    // cast below depends on that prefab carrying a LuckyStarBoostItem.
    boosts->itemInfo.itemPrefab = content::LuckyItemPrefabs::kLuckyStarBoost;
    boosts->itemInfo.timeActivating = 5.0f;
    manager->luckyItemsController.emplace_back(boosts);
    auto* item = static_cast<game::LuckyStarBoostItem*>(boosts->GenerateItem());
    ASSERT_NE(item, nullptr);
    Step();

    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 screen = camera->WorldToScreenPoint(item->transform()->position());
    // The HUD is an overlay canvas, so the row's position is already in screen units and can be
    // compared with the projected item directly.
    const float barRow = row->position().y;
    EXPECT_NEAR(screen.y, barRow, 1.0f) << "on the bar's row, not at the bottom edge";
    EXPECT_GT(screen.y, static_cast<float>(engine::Screen::height()) * 0.5f);
    EXPECT_LT(screen.x, static_cast<float>(engine::Screen::width()));
    EXPECT_TRUE(item->iconOff->activeSelf());
    EXPECT_FALSE(item->iconOn->activeSelf());
    EXPECT_TRUE(item->iconHand->activeSelf());
    EXPECT_TRUE(engine::tween::IsTweening(item));

    // Fires the sprite's event directly instead of sending a touch, so this checks the link from
    // the sprite to the item's activation.
    item->tapSprite->onTap.Invoke();
    EXPECT_TRUE(item->IsActivating());
    EXPECT_TRUE(item->iconOn->activeSelf());
    EXPECT_FALSE(item->iconOff->activeSelf());
    EXPECT_FALSE(item->tapSprite->enabled());
    // The rate is read back from the controller, so the check holds for whatever rate is
    // configured there.
    EXPECT_FLOAT_EQ(manager->GetScoreBoost(), 1.0f + boosts->itemInfo.scoreBoostRate);

    // A stage's own bar of sprites at world height 4: its row is where the camera shows it.
    auto* stageBar = engine::GameObject::Create("StageHealthBar")->AddComponent<game::HealthBar>();
    stageBar->transform()->SetPosition({0.0f, 4.0f, 0.0f});
    bare.match->healthBar = stageBar;
    // This bar stands in the world and not on a canvas, so its height of 4 must come back as 4
    // after any conversion through the camera. ParkingPoint is static and follows the bar the
    // match holds now, so no new item is needed.
    EXPECT_NEAR(game::LuckyItem::ParkingPoint().y, 4.0f, 0.01f);
}

}  // namespace
