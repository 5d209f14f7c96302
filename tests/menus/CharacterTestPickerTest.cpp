// The character-test picker over a small character list and song catalogue: the remote default
// unlocks (each with its first song, applied and counted once however often the scene is
// visited; an unknown id warned and skipped), a tile unlocked by an advert turning over in place,
// the details panel's song cells (their own key, the price of online and offline songs) and the
// panel keeping its cells while the same character is opened again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/CharacterData.h"
#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/TabHeader.h"
#include "menus/chartest/CharacterDetailUI.h"
#include "menus/chartest/CharacterItemUI.h"
#include "menus/chartest/ListCharacterController.h"
#include "modes/chartest/CharacterTestSongUI.h"
#include "presentation/widgets/HighScore.h"
#include "services/AdsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuFixtures.h"
#include "tests/support/SongFixtures.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::CharacterDetailUI;
using game::CharacterItemUI;
using game::CharacterTestSongUI;
using game::GameStatic;
using game::ListCharacterController;
using game::PlayerStatsStore;
using platform::AdOutcome;

// "solo" is offline and locked in the catalogue; "free-online" is online at no price;
// "paid-online" costs two adverts.
constexpr const char* kCatalogue = R"({"listSong": [
    {"id": "solo", "songName": "Solo", "singer": "S", "week": 0, "weekId": "w0"},
    {"id": "free-online", "songName": "Free", "singer": "S", "week": 0, "weekId": "w0", "IsOnline": true, "costAds": 0},
    {"id": "paid-online", "songName": "Paid", "singer": "S", "week": 0, "weekId": "w0", "IsOnline": true, "costAds": 2}]})";
constexpr const char* kCharacters = R"({"characterData": [
    {"characterID": "ann", "songIds": ["solo", "free-online"]},
    {"characterID": "bo", "songIds": ["free-online", "solo"]},
    {"characterID": "cy", "songIds": ["solo", "free-online", "paid-online"]}]})";

class CharacterTestPickerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::GameConfig::adsToUnlockSong = 3;
        game::GameConfig::maxLastUnlockedSongs = 10;
        level = testing_support::MakeLevelController(testing_support::MakeCatalogue({}));
        level->songDataCharacterTest = game::SongData::Parse(kCatalogue, "test");
        level->SetGameMode(game::GameMode::CharacterTest);
        config = game::CharacterConfig::Parse(kCharacters, "test");
        Step();
    }

    // One visit of the scene: the list with its tile template, the details panel with its cell
    // template; the list applies the default unlocks when it starts, then the tiles are made.
    void Visit() {
        if (scene) engine::DestroyImmediate(scene.get());
        scene = GameObject::Create("Scene");
        scene->AddComponent<GameStatic>();
        GameObject* templates = GameObject::Create("Templates", scene->transform());
        templates->SetActive(false);
        list = GameObject::Create("List", scene->transform())->AddComponent<ListCharacterController>();
        list->characterConfig = config;
        list->container = GameObject::Create("Tiles", scene->transform())->transform();
        list->itemTemplate = MakeTile(templates->transform());
        detail = GameObject::Create("Detail", scene->transform())->AddComponent<CharacterDetailUI>();
        detail->container = GameObject::Create("Panel", detail->transform());
        detail->icon = GameObject::Create("Icon", detail->container->transform())->AddComponent<engine::Image>();
        detail->listSongContainer = GameObject::Create("Songs", detail->container->transform())->transform();
        detail->songCellTemplate = MakeCell(templates->transform());
        detail->container->SetActive(false);
        Step();
        list->LoadListCharacter();
    }

    static CharacterItemUI* MakeTile(engine::Transform* parent) {
        GameObject* go = GameObject::Create("Tile", parent);
        auto* tile = go->AddComponent<CharacterItemUI>();
        tile->icon = GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
        tile->iconLock = GameObject::Create("Lock", go->transform());
        tile->btnDetail = GameObject::Create("Detail", go->transform());
        return tile;
    }

    static CharacterTestSongUI* MakeCell(engine::Transform* parent) {
        GameObject* go = GameObject::Create("Cell", parent);
        auto* cell = go->AddComponent<CharacterTestSongUI>();
        cell->iconLock = GameObject::Create("Lock", go->transform());
        cell->unlockButton = GameObject::Create("WatchAds", go->transform());
        GameObject* group = GameObject::Create("UnlockGroup", go->transform());
        cell->unlockGroup = group;
        GameObject* best = GameObject::Create("Highscore", group->transform());
        best->AddComponent<game::HighScore>();
        best->AddComponent<engine::Text>();
        cell->numAdsRemainText = GameObject::Create("Ads", go->transform())->AddComponent<engine::Text>();
        cell->favoriteStar = GameObject::Create("Favourite", go->transform())->AddComponent<game::TabHeader>();
        return cell;
    }

    CharacterItemUI* Tile(const std::string& id) const {
        engine::Transform* tiles = list->container.get();
        for (int i = 0; i < tiles->childCount(); ++i)
            if (auto* tile = tiles->GetChild(i)->gameObject()->GetComponent<CharacterItemUI>())
                if (tile->data.characterID == id) return tile;
        return nullptr;
    }
    std::vector<CharacterTestSongUI*> Cells() const {
        std::vector<CharacterTestSongUI*> cells;
        engine::Transform* songs = detail->listSongContainer.get();
        for (int i = 0; i < songs->childCount(); ++i)
            if (auto* cell = songs->GetChild(i)->gameObject()->GetComponent<CharacterTestSongUI>();
                cell && cell->gameObject()->activeSelf())
                cells.push_back(cell);
        return cells;
    }
    static bool Unlocked(const CharacterItemUI& tile) {
        return tile.btnDetail->activeSelf() && !tile.iconLock->activeSelf();
    }

    void StartAdverts(AdOutcome outcome) {
        testing_support::UseQuickAdverts(outcome);
        GameObject::Create("AdsManager")->AddComponent<game::AdsManager>();
        testing_support::PlaceToastCanvas();
        StepSeconds(0.5);
    }

    game::LevelController* level = nullptr;
    std::shared_ptr<game::CharacterConfig> config;
    Ref<GameObject> scene;
    Ref<ListCharacterController> list;
    Ref<CharacterDetailUI> detail;
};

TEST_F(CharacterTestPickerTest, AFreshProfileSeesTheDefaultCharactersOpenEachWithItsFirstSong) {
    game::GameConfig::defaultUnlockedCharacters = "ann,bo";
    Visit();
    ASSERT_EQ(list->container->childCount(), 3);
    struct Row {
        const char* id;
        bool open;
        const char* firstSongKey;
    };
    for (const Row& row : {Row{"ann", true, "ctest-ann-solo"}, Row{"bo", true, "ctest-bo-free-online"},
                           Row{"cy", false, "ctest-cy-solo"}}) {
        SCOPED_TRACE(row.id);
        CharacterItemUI* tile = Tile(row.id);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(Unlocked(*tile), row.open);
        EXPECT_EQ(tile->iconLock->activeSelf(), !row.open);
        EXPECT_EQ(PlayerStatsStore::IsCharacterUnlocked(row.id), row.open);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("unlock_song_") + row.firstSongKey, 0), row.open ? 1 : 0);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlock_song_ctest-ann-free-online", 0), 0) << "only the first song";
    EXPECT_EQ(Tile("cy")->id, 2) << "a tile knows its index in the list";
}

TEST_F(CharacterTestPickerTest, DefaultUnlocksAreCountedOnceOverVisitsAndAnUnknownIdIsSkipped) {
    game::GameConfig::defaultUnlockedCharacters = "ann,ghost,,bo";
    Visit();
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 2);
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(),
              (std::vector<std::string>{"ctest-ann-solo", "ctest-bo-free-online"}));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "\"ghost\" is not in the character list; skipped"));
    EXPECT_FALSE(PlayerStatsStore::IsCharacterUnlocked("ghost"));
    EXPECT_FALSE(logs->Contains(engine::LogLevel::Warning, "\"\"")) << "an empty piece names nobody";

    // Back again, in the same run and after a restart of the game.
    Visit();
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 2);
    Restart();
    level = testing_support::MakeLevelController(testing_support::MakeCatalogue({}));
    level->songDataCharacterTest = game::SongData::Parse(kCatalogue, "test");
    level->SetGameMode(game::GameMode::CharacterTest);
    game::GameConfig::defaultUnlockedCharacters = "ann,ghost,,bo";
    game::GameConfig::maxLastUnlockedSongs = 10;
    Step();
    Visit();
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 2);
    EXPECT_EQ(GameStatic::getListLastSongsUnlock().size(), 2u);
    EXPECT_TRUE(Unlocked(*Tile("bo")));
}

TEST_F(CharacterTestPickerTest, AnAdvertUnlocksTheTileInPlaceAndAFailedOneToastsAndKeepsTheLock) {
    game::GameConfig::defaultUnlockedCharacters = "";
    struct Row {
        AdOutcome outcome;
        bool unlocks;
    };
    for (const Row& row : {Row{AdOutcome::Skipped, false}, Row{AdOutcome::FailedToShow, false},
                           Row{AdOutcome::NoFill, false}, Row{AdOutcome::Completed, true}}) {
        SCOPED_TRACE(static_cast<int>(row.outcome));
        Restart();
        game::GameConfig::defaultUnlockedCharacters = "";
        level = testing_support::MakeLevelController(testing_support::MakeCatalogue({}));
        level->songDataCharacterTest = game::SongData::Parse(kCatalogue, "test");
        StartAdverts(row.outcome);
        Visit();
        Ref<CharacterItemUI> tile(Tile("cy"));
        ASSERT_TRUE(tile);
        ASSERT_FALSE(Unlocked(*tile));
        tile->UnlockCharacter();
        StepSeconds(2.0);
        ASSERT_TRUE(tile) << "the tile is never rebuilt";
        EXPECT_EQ(list->container->childCount(), 3);
        EXPECT_EQ(Unlocked(*tile), row.unlocks);
        EXPECT_EQ(PlayerStatsStore::IsCharacterUnlocked("cy"), row.unlocks);
        EXPECT_EQ(GameStatic::isSongUnlock("ctest-cy-solo"), row.unlocks);
        EXPECT_EQ(testing_support::LastToast(), row.unlocks ? "" : CharacterItemUI::kAdvertFailedToast);
    }
}

TEST_F(CharacterTestPickerTest, TheCellsReadTheCharactersKeyAndPriceOnlineAndOfflineSongs) {
    game::GameConfig::defaultUnlockedCharacters = "";
    GameStatic::setNumberAdsOfSong("ctest-cy-solo", 1);
    GameStatic::setNumberAdsOfSong("solo", 2);  // the free-play count is another key
    GameStatic::setSongStatus("paid-online", 1);  // open in free play: no help here
    Visit();
    Tile("cy")->ShowCharacterDetail();
    EXPECT_EQ(level->currentCharacterIndex, 2);
    EXPECT_TRUE(detail->container->activeSelf());
    const std::vector<CharacterTestSongUI*> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    struct Row {
        const char* song;
        bool open;
        int price;
        const char* remaining;
    };
    const Row rows[] = {{"solo", false, 3, "x2"}, {"free-online", true, 0, ""}, {"paid-online", false, 2, "x2"}};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(rows[i].song);
        const CharacterTestSongUI& cell = *cells[i];
        EXPECT_EQ(cell.songID, rows[i].song);
        EXPECT_EQ(cell.currentCharacter().characterID, "cy");
        EXPECT_EQ(cell.iconLock->activeSelf(), !rows[i].open);
        EXPECT_EQ(cell.unlockGroup->activeSelf(), rows[i].open);
        EXPECT_EQ(cell.totalNumAdsToUnlock, rows[i].price);
        if (!rows[i].open) {
            EXPECT_EQ(cell.numAdsRemainText->text, rows[i].remaining);
        }
    }
}

TEST_F(CharacterTestPickerTest, OpeningTheSameCharacterAgainKeepsItsCellsAndAnotherOneMakesNewOnes) {
    game::GameConfig::defaultUnlockedCharacters = "ann,bo";
    Visit();
    Tile("ann")->ShowCharacterDetail();
    std::vector<Ref<CharacterTestSongUI>> first;
    for (CharacterTestSongUI* cell : Cells()) first.emplace_back(cell);
    ASSERT_EQ(first.size(), 2u);
    detail->Hide();
    EXPECT_FALSE(detail->container->activeSelf());
    Step();

    Tile("ann")->ShowCharacterDetail();
    Step();
    EXPECT_TRUE(detail->container->activeSelf());
    ASSERT_TRUE(first[0] && first[1]) << "the same cells";
    EXPECT_EQ(detail->listSongContainer->childCount(), 2);

    Tile("bo")->ShowCharacterDetail();
    Step();
    EXPECT_FALSE(first[0] || first[1]) << "another character's songs replace them";
    const std::vector<CharacterTestSongUI*> cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->songID, "free-online");
    EXPECT_EQ(cells[0]->currentCharacter().characterID, "bo");
    EXPECT_EQ(detail->charId, 1);
}

TEST_F(CharacterTestPickerTest, ASongTheCatalogueLacksGetsNoCellAndAWarning) {
    game::GameConfig::defaultUnlockedCharacters = "";
    config->characterData[0].songIds = {"gone", "solo"};
    Visit();
    Tile("ann")->ShowCharacterDetail();
    const std::vector<CharacterTestSongUI*> cells = Cells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->songID, "solo");
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "names the song gone"));
}

}  // namespace
