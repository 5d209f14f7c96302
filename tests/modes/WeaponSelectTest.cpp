// The weapon shop: the default weapons unlocked on first open, the first cell in use when no
// choice is stored (locked or not), the buttons the previewed cell offers, and an unlock by
// advert that is kept at once and puts the weapon in use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "modes/shooting/WeaponSelect.h"
#include "modes/shooting/WeaponSelectCell.h"
#include "platform/Analytics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InstantAds.h"
#include "tests/support/MenuFixtures.h"

namespace {

using engine::PlayerPrefs;
using game::WeaponSelect;
using game::WeaponSelectCell;

// Fixture with a closed shop panel and three cells, chosen so that each button rule has a weapon
// to show it: laser-gun is free and locked, big-blaster is free and a default, gold-rifle costs 50
// coins.
class WeaponSelectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* panel = engine::GameObject::Create("WeaponSelect");
        shop = panel->AddComponent<WeaponSelect>();
        engine::GameObject* icons = engine::GameObject::Create("Icons", panel->transform());
        shop->tParentIcon = icons->transform();
        shop->gButtonUse = engine::GameObject::Create("Use", panel->transform());
        shop->gButtonUnlockAds = engine::GameObject::Create("UnlockAds", panel->transform());
        shop->gButtonUnlockCoin = engine::GameObject::Create("UnlockCoin", panel->transform());
        for (const auto& [id, coin] : std::vector<std::pair<std::string, int>>{{"laser-gun", 0}, {"big-blaster", 0},
                                                                                 {"gold-rifle", 50}}) {
            engine::GameObject* go = engine::GameObject::Create("Cell", icons->transform());
            auto* cell = go->AddComponent<WeaponSelectCell>();
            // The id reaches the cell only as the name of this model object; the stored unlock key
            // and the display name checked below are both built from it.
            cell->Init(shop, engine::GameObject::Create(id, go->transform()));
            cell->coin = coin;
            cell->gLock = engine::GameObject::Create("Lock", go->transform());
            cell->gInUse = engine::GameObject::Create("InUse", go->transform());
            cells.push_back(cell);
        }
        // Leaves the first cell, laser-gun, out of the defaults, so being in use and being
        // unlocked can be told apart.
        shop->listDefault = {"big-blaster"};
        // The panel starts inactive, so each test has to go through Open itself.
        panel->SetActive(false);
    }
    WeaponSelect* shop = nullptr;
    std::vector<WeaponSelectCell*> cells;
};

TEST_F(WeaponSelectTest, FirstOpenUnlocksTheDefaultsAndTheFirstCellIsInUseLockedOrNot) {
    shop->Open();
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockWeaponbig-blaster"), 1);
    EXPECT_TRUE(cells[0]->isLock);
    EXPECT_TRUE(cells[0]->isInUse) << "no stored choice: the first cell";
    EXPECT_FALSE(cells[1]->isLock);
    EXPECT_EQ(shop->currentCell.get(), cells[0]);
    // The fallback choice is written back, not just shown.
    EXPECT_EQ(PlayerPrefs::GetString("InUseWeapon"), "laser-gun");
    // laser-gun is locked and its coin price is 0, so the advert is the one way offered to get it.
    EXPECT_TRUE(shop->gButtonUnlockAds->activeSelf());
    EXPECT_FALSE(shop->gButtonUnlockCoin->activeSelf());
    EXPECT_FALSE(shop->gButtonUse->activeSelf());
    EXPECT_EQ(cells[1]->GetDisplayName(), "big blaster");

    // A priced, locked cell offers coins only; an unlocked one not in use offers use.
    shop->OnWeaponUse(cells[2]);
    // gold-rifle is locked with a price of 50, so the coin button replaces the advert button.
    EXPECT_TRUE(shop->gButtonUnlockCoin->activeSelf());
    EXPECT_FALSE(shop->gButtonUnlockAds->activeSelf());
    // Previews big-blaster by hand while laser-gun is the stored choice; UpdateState then has to
    // work out the cell flags again before the use below.
    shop->currentCell = cells[1];
    PlayerPrefs::SetString("InUseWeapon", "laser-gun");
    shop->UpdateState();
    // With null, the weapon put in use is the one in currentCell, here cells[1].
    shop->OnWeaponUse(nullptr);
    EXPECT_FALSE(shop->gButtonUse->activeSelf()) << "using it puts it in use";
    EXPECT_TRUE(cells[1]->isInUse);
    EXPECT_EQ(shop->GetWeapon(), cells[1]->weaponModel.get());
}

TEST_F(WeaponSelectTest, AnAdvertUnlocksThePreviewedWeaponAtOnceAndPutsItInUse) {
    testing_support::InstantAds ads;
    ASSERT_TRUE(ads.Start());
    shop->Open();
    // Drops what was recorded up to and including Open, so the count of 1 below covers the unlock
    // alone.
    platform::Analytics::ClearRecordedEvents();
    shop->OnPreviewUnlockWithAds();
    // The advert's reward may arrive some frames later. The deadline is in engine time, so an
    // advert that never pays fails the lock check after 5 seconds and does not hang the test.
    const double until = engine::Time::timeAsDouble + 5.0;
    while (cells[0]->isLock && engine::Time::timeAsDouble < until) Step();
    EXPECT_FALSE(cells[0]->isLock);
    EXPECT_TRUE(cells[0]->isInUse);
    EXPECT_EQ(testing_support::DesignEvents("Game:WeaponUnlock:laser-gun"), 1);
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites()) << "saved the moment the advert paid";
}

}  // namespace
