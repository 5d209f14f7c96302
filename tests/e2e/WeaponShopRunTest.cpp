// The weapon shop of the shooting song list, used by a finger: WEAPONS opens it on the weapon in
// use, the first cell's until one is chosen and locked at first; a completed advert unlocks it,
// stores the unlock at once and shows it in use; the close button hides the shop.

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/ShootingSongListScene.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "modes/shooting/WeaponSelect.h"
#include "modes/shooting/WeaponSelectCell.h"
#include "platform/Analytics.h"
#include "tests/e2e/MenuRunTest.h"
#include "tests/support/MenuFixtures.h"

namespace {

using game::WeaponSelect;
using game::WeaponSelectCell;

// The id appears in the cell's object name, the stored unlock key, the in-use setting and the
// analytics event, so the test ties all four to one weapon. Being locked at first is what makes it
// fit for the advert path.
constexpr const char* kFirst = "harbour-pistol";  // the first cell, not a default weapon

class WeaponShopRunTest : public testing_support::MenuRunTest {
protected:
    // Finds the shop even while it is closed, which the first checks of the test rely on.
    static engine::GameObject* Shop() { return Named(content::kWeaponShop); }
    static engine::GameObject* Part(const char* path) {
        engine::GameObject* shop = Shop();
        engine::Transform* t = shop ? shop->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
    // (180, 240) give (140, 220). The result is used directly as a screen point for picking.
    static engine::Vector2 ScreenMiddle(const engine::GameObject* go) {
        engine::Vector3 c[4];
        go->transformAs<engine::RectTransform>()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // A part counts as shown only if it and all its parents are active. A path that leads nowhere
    // counts as not shown.
    static bool Shown(const char* path) {
        engine::GameObject* go = Part(path);
        return go && go->activeInHierarchy();
    }
};

TEST_F(WeaponShopRunTest, AnAdvertUnlocksTheWeaponInUseAndTheShopShowsIt) {
    OpenScene(game::SceneController::SCENE_LEVEL_SELECT_SHOTTING_GAME, testing_support::kQuickAdverts);
    Step(30);
    ASSERT_NE(Shop(), nullptr);
    EXPECT_FALSE(Shop()->activeSelf()) << "closed until asked for";
    Tap(Named(content::kWeaponsButton));
    Step(2);
    ASSERT_TRUE(Shop()->activeInHierarchy()) << "WEAPONS opens the shop";
    auto* shop = Shop()->GetComponent<WeaponSelect>();
    WeaponSelectCell* cell = shop->currentCell.get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetId(), kFirst) << "with none chosen the first cell is in use";
    // Locked and in use at the same time is the state of a player who has not chosen yet: the shop
    // falls back to the first cell without unlocking it.
    EXPECT_TRUE(cell->isLock && cell->isInUse && cell->isSelect);
    EXPECT_TRUE(Shown("Card/Weapons/Cells/Cell-harbour-pistol/Lock"));
    EXPECT_FALSE(Shown("Card/Weapons/Cells/Cell-tide-rifle/Lock")) << "the default weapon is unlocked";
    EXPECT_TRUE(Shown("Card/UnlockAds"));
    EXPECT_FALSE(Shown("Card/Use"));
    EXPECT_FALSE(Shown("Card/UnlockCoin"));

    // Cleared just before the tap, so the single unlock event counted below can only come from
    // this advert.
    platform::Analytics::ClearRecordedEvents();
    Tap(Part("Card/UnlockAds"));
    ASSERT_TRUE(StepUntilWall([cell] { return !cell->isLock; }, 10.0)) << "the advert pays out";
    // The key is the prefix followed by the weapon id. The default of 0 means a missing entry
    // reads as locked, so 1 proves that the unlock was stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(WeaponSelect::kUnlockKey) + kFirst, 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(WeaponSelect::kInUseKey), kFirst);
    EXPECT_TRUE(cell->isInUse);
    EXPECT_FALSE(Shown("Card/Weapons/Cells/Cell-harbour-pistol/Lock"));
    EXPECT_TRUE(Shown("Card/Weapons/Cells/Cell-harbour-pistol/InUse"));
    EXPECT_FALSE(Shown("Card/Weapons/Cells/Cell-tide-rifle/InUse"));
    EXPECT_FALSE(Shown("Card/UnlockAds")) << "nothing left to buy or use on the weapon in use";
    EXPECT_FALSE(Shown("Card/Use"));
    EXPECT_EQ(testing_support::DesignEvents(std::string("Game:WeaponUnlock:") + kFirst), 1);
    EXPECT_EQ(shop->GetWeapon()->name, kFirst);

    engine::GameObject* close = Part("Card/Close");
    // The advert's screens can still cover the shop after the reward is paid. Pick answers with
    // the object a touch at that point would reach, so waiting until it is the close button keeps
    // the tap from landing on something else.
    ASSERT_TRUE(StepUntilWall([close] { return engine::EventSystem::Pick(ScreenMiddle(close)) == close; }, 5.0))
        << "the advert's screens have gone";
    Tap(close);
    Step(2);
    EXPECT_FALSE(Shop()->activeSelf()) << "the close button hides the shop";
}

}  // namespace
