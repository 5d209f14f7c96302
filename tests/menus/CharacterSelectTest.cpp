// A shop page: which cell is in use (one default, stored ids only when the page knows them), the
// marks and buttons per kind of cell, the change event, and an unlock by advert that is on disk at
// once and puts the item in use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SelectedCharacterResource.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "menus/shop/CharacterSelect.h"
#include "menus/shop/CharacterSelectCell.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

struct CellSpec {
    const char* id;
    int coin;
    const char* eventId;
};

// Default "a"; "b" free for an advert; "c" priced in coins; "e" earned in an event.
const std::vector<CellSpec> kCells = {{"a", 0, ""}, {"b", 0, ""}, {"c", 300, ""}, {"e", 0, "event-x"}};

class CharacterSelectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const CellSpec& c : kCells)
            Resources::RegisterPrefab(std::string("testchars/") + c.id, [](GameObject&) {});
    }

    // Builds the page (inactive, so the test can store preferences before it initialises).
    CharacterSelect* MakePage() {
        auto* go = GameObject::Create(CharacterSelect::kPlayerPageName);
        go->SetActive(false);
        page = go->AddComponent<CharacterSelect>();
        page->selectId = "T-";
        page->modelFolder = "testchars";
        page->isLoadAsync = false;
        page->listSpriteDefault = {"a"};
        page->tCharacterShow = GameObject::Create("Show")->transform();
        auto* row = GameObject::Create("Row", go->transform());
        page->tParentIcon = row->transform();
        for (const CellSpec& spec : kCells) {
            auto* cellGo = GameObject::Create(spec.id, row->transform());
            auto* cell = cellGo->AddComponent<CharacterSelectCell>();
            cell->characterModel = spec.id;
            cell->coin = spec.coin;
            cell->eventId = spec.eventId;
            cell->gLock = GameObject::Create("Lock", cellGo->transform());
            cell->gSelect = GameObject::Create("Select", cellGo->transform());
            cell->gInUse = GameObject::Create("InUse", cellGo->transform());
            auto resource = std::make_shared<CharacterResource>();
            resource->id = spec.id;
            cell->SetResource(resource);
            cells.push_back(cell);
        }
        page->gButtonUse = GameObject::Create("Use", go->transform());
        auto* unlock = GameObject::Create("UnlockAds", go->transform());
        caption = GameObject::Create("Caption", unlock->transform())->AddComponent<Text>();
        advertMark = GameObject::Create("InUse", unlock->transform());
        page->gButtonUnlockAds = unlock;
        page->gButtonUnlockCoin = GameObject::Create("UnlockCoin", go->transform());
        page->onCharacterChange.AddListener([this] { ++changes; });
        return page;
    }
    void Open() {
        page->gameObject()->SetActive(true);
        Step(3);
    }
    CharacterSelectCell* Cell(const std::string& id) {
        for (auto* c : cells)
            if (c->characterModel == id) return c;
        return nullptr;
    }
    void Tap(const std::string& id) {
        Cell(id)->OnClick();
        Step(2);
    }
    std::string InUseMarks() {
        std::string out;
        for (auto* c : cells)
            if (c->gInUse->activeSelf()) out += c->characterModel;
        return out;
    }

    CharacterSelect* page = nullptr;
    std::vector<CharacterSelectCell*> cells;
    Text* caption = nullptr;
    GameObject* advertMark = nullptr;
    int changes = 0;
};

TEST_F(CharacterSelectTest, AFreshProfileUsesSelectsAndPreviewsTheFirstDefaultWithoutAChangeEvent) {
    MakePage();
    Open();
    EXPECT_EQ(page->InUseId(), "a");
    EXPECT_EQ(InUseMarks(), "a");
    ASSERT_TRUE(page->selectedCell);
    EXPECT_EQ(page->selectedCell->characterModel, "a");
    EXPECT_TRUE(Cell("a")->gSelect->activeSelf());
    EXPECT_FALSE(Cell("a")->isLock);
    for (const char* id : {"b", "c", "e"}) EXPECT_TRUE(Cell(id)->isLock) << id;
    EXPECT_EQ(page->tCharacterShow->childCount(), 1) << "the default's model stands in the preview";
    EXPECT_EQ(changes, 0) << "putting the default in use changes nothing";
    EXPECT_FALSE(page->gButtonUse->activeSelf());
}

TEST_F(CharacterSelectTest, AStoredInUseIdCountsOnlyWhenTheShopKnowsIt) {
    const struct {
        const char* stored;
        const char* inUse;
    } rows[] = {{"c", "c"}, {"retired-skin", "a"}, {"", "a"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        Restart();
        cells.clear();
        PlayerPrefs::SetString("T-InUseCharacter", row.stored);
        MakePage();
        Open();
        EXPECT_EQ(page->InUseId(), row.inUse);
        EXPECT_EQ(InUseMarks(), row.inUse) << "exactly one cell is marked in use";
        EXPECT_EQ(page->selectedCell->characterModel, row.inUse);
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(CharacterSelectTest, TheButtonsFollowTheKindOfTheTappedCell) {
    MakePage();
    PlayerPrefs::SetInt("T-UnlockCharacterc", 0);
    Open();
    const struct {
        const char* id;
        bool ads, coin, use;
        const char* caption;
        bool advertMark;
    } rows[] = {{"b", true, false, false, "FREE", true},
                {"e", true, false, false, "EVENT", false},
                {"c", false, true, false, nullptr, false},
                {"a", false, false, false, nullptr, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        Tap(row.id);
        EXPECT_EQ(page->selectedCell->characterModel, row.id);
        EXPECT_TRUE(Cell(row.id)->gSelect->activeSelf());
        EXPECT_EQ(page->gButtonUnlockAds->activeSelf(), row.ads);
        EXPECT_EQ(page->gButtonUnlockCoin->activeSelf(), row.coin);
        EXPECT_EQ(page->gButtonUse->activeSelf(), row.use);
        if (row.caption) {
            EXPECT_EQ(caption->text, row.caption);
            EXPECT_EQ(advertMark->activeSelf(), row.advertMark);
        }
    }
    EXPECT_EQ(InUseMarks(), "a") << "tapping only previews";
}

TEST_F(CharacterSelectTest, UsingAnItemStoresItRaisesOneChangeAndDressesTheGame) {
    PlayerPrefs::SetInt("T-UnlockCharacterc", 1);
    MakePage();
    Open();
    Tap("c");
    EXPECT_TRUE(page->gButtonUse->activeSelf()) << "unlocked and not in use";
    page->OnPreviewUse();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefs::GetString("T-InUseCharacter"), "c");
    EXPECT_EQ(InUseMarks(), "c");
    EXPECT_FALSE(page->gButtonUse->activeSelf());
    ASSERT_TRUE(SelectedCharacterResource::Boyfriend);
    EXPECT_EQ(SelectedCharacterResource::Boyfriend->resource->id, "c");
    page->OnPreviewUse();
    EXPECT_EQ(changes, 1) << "the item already in use changes nothing";
    page->Reset();
    EXPECT_EQ(InUseMarks(), "a") << "a reset falls back to the default";
}

TEST_F(CharacterSelectTest, AnUnlockByAdvertIsOnDiskAtOnceAndPutsTheItemInUse) {
    MakePage();
    Open();
    Tap("b");
    PlayerPrefs::Save();
    page->OnCellUnlock();
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites()) << "the unlock waited for the timer";
    EXPECT_EQ(PlayerPrefs::GetInt("T-UnlockCharacterb"), 1);
    EXPECT_FALSE(Cell("b")->isLock);
    EXPECT_EQ(InUseMarks(), "b");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(page->gButtonUnlockAds->activeSelf());
}

}  // namespace
