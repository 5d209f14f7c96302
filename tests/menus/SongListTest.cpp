// The free-play song list over a small catalogue: which rows each tab shows, the notice row and
// the numbering around it, the filled rows (lock, adverts left, favourites), searches that narrow
// while typing, the jump to the first locked song and the new-songs notice.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/ListSongController.h"
#include "menus/SongUI.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

using namespace engine;
using namespace game;

namespace {

// Ten songs over three weeks; "free" is free in the catalogue, "online" costs two adverts and
// "gone" names a chart that does not exist (the row still shows).
constexpr const char* kCatalogue = R"({
  "listSong": [
    {"id": "tutorial", "songName": "Tutorial", "singer": "Guide", "week": 0, "unlock": true},
    {"id": "free", "songName": "Free Ride", "singer": "Aria", "week": 1, "unlock": true},
    {"id": "s2", "songName": "Skyline", "singer": "Bravo", "week": 1},
    {"id": "s3", "songName": "Sky Dive", "singer": "Cora", "week": 1},
    {"id": "s4", "songName": "Tide", "singer": "Skye", "week": 2},
    {"id": "online", "songName": "Stream", "singer": "Dax", "week": 2, "IsOnline": true, "costAds": 2},
    {"id": "s6", "songName": "Đêm Trăng", "singer": "Eve", "week": 2},
    {"id": "s7", "songName": "Seven", "singer": "Finn", "week": 3},
    {"id": "gone", "fileId": "no-such-chart", "songName": "Gone", "singer": "Gil", "week": 3},
    {"id": "s9", "songName": "Nine", "singer": "Hal", "week": 3}
  ],
  "listNewSongsID": ["s9", "missing", "s4"]
})";

// Fixture for the list tests. A test seeds config and stored values first and then calls Build
// itself, so that the play list and the rows are made from that state. The pointers below are null
// until Build has run.
class SongListTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first. The four settings after it are static, so a value that one
        // test changes would reach the next test if it were not written again here.
        EngineTest::SetUp();
        GameConfig::adsToUnlockSong = 3;
        GameConfig::starsToUnlockSong = 3;
        // Off by default, which keeps the notice row out of the list. Without it a row's index
        // equals the song's place in the catalogue, and tests that address rows by number rely on
        // that.
        GameConfig::storyUnlocksSongs = 0;
        // Far above the catalogue's highest week, 3, so the week limit drops no song unless a test
        // lowers it.
        GameConfig::maxWeek = 100000;
    }

    // The play state over the catalogue, the scene's statics, a 720 x 900 list view and its
    // controller with bare row templates.
    void Build() {
        catalogue = SongData::Parse(kCatalogue, "test catalogue");
        level = testing_support::MakeLevelController(catalogue);
        level->SetGameMode(GameMode::StoryMode);  // make sure the free-play list is rebuilt
        level->SetGameMode(GameMode::FreePlay);
        auto* statics = GameObject::Create("Statics")->AddComponent<GameStatic>();
        statics->songData = catalogue;

        auto* canvasGo = GameObject::Create("Canvas");
        canvasGo->AddComponent<RectTransform>();
        canvasGo->AddComponent<Canvas>();
        auto* view = GameObject::Create("List", canvasGo->transform());
        auto* rect = view->AddComponent<RectTransform>();
        // With both anchors on one point the size delta is the whole size, so the view does not
        // stretch with the canvas. The height decides how many rows fit, and so how far the list
        // can scroll.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({720, 900});
        rect->SetAnchoredPosition({360, 640});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->content = GameObject::Create("Content", view->transform())->AddComponent<RectTransform>();
        auto* listView = view->AddComponent<ListView>();

        auto* templates = GameObject::Create("Templates", canvasGo->transform());
        // The templates hang under an inactive parent, so they are never active in the scene
        // themselves; only the rows the list view makes from them are seen.
        templates->SetActive(false);
        auto* rowGo = GameObject::Create("Row", templates->transform());
        rowGo->AddComponent<RectTransform>();
        // Just the parts these tests read are wired up: the number, the adverts left and the lock.
        // The rest of the row stays unset, so the list must be able to fill a row this bare.
        auto* row = rowGo->AddComponent<SongUI>();
        row->indexTxt = GameObject::Create("Index", rowGo->transform())->AddComponent<Text>();
        row->numAdsRemainText = GameObject::Create("Ads", rowGo->transform())->AddComponent<Text>();
        row->iconLock = GameObject::Create("Lock", rowGo->transform());
        auto* noticeGo = GameObject::Create("Notice", templates->transform());
        noticeGo->AddComponent<RectTransform>();

        list = GameObject::Create("ListSongController")->AddComponent<ListSongController>();
        list->scroller = listView;
        list->songTemplate = row;
        // A plain cell and not a SongUI. The notice test tells the two kinds of row apart by this
        // type.
        list->textNoticeSongTemplate = noticeGo->AddComponent<ListViewCell>();
        auto* searchGo = GameObject::Create("Search", canvasGo->transform());
        searchGo->AddComponent<RectTransform>();
        list->searchInputField = searchGo->AddComponent<InputField>();
        list->informText = GameObject::Create("Inform", canvasGo->transform())->AddComponent<Text>();
        // Gives the static side a way to the list. The wiring is finished before the Step below,
        // so the controller's first frame already finds its view, templates, search box and text.
        statics->listSongController = list;
        Step();  // the list starts on no tab
    }

    // Reads the ids from the controller's own data, not from the cells on screen, so rows scrolled
    // out of view count too. The notice row appears among them under kNoticeId.
    std::vector<std::string> Rows() const {
        std::vector<std::string> ids;
        for (const auto& s : list->listSongs) ids.push_back(s->id);
        return ids;
    }
    // The row the list view shows for an item (scrolled into view first).
    SongUI* RowAt(int dataIndex) {
        // The jump comes first because a cell can be asked for only while its row is in view, and
        // the Step lets the view lay itself out. The cast is unchecked: never pass the index of
        // the notice row. A missing cell comes back as null, which callers test for.
        list->scroller->JumpToDataIndex(dataIndex);
        Step();
        return static_cast<SongUI*>(list->scroller->GetCellAtDataIndex(dataIndex));
    }
    // Writes the count of watched adverts straight to the store, with no advert shown and no
    // unlock made.
    static void Watched(const std::string& id, int count) { GameStatic::setNumberAdsOfSong(id, count); }
    // Writes the stored star count under the key the game reads; getStarOfNextSong returns what is
    // put here.
    static void Stars(const std::string& id, int stars) { PlayerPrefs::SetInt("high_score_star_" + id, stars); }

    std::shared_ptr<SongData> catalogue;
    LevelController* level = nullptr;
    ListSongController* list = nullptr;
};

}  // namespace

// The check of the song files runs while the scene is built. It may warn about "gone" but must not
// take the song out of the list, since the row is expected on the ALL tab afterwards.
TEST_F(SongListTest, ASongWithMissingFilesIsLoggedOnceAndKeepsItsRow) {
    Build();
    // Taken before a tab is loaded, so the one warning counted below must come from Build. The
    // search text ends in a space to match the whole id, and warnings about other songs are passed
    // over.
    const auto entries = logs->Entries();
    int gone = 0;
    for (const auto& e : entries)
        if (e.text.find("Song gone ") != std::string::npos) {
            ++gone;
            EXPECT_EQ(e.level, LogLevel::Warning);
            EXPECT_NE(e.text.find("Level/no-such-chart"), std::string::npos) << e.text;
        }
    EXPECT_EQ(gone, 1);
    list->loadListSong(ListSongController::ALL_SONGS, false);
    const auto rows = Rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "gone"), rows.end());
    // Asked last, so that it covers the loading of the tab as well as the build.
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
}

TEST_F(SongListTest, TabsListTheirSongsAndUnknownTabsNone) {
    // Stored before Build, in catalogue order. The favourites tab is expected to list them in that
    // same order.
    GameStatic::setFavoriteSong("s3", 1);
    GameStatic::setFavoriteSong("s7", 1);
    Build();
    EXPECT_TRUE(Rows().empty()) << "no tab until the scene picks one";

    struct Case {
        int tab;
        std::vector<std::string> rows;
        // The tab the controller reports after the load. It differs from the tab asked for when
        // the request is unknown or is a search with an empty box.
        int currentTab;
    };
    // The order of the cases matters: the last two expect the tab to stay where the YOUTUBE case
    // left it. The NEWS case keeps the order of listNewSongsID, s9 before s4, and skips "missing",
    // which names no song in the catalogue.
    const std::vector<Case> cases = {
        {ListSongController::ALL_SONGS,
         {"tutorial", "free", "s2", "s3", "s4", "online", "s6", "s7", "gone", "s9"},
         ListSongController::ALL_SONGS},
        {ListSongController::FAVOURITE_SONGS, {"s3", "s7"}, ListSongController::FAVOURITE_SONGS},
        {ListSongController::NEWS_SONGS, {"s9", "s4"}, ListSongController::NEWS_SONGS},
        {ListSongController::YOUTUBE_SONGS, {}, ListSongController::YOUTUBE_SONGS},
        {9, {}, ListSongController::YOUTUBE_SONGS},
        {ListSongController::SEARCH_SONGS, {}, ListSongController::YOUTUBE_SONGS},  // empty box: the current tab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        list->loadListSong(c.tab, false);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(list->currentTab, c.currentTab);
    }
    // The week list has its own entry point and its own tab value, so currentTab must move off
    // YOUTUBE here.
    list->LoadListSongWeek(2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"s4", "online", "s6"}));
    EXPECT_EQ(list->currentTab, ListSongController::WEEK_SONGS);

    // The limit has to be set before Build, because the play list is made there. Build also
    // replaces the fixture's pointers, which must not be used between the Restart and that call.
    // The limit is inclusive: with 1, weeks 0 and 1 stay and s4, of week 2, drops out.
    Restart();
    GameConfig::maxWeek = 1;
    Build();
    list->loadListSong(ListSongController::ALL_SONGS, false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"tutorial", "free", "s2", "s3"})) << "weeks up to the limit";
}

TEST_F(SongListTest, NoticeRowStandsBeforeTheFirstSongLockedBehindStarsAndTakesNoNumber) {
    GameConfig::storyUnlocksSongs = 1;
    // Together with tutorial and free, which the catalogue unlocks, this opens the first four
    // songs, so s4 at index 4 is the first locked one.
    for (const char* id : {"s2", "s3"}) GameStatic::setSongStatus(id, 1);
    Build();
    list->loadListSong(ListSongController::ALL_SONGS, false);
    // An assertion, since the indices used below only make sense with the notice at 4.
    ASSERT_EQ(list->noticeRowIndex, 4) << "before s4, the first locked song";
    EXPECT_EQ(Rows()[4], ListSongController::kNoticeId);
    // The height is asked for by data index, so the list must know which index holds the notice.
    // Row 5 is s4, pushed down by one.
    EXPECT_FLOAT_EQ(list->GetCellViewSize(*list->scroller, 4), ListSongController::kNoticeRowHeight);
    EXPECT_FLOAT_EQ(list->GetCellViewSize(*list->scroller, 5), ListSongController::kSongRowHeight);
    // Before the notice a row shows its index plus one, so index 3 shows 4. After it the row shows
    // the index itself, so index 5 shows 5 and the count runs on without a gap.
    const std::pair<int, std::string> numbers[] = {{0, "1"}, {3, "4"}, {5, "5"}, {6, "6"}};
    for (const auto& [index, number] : numbers) {
        SCOPED_TRACE(index);
        SongUI* row = RowAt(index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->indexTxt->text, number);
    }
    // RowAt is not used here because it casts to SongUI without a check, and this cell is of
    // another type.
    list->scroller->JumpToDataIndex(4);
    Step();
    ListViewCell* notice = list->scroller->GetCellAtDataIndex(4);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(dynamic_cast<SongUI*>(notice), nullptr) << "the notice row is no song row";

    struct Case {
        const char* what;
        std::function<void()> arrange;
        int notice;
    };
    // Songs without the notice sit at s3 = 3, s4 = 4, online = 5, s6 = 6. Stars on s3 or three
    // watched adverts on s4 move the notice on to online. Stars on s4 rule out s4 itself and also
    // online, which follows it, so the notice goes before s6.
    const Case cases[] = {
        {"the switch is off", [] { GameConfig::storyUnlocksSongs = 0; }, ListSongController::kNoNoticeRow},
        {"the song before has its stars", [] { Stars("s3", 3); }, 5},
        {"the song has its stars (and so the next one follows a song with stars)", [] { Stars("s4", 3); }, 6},
        {"the song's adverts are all watched", [] { Watched("s4", 3); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored values outlast a case, so the switch, the stars and the advert count are put back
        // before the next one is arranged. Otherwise the stars on s3 would still shift the later
        // results.
        GameConfig::storyUnlocksSongs = 1;
        Stars("s3", 0);
        Stars("s4", 0);
        Watched("s4", 0);
        c.arrange();
        // The place of the notice is worked out when a tab is loaded, so the list is loaded again
        // after the change.
        list->loadListSong(ListSongController::ALL_SONGS, false);
        EXPECT_EQ(list->noticeRowIndex, c.notice);
    }
}

TEST_F(SongListTest, TheFirstSongIsNeverPrecededByTheNotice) {
    GameConfig::storyUnlocksSongs = 1;
    Build();
    list->loadListSong(ListSongController::ALL_SONGS, false);
    EXPECT_EQ(list->noticeRowIndex, 2) << "tutorial and free are unlocked in the catalogue; s2 is the first locked";
    GameStatic::setSongStatus("s2", 1);
    // Drops tutorial, free and s2 from the static play list, so that s3, still locked, becomes the
    // first row. No song stands before it whose stars could be asked for, so the notice waits for
    // s4 and lands at index 1.
    ListSongController::unlockedWeekSongs.erase(ListSongController::unlockedWeekSongs.begin(),
                                                ListSongController::unlockedWeekSongs.begin() + 3);
    list->loadListSong(ListSongController::ALL_SONGS, false);
    EXPECT_EQ(Rows().front(), "s3") << "a locked first row has no notice before it";
    EXPECT_EQ(list->noticeRowIndex, 1);
}

TEST_F(SongListTest, RowsShowTheirLockAndTheAdvertsLeftNeverBelowZero) {
    // Seeds the three sums checked below: part of the price watched, more than the price watched,
    // and part of a song's own price.
    Watched("s2", 1);
    Watched("s3", 5);  // a remote lowering of the price below what was watched
    Watched("online", 1);
    GameStatic::setFavoriteSong("s4", 1);
    Build();
    list->loadListSong(ListSongController::ALL_SONGS, false);
    struct Case {
        int index;
        bool unlocked;
        const char* ads;
        int cost;
    };
    // Adverts left are the cost minus those watched, held at zero: s2 gives 3 - 1 = 2, s3 gives 3
    // - 5 and shows 0, s4 gives 3 - 0 = 3. The song "online" has its own cost, so 2 - 1 = 1. At x0
    // the s3 row still shows its lock.
    const Case cases[] = {{0, true, "", 3}, {1, true, "", 3}, {2, false, "x2", 3},
                          {3, false, "x0", 3}, {4, false, "x3", 3}, {5, false, "x1", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SongUI* row = RowAt(c.index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->iconLock->activeSelf(), !c.unlocked);
        // The advert text of an open row is not compared, so the empty strings in the first two
        // cases are never read.
        if (!c.unlocked) {
            EXPECT_EQ(row->numAdsRemainText->text, c.ads);
        }
        EXPECT_EQ(row->totalNumAdsToUnlock, c.cost);
        // Catches a cell that shows another item's song after the jump.
        EXPECT_EQ(row->songID, list->listSongs[size_t(c.index)]->id);
    }
    // The new price reaches the rows through reload, with no tab loaded again. Row 4 is s4, which
    // has no unlock stored and is open here through the price alone.
    GameConfig::adsToUnlockSong = 0;
    list->reload();
    Step();
    EXPECT_FALSE(RowAt(4)->iconLock->activeSelf()) << "no price: every song is open";
}

TEST_F(SongListTest, SearchNarrowsWhileTypingAndListsNameMatchesBeforeSingerMatches) {
    Build();
    // Turns results into ids, so that a comparison checks the order and a failure prints something
    // readable.
    auto ids = [](const std::vector<std::shared_ptr<Song>>& songs) {
        std::vector<std::string> out;
        for (const auto& s : songs) out.push_back(s->id);
        return out;
    };
    // "sky" is in two names (Skyline, Sky Dive) and in a singer (Skye); a song whose name and
    // singer both match stands once, among the names.
    EXPECT_EQ(ids(list->SearchSongs("sky")), (std::vector<std::string>{"s2", "s3", "s4"}));
    // Typing on: only the last result is searched, so "Tide" (whose singer matched) drops out.
    EXPECT_EQ(ids(list->SearchSongs("sky d")), (std::vector<std::string>{"s3"}));
    // Adds Sky Dive to the play list a second time. A search of the whole list would now find s3
    // twice, so the single hit below shows that only the previous result was searched.
    level->listSong.push_back(level->listSong[3]);  // a change the narrowed search cannot see
    EXPECT_EQ(ids(list->SearchSongs("sky di")), (std::vector<std::string>{"s3"}));
    // Deleting letters searches the whole list again.
    level->listSong.pop_back();
    // The text is shorter than the last one, so the last result, just s3, cannot serve as the
    // starting point: s2 and s4 have to come back.
    EXPECT_EQ(ids(list->SearchSongs("sky")), (std::vector<std::string>{"s2", "s3", "s4"}));
    EXPECT_EQ(ids(list->SearchSongs("dem tra")), (std::vector<std::string>{"s6"})) << "accents ignored";
    // Switching the singer option must forget the last text. A result found under one setting is
    // no base for narrowing under the other.
    list->onToggleSearchBySinger();
    EXPECT_TRUE(list->lastSearchText.empty());

    // No song matches, so the list is empty and the notice text has to appear in its place.
    list->searchInputField->SetText("zzz");
    list->searchSongValueChange();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(list->informText->gameObject()->activeSelf());
    // This text does not continue "zzz", so the empty result before it must not be narrowed. With
    // a hit in the list the text is hidden again.
    list->searchInputField->SetText("nine");
    list->searchSong();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"s9"}));
    EXPECT_FALSE(list->informText->gameObject()->activeSelf());
}

TEST_F(SongListTest, AllTabJumpsNearTheFirstLockedSongAndNewSongsShowTheTopOnce) {
    for (const char* id : {"s2", "s3", "s4", "online", "s6"}) GameStatic::setSongStatus(id, 1);
    Build();
    // The value returned is one less than the index of the locked song: 6 for s7 at 7.
    ASSERT_EQ(GameStatic::getFirstSongLock(), 6) << "s7 at index 7 is the first locked song";
    list->loadListSong(ListSongController::ALL_SONGS, true);
    // The jump gets 30 frames to settle. It ends with row 4 at the top, three rows above s7, so
    // the songs leading up to the locked one can be seen as well.
    Step(30);
    EXPECT_FLOAT_EQ(list->scroller->scrollPosition(), list->scroller->ScrollPositionOf(4));
    list->loadListSong(ListSongController::ALL_SONGS, false);
    Step();
    EXPECT_FLOAT_EQ(list->scroller->scrollPosition(), 0.0f);

    // A set key takes precedence over the jump. The load passes true on purpose, because with
    // false the list would show the top anyway. The key is removed by that load, so the next one
    // jumps as usual.
    PlayerPrefs::SetInt(ListSongController::kNewSongsKey, 1);
    list->loadListSong(ListSongController::ALL_SONGS, true);
    Step();
    EXPECT_FLOAT_EQ(list->scroller->scrollPosition(), 0.0f) << "the top, not the first locked song";
    EXPECT_FALSE(PlayerPrefs::HasKey(ListSongController::kNewSongsKey));
}

TEST_F(SongListTest, NeighboursAndLookUpsFollowThePlayList) {
    Build();
    // No tab has been loaded, so the list's own rows are empty. The answers here come from the
    // play list, whatever the tab shows.
    EXPECT_EQ(ListSongController::GetSongIndex("s3"), 3);
    EXPECT_EQ(ListSongController::GetSongIndex("nope"), -1);
    EXPECT_EQ(list->getNextSong("s3")->id, "s4");
    EXPECT_EQ(list->getPreviousSong("s3")->id, "s2");
    // Both ends of the play list and an unknown id give null instead of wrapping round, so a
    // caller must test the result before using it.
    EXPECT_EQ(list->getNextSong("s9"), nullptr);
    EXPECT_EQ(list->getPreviousSong("tutorial"), nullptr);
    EXPECT_EQ(list->getNextSong("nope"), nullptr);
    Stars("s4", 2);
    EXPECT_EQ(list->getStarOfNextSong("s3"), 2);
    // The first song has none before it, and that counts as no stars.
    EXPECT_EQ(list->getStarOfLastSong("tutorial"), 0);
    EXPECT_EQ(list->getSongByID("gone")->fileId, "no-such-chart");

    list->unlockAllSong();
    for (const auto& song : level->listSong) EXPECT_TRUE(GameStatic::isSongUnlock(song->id)) << song->id;
    // Without a catalogue the call must log and return, not crash.
    list->songData = nullptr;
    list->unlockAllSong();
    EXPECT_TRUE(logs->Contains("Song Data is null"));
}

TEST_F(SongListTest, RandomUnlockTakesALockedSongButNeverTheLastAndRefreshesTheList) {
    Build();
    // Loads the rows before the draws, so that the last check can tell whether they follow an
    // unlock.
    list->loadListSong(ListSongController::ALL_SONGS, false);
    // Locked: s2 s3 s4 online s6 s7 gone s9 (tutorial and free are free in the catalogue).
    for (int i = 0; i < 7; ++i) GameStatic::unlockRandomSong(0);
    EXPECT_FALSE(GameStatic::isSongUnlock("s9")) << "the last locked song is never drawn while others are";
    // Only stored unlocks are counted: the seven draws, without tutorial and free, which the
    // catalogue opens.
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 7);
    GameStatic::unlockRandomSong(0);
    EXPECT_TRUE(GameStatic::isSongUnlock("s9")) << "alone, it is";
    // The eight unlocks are remembered up to the configured maximum, so the expected size is the
    // smaller of the two.
    EXPECT_EQ(GameStatic::getListLastSongsUnlock().size(), std::min<size_t>(8, GameConfig::maxLastUnlockedSongs));
    GameStatic::unlockRandomSong(0);
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 8) << "nothing left to unlock";
    Step();
    // Index 9 is s9, as no notice row is in the list. The test itself calls no reload: the unlock
    // has to bring the row up to date.
    EXPECT_FALSE(RowAt(9)->iconLock->activeSelf()) << "the rows show it";

    // The song is in the catalogue and unlocked by now, yet the answer is no: it depends on
    // listSongIds alone. That list is static, so it is emptied at the end to keep it from later
    // tests.
    EXPECT_FALSE(GameStatic::hasSongData("s2"));
    ListSongController::listSongIds = {"s2"};
    EXPECT_TRUE(GameStatic::hasSongData("s2"));
    ListSongController::listSongIds.clear();
}
