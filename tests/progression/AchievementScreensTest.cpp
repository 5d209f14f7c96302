/*
 * Drives the achievement list, the notification panel and the handler that links the activity bus
 * to that panel, all built as real objects on an overlay canvas. Collections are parsed from short
 * JSON texts, and a Step lets the objects catch up before the tests look at them. What is
 * collected or counted lives in the achievement store and PlayerPrefs, not in the rows, so a list
 * must be opened again to show a change. The tap test reads the result from the saved search, the
 * current sub-screen and the current week.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/AchievementPrefabs.h"
#include "core/SceneController.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "platform/OverlayUi.h"
#include "progression/GameActivityCenter.h"
#include "progression/achievements/AchievementCenterController.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "tests/support/AchievementFixtures.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace game;
using testing_support::Record;
using testing_support::Won;

class AchievementScreensTest : public testing_support::EngineTest {
protected:
    // The canvas is made once per test and is the parent of the lists and panels. level points to
    // the catalogue that a tap on a row searches for songs and weeks.
    void SetUp() override {
        EngineTest::SetUp();
        level = testing_support::MakeAchievementCatalogue();
        canvas = platform::ui::OverlayCanvas("Canvas", 0)->transform();
    }
    std::shared_ptr<AchievementCollection> Collection(const std::string& achievements) {
        return AchievementCollection::Parse(R"({"achievements":[)" + achievements + "]}", "test");
    }
    // The list over the collection, opened.
    std::vector<AchievementItemController*> OpenList(std::shared_ptr<AchievementCollection> collection) {
        // The list is built only while center is null; after that the collection passed in is
        // ignored and the existing list is opened again. A test that wants another collection must
        // set center to null first.
        if (!center) center = content::BuildAchievementList(canvas, std::move(collection));
        center->ShowAchievementList();
        Step();
        // Inactive children are left out here, which keeps the row template out of the result.
        return center->gameObject()->GetComponentsInChildren<AchievementItemController>();
    }
    static std::vector<std::string> Ids(const std::vector<AchievementItemController*>& items) {
        std::vector<std::string> ids;
        for (auto* item : items) ids.push_back(item->achievement->Id());
        return ids;
    }
    LevelController* level = nullptr;
    engine::Transform* canvas = nullptr;
    AchievementCenterController* center = nullptr;
};

TEST_F(AchievementScreensTest, ListShowsCollectedFirstAndHiddenOnesOnlyOnceCollected) {
    auto collection = Collection(R"(
        {"kind":"GeneralAchievement","id":"one"},
        {"kind":"HiddenAchievement","id":"secret"},
        {"kind":"GeneralAchievement","id":"two"},
        {"kind":"GeneralAchievement","id":"off","show":false},
        {"kind":"LostGameAchievement","id":"three"})");
    EXPECT_EQ(Ids(OpenList(collection)), (std::vector<std::string>{"one", "two", "three"}));
    // Opening the list reports one click event; the count is taken before the second opening.
    EXPECT_EQ(testing_support::DesignEventCount("INavigationMenu:click:Achievement"), 1);
    auto& store = StoreProvider::instance.AchievementStore();
    // three is marked before secret, yet secret comes first below: the order follows the
    // collection and not the time of collecting.
    store.MarkCollected("three");
    store.MarkCollected("secret");
    // Rebuilt from scratch: the old rows go, collected ones lead in collection order.
    EXPECT_EQ(Ids(OpenList(collection)), (std::vector<std::string>{"secret", "three", "one", "two"}));
    Step();
    // Passing true also finds inactive objects, hence the template. The extra Step before it gives
    // the old rows time to go; any left over would raise the count.
    EXPECT_EQ(center->gameObject()->GetComponentsInChildren<AchievementItemController>(true).size(), 4u + 1u)
        << "four rows and the template";
}

TEST_F(AchievementScreensTest, RowShowsLockAndProgressOnlyWhileUncollected) {
    struct Row {
        const char* what;
        int stored;
        int target;
        bool collected;
        bool bar;
        float fill;
        const char* detail;
    };
    // The bar is the stored count over the target, held at 1: 1 / 3 fills a third, while 7 / 5
    // fills it whole though the text still says 7. A collected row shows no bar even at 2 of 3. A
    // target of 0 stands for a filter that does not count.
    const std::vector<Row> rows = {
        {"no counting filter", 0, 0, false, false, 0, ""},
        {"counted part way", 1, 3, false, true, 1.0f / 3.0f, "1 / 3"},
        {"counted past the target", 7, 5, false, true, 1.0f, "7 / 5"},
        {"collected", 2, 3, true, false, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The place of the row in the table makes its id, so each has its own counter and
        // collected mark and cannot pick up those of an earlier row.
        std::string id = std::string("row_") + std::to_string(&row - rows.data());
        std::string filters = row.target == 0 ? std::string(R"([{"kind":"MissFilter","totalMiss":1}])")
                                              : R"([{"kind":"NoneVolatineCountableFilter","count":)" +
                                                    std::to_string(row.target) + R"(,"targets":[{"kind":"MissFilter"}]}])";
        // The counter is written straight to the prefs, so this prefix must stay the same as the
        // key the store reads.
        engine::PlayerPrefs::SetInt("AchievementCounterKey_" + id, row.stored);
        if (row.collected) StoreProvider::instance.AchievementStore().MarkCollected(id);
        // Destroying the list at the end of a row does not clear this pointer. Without the reset
        // OpenList would use the old list and skip the new collection.
        center = nullptr;
        auto items = OpenList(Collection(R"({"kind":"GeneralAchievement","id":")" + id + R"(","title":"T","filters":)" +
                                         filters + "}"));
        ASSERT_EQ(items.size(), 1u);
        AchievementItemController& item = *items[0];
        EXPECT_EQ(item.txtTitle->text, "T");
        EXPECT_EQ(item.locked->activeSelf(), !row.collected);
        EXPECT_EQ(item.blur->activeSelf(), !row.collected);
        EXPECT_EQ(item.progressContainer->activeSelf(), row.bar);
        EXPECT_FALSE(item.secondaryIcon->gameObject()->activeSelf());
        if (row.bar) {
            EXPECT_FLOAT_EQ(item.progress->fillAmount, row.fill);
            EXPECT_EQ(item.txtProgressDetail->text, row.detail);
        }
        engine::Destroy(center->gameObject());
    }
}

TEST_F(AchievementScreensTest, NotificationPanelKeepsItsItemsUntilSomethingNewIsCollected) {
    auto* panel = content::BuildAchievementNotifications(canvas);
    auto collection = Collection(R"({"kind":"GeneralAchievement","id":"a","title":"A"},
                                    {"kind":"GeneralAchievement","id":"b","title":"B"})");
    // Looked up anew on each call, because the panel replaces its items and pointers kept from
    // before would be stale.
    auto items = [&] { return panel->gameObject()->GetComponentsInChildren<AchievementNotificationItemController>(); };
    panel->Show({});
    EXPECT_TRUE(logs->Contains("Show achievements: 0"));
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "nothing to show: the panel stays hidden";
    auto collected = collection->Match(Won(Record()).get());
    panel->Show({collected.begin(), collected.end()});
    EXPECT_TRUE(logs->Contains("Show achievements: 2"));
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(items()[1]->txtTitle->text, "B");
    // Each item shrinks away after six seconds and stays; an empty Show keeps them.
    StepSeconds(AchievementNotificationItemController::kShrinkDelay - 0.5);
    EXPECT_FLOAT_EQ(items()[0]->transform()->localScale().x, 1.0f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(items()[0]->transform()->localScale().x, 0.0f);
    panel->Show({});
    EXPECT_EQ(items().size(), 2u);
    // A Show with something in it starts over: the two shrunken items go, and one new item stands
    // at full size with its own delay ahead.
    panel->Show({collected[0]});
    Step();
    ASSERT_EQ(items().size(), 1u);
    EXPECT_FLOAT_EQ(items()[0]->transform()->localScale().x, 1.0f);
    panel->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(AchievementScreensTest, HandlerCollectsFromTheBusAndShowsWhatWasCollected) {
    auto* panel = content::BuildAchievementNotifications(canvas);
    auto* handler = content::PlaceAchievementHandler(panel);
    handler->achievementCollection = Collection(R"(
        {"kind":"GeneralAchievement","id":"jumped","title":"Jumped","filters":[{"kind":"ActionEventFilter","eventId":"jump"}]},
        {"kind":"HiddenAchievement","id":"hidden_jump","filters":[{"kind":"ActionEventFilter","eventId":"jump"}]})");
    Step();  // registers
    auto event = std::make_shared<AnimationActionEvent>(std::make_shared<ActionEvent>("jump"));
    // Post only puts the activity on the bus; the handler takes it in the next Step, which leaves
    // the bus empty.
    GameActivityCenter::Post(event);
    Step();
    EXPECT_TRUE(logs->Contains("Handle activity: " + event->Id() + ", type: AnimationActionEvent"));
    EXPECT_TRUE(StoreProvider::instance.AchievementStore().IsCollected("jumped"));
    EXPECT_FALSE(StoreProvider::instance.AchievementStore().IsCollected("hidden_jump")) << "hidden ones take won songs only";
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(GameActivityCenter::Instance()->activities().empty());
    // Gone with its object: a later activity waits on the bus.
    engine::Destroy(handler->gameObject());
    // The handler's object has to be gone before the next Post, or the activity would still be
    // taken.
    Step();
    GameActivityCenter::Post(Won(Record()));
    Step();
    EXPECT_EQ(GameActivityCenter::Instance()->activities().size(), 1u);
}

// Where tapping an uncollected row leads.
TEST_F(AchievementScreensTest, TappingARowLeadsToWhereItIsEarned) {
    auto* scene = engine::GameObject::Create("Scene")->AddComponent<SceneController>();
    // The free-play search is saved under the scene's name plus this suffix, so the test can read
    // it without opening that screen.
    const std::string searchKey = std::string(SceneController::SCENE_LEVEL_SELECT) + "subScene";
    struct Row {
        const char* what;
        const char* filters;
        std::string search;    // the free-play search written, empty for none
        std::string subScreen;  // the sub-screen opened, empty for none
        int week;
    };
    // A song is found even inside a counting filter, here by index 3, which is d. Filters that
    // name no place to go fall back to the second song, b. A story week opens the story sub-screen
    // and sets the week, while a mode to be played in, such as 9, leads nowhere.
    const std::vector<Row> rows = {
        {"a song filter", R"([{"kind":"SongFilter","targetSpecificSong":true,"songId":"c"}])", "search_Song c", "", 0},
        {"a song inside a counting filter",
         R"([{"kind":"NoneVolatineCountableFilter","count":2,"targets":[{"kind":"SongFilter","songIndex":3}]}])",
         "search_Song d", "", 0},
        {"no song, week or mode filter", R"([{"kind":"MissFilter","totalMiss":1}])", "search_Song b", "", 0},
        {"a story week", R"([{"kind":"StoryModeWeekFilter","weekFilter":{"kind":"WeekFilter","week":1}}])", "",
         "StoryMode", 1},
        {"another mode, played in it", R"([{"kind":"GameModeFilter","gameMode":9}])", "", "", 0},
        {"any mode but story", R"([{"kind":"GameModeFilter","gameMode":1,"playedInMode":false}])", "search_Song b", "",
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The search, the sub-screen and the week outlive a row, so all three are put back;
        // otherwise a tap that does nothing would seem to repeat the last one.
        engine::PlayerPrefs::SetString(searchKey, "");
        scene->currentSubScreen.clear();
        level->currentWeek = 0;
        center = nullptr;
        auto items = OpenList(Collection(std::string(R"({"kind":"GeneralAchievement","id":"tap","filters":)") +
                                         row.filters + "}"));
        ASSERT_EQ(items.size(), 1u);
        items[0]->OnClick();
        EXPECT_EQ(engine::PlayerPrefs::GetString(searchKey, ""), row.search);
        EXPECT_EQ(scene->currentSubScreen, row.subScreen);
        EXPECT_EQ(level->currentWeek, row.week);
        engine::Destroy(center->gameObject());
    }
    // The shortcut without a second song: the first, and nothing at all without songs.
    level->listSong.resize(1);
    center = nullptr;
    auto items = OpenList(Collection(R"({"kind":"GeneralAchievement","id":"alone"})"));
    items[0]->OnClick();
    EXPECT_EQ(engine::PlayerPrefs::GetString(searchKey, ""), "search_Song a");
    // The same row is tapped again with no songs left, so the list is looked at when the tap comes
    // and not when the row is built.
    level->listSong.clear();
    engine::PlayerPrefs::SetString(searchKey, "");
    items[0]->OnClick();
    EXPECT_EQ(engine::PlayerPrefs::GetString(searchKey, ""), "");
    // A collected row leads nowhere.
    level->listSong = level->songData->listSong;
    StoreProvider::instance.AchievementStore().MarkCollected("alone");
    items[0]->OnClick();
    EXPECT_EQ(engine::PlayerPrefs::GetString(searchKey, ""), "");
}

}  // namespace
