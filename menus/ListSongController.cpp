/*
 * Keeps one vector of rows, listSongs, and lets the list view pull cells from it by index. A tab
 * change, week choice or search goes through loadListSong, which clears the rows, fills them from
 * the tab's source, reloads the view and then picks the scroll position. The sources are the play
 * list of LevelController, the static week-limited list made in Start, and the new and online
 * songs. Lock state, stars and favourites are read from GameStatic when rows are built or drawn,
 * so they are not stored here.
 */
#include "menus/ListSongController.h"

#include <algorithm>
#include <cctype>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/StringUtils.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/RewardedUnlock.h"
#include "menus/SongContentCheck.h"
#include "menus/SongUI.h"

namespace game {

namespace {

using SongList = std::vector<std::shared_ptr<Song>>;

// Returns a reference, so the empty list is a static that outlives the call. Without a
// LevelController the loops over the play list simply do nothing.
const SongList& PlayList() {
    static const SongList none;
    const LevelController* level = LevelController::ins.get();
    return level ? level->listSong : none;
}

// The unsigned char parameter matters: std::tolower is undefined for negative values, which bytes
// above 127 become where char is signed. It works byte by byte, so it suits text whose accents
// have been removed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Compares pointers, not ids: two records with the same id count as different songs.
bool Contains(const SongList& list, const std::shared_ptr<Song>& song) {
    return std::find(list.begin(), list.end(), song) != list.end();
}

// Adverts still needed before the song is unlocked; a song free in the catalogue needs none.
int AdsRemaining(const Song& song, int cost) {
    // Adverts watched beyond the cost do not go negative: cost 3 with 1 watched leaves 2, and cost
    // 3 with 5 watched leaves 0.
    if (song.unlock()) return 0;
    return std::max(0, cost - GameStatic::getNumberAdsOfSong(song.id));
}

}  // namespace

const engine::OperationTable* ListSongController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("searchSong", &ListSongController::searchSong),
                              engine::Op("searchSongValueChange", &ListSongController::searchSongValueChange),
                              engine::Op("onToggleSearchBySongName", &ListSongController::onToggleSearchBySongName),
                              engine::Op("onToggleSearchBySinger", &ListSongController::onToggleSearchBySinger),
                              engine::Op("LoadListSongWeek", &ListSongController::LoadListSongWeek),
                              engine::Op("unlockAllSong", &ListSongController::unlockAllSong)});
    return &table;
}

// One shared record serves every notice row. GetCellView knows it by kNoticeId, so no real song
// may use that id.
std::shared_ptr<Song> ListSongController::NoticeRow() {
    static const auto notice = std::make_shared<Song>(kNoticeId, "", "", "", false, false, true, true);
    return notice;
}

void ListSongController::Start() {
    if (!songData)
        if (const GameStatic* statics = GameStatic::ins.get()) songData = statics->songData;
    // The listeners hold a Ref because the scroller or slider may still raise an event after this
    // controller is destroyed.
    engine::Ref<ListSongController> self(this);
    if (scroller)
        scroller->onScrolled.AddListener([self](float position) {
            if (ListSongController* list = self.get()) list->OnScrollRect(position);
        });
    if (verticalSlider)
        verticalSlider->onValueChanged.AddListener([self](float value) {
            if (ListSongController* list = self.get()) list->OnVerticalSlide(value);
        });
    for (const auto& song : PlayList()) song->RefreshSearchKeys();
    // The list is static and keeps its songs from an earlier visit to the scene; without the clear
    // each visit would add them again.
    unlockedWeekSongs.clear();
    for (const auto& song : PlayList())
        if (song->week <= GameConfig::maxWeek) unlockedWeekSongs.push_back(song);
    if (songData) {
        SongContentCheck::LogMissingParts(*songData);
        // Has to run before reloadData, since the news tab copies newSongs into the rows.
        for (const std::string& id : songData->listNewSongsID) AddNewSongById(id);
    }
    reloadData();
}

void ListSongController::OnDisable() {
    if (scroller) savedStartIndex = std::max(0, scroller->firstVisibleIndex());
}

// ---- The data source ------------------------------------------------------------------------

int ListSongController::GetNumberOfCells(engine::ListView& /*list*/) { return static_cast<int>(listSongs.size()); }

// The height goes by index while GetCellView goes by id. The two agree because BuildAllSongs sets
// noticeRowIndex in the same step that adds the notice, and loadListSong resets it. In tabs
// without a notice the index is 9999, which has to stay beyond the last row.
float ListSongController::GetCellViewSize(engine::ListView& /*list*/, int dataIndex) {
    return dataIndex == noticeRowIndex ? kNoticeRowHeight : kSongRowHeight;
}

engine::ListViewCell* ListSongController::GetCellView(engine::ListView& list, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(listSongs.size())) return nullptr;
    const std::shared_ptr<Song>& song = listSongs[static_cast<size_t>(dataIndex)];
    if (song->id == kNoticeId) return textNoticeSongTemplate ? list.GetCellView(textNoticeSongTemplate.get()) : nullptr;
    // An online song that costs no adverts is open to play without any stored unlock.
    const bool freeOnline = song->IsOnline() && song->costAds() == 0;
    const bool unlocked = song->unlock() || freeOnline || GameStatic::isSongUnlock(song->id);
    const int cost = song->IsOnline() ? song->costAds() : GameConfig::adsToUnlockSong;
    // Numbers start at 1 and skip the notice. With the notice at index 4, rows 0 to 3 show 1 to 4
    // and the song at index 5 shows 5.
    const int number = dataIndex < noticeRowIndex ? dataIndex + 1 : dataIndex;
    if (!songTemplate) return nullptr;
    // The cast is unchecked and relies on cells made from songTemplate being SongUI rows.
    auto* row = static_cast<SongUI*>(list.GetCellView(songTemplate.get()));
    row->SetInfo(std::to_string(number), song, GameStatic::getHighScoreStar(song->id), AdsRemaining(*song, cost),
                 GameStatic::isFavoriteSong(song->id), unlocked, cost);
    return row;
}

// ---- Tabs -----------------------------------------------------------------------------------

void ListSongController::BuildAllSongs() {
    currentTab = ALL_SONGS;
    const int starsNeeded = GameConfig::starsToUnlockSong;
    for (size_t i = 0; i < unlockedWeekSongs.size(); ++i) {
        const Song& song = *unlockedWeekSongs[i];
        // The notice goes in once, before the first song that is still locked, still needs adverts
        // and is short of stars, and whose predecessor is short of stars too. The first song has
        // no predecessor, so the test starts at index 1, which also keeps i - 1 in range.
        if (i >= 1 && noticeRowIndex == kNoNoticeRow && GameConfig::storyUnlocksSongs > 0 && !song.unlock() &&
            !GameStatic::isSongUnlock(song.id) && AdsRemaining(song, GameConfig::adsToUnlockSong) > 0 &&
            GameStatic::getHighScoreStar(song.id) < starsNeeded &&
            GameStatic::getHighScoreStar(unlockedWeekSongs[i - 1]->id) < starsNeeded) {
            // Until the notice is added there is one row per song, so i is also the row index.
            // Songs after it sit one row further down, which GetCellView allows for when
            // numbering.
            noticeRowIndex = static_cast<int>(i);
            listSongs.push_back(NoticeRow());
        }
        listSongs.push_back(unlockedWeekSongs[i]);
    }
}

void ListSongController::BuildFavourites() {
    currentTab = FAVOURITE_SONGS;
    for (const auto& song : unlockedWeekSongs)
        if (GameStatic::isFavoriteSong(song->id) && !Contains(listSongs, song)) listSongs.push_back(song);
}

std::string ListSongController::SearchBoxText() const { return searchInputField ? searchInputField->text() : ""; }

// Rebuilds the rows even when there is no scroller; the view steps at the end are then skipped.
// The order matters: the rows must be complete before ReloadData asks for counts and cells, and
// the jump needs the reloaded view.
void ListSongController::loadListSong(int tab, bool jumpToFirstLocked) {
    // An emptied search box brings back the tab the search started from. That works because the
    // search case below leaves currentTab untouched.
    if (tab == SEARCH_SONGS && SearchBoxText().empty()) tab = currentTab;
    if (informText) informText->gameObject()->SetActive(false);
    listSongs.clear();
    noticeRowIndex = kNoNoticeRow;
    int firstLocked = 0;
    switch (tab) {
        case ALL_SONGS:
            BuildAllSongs();
            // Only this tab sets firstLocked; elsewhere it stays 0, and JumpAfterLoad then goes to
            // the top even when asked for the first locked song.
            firstLocked = GameStatic::getFirstSongLock();
            break;
        case FAVOURITE_SONGS: BuildFavourites(); break;
        case SEARCH_SONGS:
            listSongs = SearchSongs(SearchBoxText());
            if (listSongs.empty() && informText) informText->gameObject()->SetActive(true);
            break;
        case YOUTUBE_SONGS:
            ShowUnlockToast(kOnlineToast);
            currentTab = YOUTUBE_SONGS;
            listSongs = onlineSongs;
            break;
        case NEWS_SONGS:
            currentTab = NEWS_SONGS;
            listSongs = newSongs;
            break;
        case WEEK_SONGS:
            currentTab = WEEK_SONGS;
            if (const LevelController* level = LevelController::ins.get()) listSongs = level->GetWeekSong(selectedWeek);
            break;
        default: break;
    }
    if (!scroller) return;
    scroller->SetDataSource(this);
    scroller->ReloadData();
    if (engine::ScrollRect* view = scroller->GetComponent<engine::ScrollRect>(); view && view->content) {
        // Only the depth is changed; x and y carry the scroll position and are written back as
        // they were.
        engine::Vector3 at = view->content->localPosition();
        view->content->SetLocalPosition({at.x, at.y, kContentDepth});
    }
    JumpAfterLoad(firstLocked, jumpToFirstLocked);
}

void ListSongController::JumpAfterLoad(int firstLocked, bool jumpToFirstLocked) {
    // The key is a one-time mark, removed by the first load that sees it. On the all-songs tab it
    // brings the top of the list and the toast; on another tab it is used up without either.
    if (engine::PlayerPrefs::GetInt(kNewSongsKey, 0) == 1) {
        engine::PlayerPrefs::DeleteKey(kNewSongsKey);
        if (currentTab == ALL_SONGS) {
            scroller->JumpToDataIndex(0);
            ShowUnlockToast(kNewSongsToast);
            return;
        }
    }
    if (firstLocked > 0 && jumpToFirstLocked) {
        // Stops two rows early so that some songs before the locked one stay in view: 7 jumps to
        // row 5, and 1 is held at row 0.
        scroller->JumpToDataIndex(std::max(firstLocked - 2, 0), 0, 0, 0, engine::Ease::InOutQuad);
        return;
    }
    scroller->JumpToDataIndex(0);
}

void ListSongController::reloadData() {
    // Read before the load, because JumpAfterLoad deletes the key. A value of 1 leaves the scroll
    // position to that method.
    const int recent = engine::PlayerPrefs::GetInt(kNewSongsKey, 0);
    loadListSong(currentTab, false);
    if (recent != 1 && scroller && scroller->lastVisibleIndex() >= savedStartIndex + 1)
        scroller->JumpToDataIndex(savedStartIndex + 1);
}

// Redraws the cells from the present listSongs, without rebuilding the tab or moving to another
// row by a jump.
void ListSongController::reload() {
    if (scroller) scroller->ReloadData();
}

void ListSongController::LoadListSongWeek(int week) {
    // Set before the load, which reads selectedWeek to fetch the songs.
    selectedWeek = week;
    loadListSong(WEEK_SONGS, true);
}

void ListSongController::searchSong() { loadListSong(SEARCH_SONGS, false); }

void ListSongController::searchSongValueChange() { loadListSong(SEARCH_SONGS, false); }

// An empty last text makes the next search scan the whole play list instead of the previous
// result.
void ListSongController::onToggleSearchBySongName() { lastSearchText.clear(); }

void ListSongController::onToggleSearchBySinger() { lastSearchText.clear(); }

// ---- Search ---------------------------------------------------------------------------------

std::vector<std::shared_ptr<Song>> ListSongController::SearchSongs(const std::string& text) {
    const std::string plain = StringUtils::ConvertStringToUnUnicode(text);
    // Narrowing loses nothing, since a name containing "love" also contains "lo". Going from "lo"
    // to "la", or deleting letters, fails the test and scans the play list again. The comparison
    // is made before lowering, so a change of case also costs a full scan but gives the same
    // matches.
    const bool narrowing = !lastSearchText.empty() && plain.find(lastSearchText) != std::string::npos;
    const SongList source = narrowing ? listSongsSearched : PlayList();
    const std::string needle = Lower(plain);
    SongList found;
    // Two passes put title matches ahead of singer matches. A song that matches on both is kept
    // once, in the first group.
    for (const auto& song : source)
        if (Lower(song->songNameUnicode()).find(needle) != std::string::npos) found.push_back(song);
    for (const auto& song : source)
        if (Lower(song->singerUnicode()).find(needle) != std::string::npos && !Contains(found, song))
            found.push_back(song);
    // Result and text are stored as a pair: the next call trusts listSongsSearched to be the full
    // answer for lastSearchText.
    listSongsSearched = found;
    lastSearchText = plain;
    return found;
}

// Takes the first record with the id; an id the catalogue does not have is passed over silently.
void ListSongController::AddNewSongById(const std::string& id) {
    if (!songData) return;
    for (const auto& song : songData->listSong)
        if (song->id == id) {
            newSongs.push_back(song);
            return;
        }
}

// ---- Scroll and slider ----------------------------------------------------------------------

void ListSongController::OnScrollRect(float /*position*/) {
    if (!scroller || !verticalSlider || scroller->direction != engine::ListView::Direction::Vertical) return;
    // Set without notifying, since a normal change would call OnVerticalSlide and write the
    // position back into the view that is being scrolled.
    if (engine::ScrollRect* view = scroller->GetComponent<engine::ScrollRect>())
        verticalSlider->SetValueWithoutNotify(view->verticalNormalizedPosition());
}

void ListSongController::OnVerticalSlide(float value) {
    if (!scroller) return;
    if (engine::ScrollRect* view = scroller->GetComponent<engine::ScrollRect>()) view->SetVerticalNormalizedPosition(value);
}

// ---- Look-ups over the play list ------------------------------------------------------------

std::shared_ptr<Song> ListSongController::getSongByID(const std::string& id) const {
    // The play list is searched first, so it wins when an online song has the same id.
    for (const auto& song : PlayList())
        if (song->id == id) return song;
    for (const auto& song : onlineSongs)
        if (song->id == id) return song;
    return nullptr;
}

int ListSongController::GetSongIndex(const std::string& id) {
    const SongList& list = PlayList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->id == id) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Song> ListSongController::Neighbour(const std::string& id, int step) const {
    const int index = GetSongIndex(id);
    const int other = index + step;
    const SongList& list = PlayList();
    // The index is tested as well as the neighbour: an unknown id gives -1, and a step of 1 would
    // turn that into 0, the first song. At the ends, index 0 with step -1 and the last index with
    // step 1 both give null.
    if (index < 0 || other < 0 || other >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(other)];
}

std::shared_ptr<Song> ListSongController::getNextSong(const std::string& id) const { return Neighbour(id, 1); }

std::shared_ptr<Song> ListSongController::getPreviousSong(const std::string& id) const { return Neighbour(id, -1); }

int ListSongController::getStarOfNextSong(const std::string& id) const {
    auto song = getNextSong(id);
    // A missing neighbour and a neighbour without stars both read as 0; callers that need to tell
    // them apart use getNextSong.
    return song ? GameStatic::getHighScoreStar(song->id) : 0;
}

int ListSongController::getStarOfLastSong(const std::string& id) const {
    auto song = getPreviousSong(id);
    return song ? GameStatic::getHighScoreStar(song->id) : 0;
}

int ListSongController::getFirstSongLock() const { return GameStatic::getFirstSongLock(); }

void ListSongController::unlockAllSong() {
    if (!songData) {
        engine::Debug::LogError("Song Data is null");
        return;
    }
    for (const auto& song : PlayList()) GameStatic::setSongStatus(song->id, 1);
    // The rebuild follows the status writes because the tab and its rows take their lock state
    // from GameStatic.
    loadListSong(ALL_SONGS, true);
}

void ListSongController::UpdateNewSongData(SongData& data) {
    // Replaces the songs held by data instead of adding to them. Each id also fills the second and
    // fourth arguments of AddSong, and the third stays empty.
    data.ClearSongs();
    for (const std::string& id : listSongIds) data.AddSong(id, id, "", id);
}

}  // namespace game
