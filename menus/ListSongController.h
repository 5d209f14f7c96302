#pragma once
// The free-play song list: builds the rows of the selected tab (every song up to the configured
// week, favourites, a search, the new songs, one week), puts a notice row where songs start to be
// locked behind stars, numbers the rows, and serves the list view as its data source. Rows are
// filled through SongUI::SetInfo only while they are in view.
//
// Searches narrow the previous result while the player keeps typing: when the new text contains
// the last one, only the last result is scanned.

#include <memory>
#include <string>
#include <vector>

#include "core/Song.h"
#include "core/SongData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class SongUI;

class ListSongController : public engine::ComponentOf<ListSongController>, public engine::IListViewDataSource {
public:
    ENGINE_OPERATIONS;
    static constexpr int ALL_SONGS = 1;
    static constexpr int FAVOURITE_SONGS = 2;
    static constexpr int SEARCH_SONGS = 3;
    static constexpr int YOUTUBE_SONGS = 4;
    static constexpr int NEWS_SONGS = 5;
    static constexpr int WEEK_SONGS = 6;
    static constexpr int kNoNoticeRow = 9999;
    static constexpr float kNoticeRowHeight = 120.0f;
    static constexpr float kSongRowHeight = 300.0f;
    static constexpr float kContentDepth = 220.0f;
    static constexpr const char* kNoticeId = "text_notice";
    static constexpr const char* kNewSongsKey = "recent_add_new_songs";
    static constexpr const char* kOnlineToast = "Cần mạng để chơi bài hát trong khu vực này !!!";
    static constexpr const char* kNewSongsToast = "New songs update!!!";

    engine::Ref<engine::ListView> scroller;
    engine::Ref<SongUI> songTemplate;
    engine::Ref<engine::ListViewCell> textNoticeSongTemplate;
    engine::Ref<engine::Slider> verticalSlider;  // optional, kept in step with the list
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::Text> informText;  // shown when a search finds nothing
    int noticeRowIndex = kNoNoticeRow;     // where the notice row stands in listSongs
    std::vector<std::shared_ptr<Song>> listSongs;  // the rows shown, the notice placeholder among them
    std::vector<std::shared_ptr<Song>> listSongsSearched;
    std::vector<std::shared_ptr<Song>> newSongs;
    std::shared_ptr<SongData> songData;  // the scene's catalogue when not set
    int currentTab = 0;
    std::string lastSearchText;  // accent-free text of the last search
    int selectedWeek = -1;       // the week the WEEK tab shows
    int savedStartIndex = 0;     // first row in view when the list was last hidden

    static inline std::vector<std::string> listSongIds;
    static inline std::vector<std::shared_ptr<Song>> unlockedWeekSongs;  // the ALL tab's source
    static inline std::vector<std::shared_ptr<Song>> onlineSongs;

    void Start() override;
    void OnDisable() override;

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListViewCell* GetCellView(engine::ListView& list, int dataIndex) override;

    void loadListSong(int tab, bool jumpToFirstLocked);
    void reloadData();
    void reload();
    void LoadListSongWeek(int week);
    void searchSong();
    void searchSongValueChange();
    void onToggleSearchBySongName();
    void onToggleSearchBySinger();
    std::vector<std::shared_ptr<Song>> SearchSongs(const std::string& text);
    void AddNewSongById(const std::string& id);
    void OnScrollRect(float position);
    void OnVerticalSlide(float value);
    std::shared_ptr<Song> getSongByID(const std::string& id) const;
    static int GetSongIndex(const std::string& id);
    std::shared_ptr<Song> getNextSong(const std::string& id) const;
    std::shared_ptr<Song> getPreviousSong(const std::string& id) const;
    int getStarOfNextSong(const std::string& id) const;
    int getStarOfLastSong(const std::string& id) const;
    int getFirstSongLock() const;
    void unlockAllSong();
    static void UpdateNewSongData(SongData& data);

    // The placeholder record of the notice row.
    static std::shared_ptr<Song> NoticeRow();

private:
    void BuildAllSongs();
    void BuildFavourites();
    void JumpAfterLoad(int firstLocked, bool jumpToFirstLocked);
    std::string SearchBoxText() const;
    std::shared_ptr<Song> Neighbour(const std::string& id, int step) const;
};

}  // namespace game
