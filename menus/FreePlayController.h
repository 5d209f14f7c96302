#pragma once
// The free-play scene's controller ("LevelSelect2"): sets the play state for free play, shows the
// first tab, answers Back, and opens a search when another screen saved "search_<text>" as this
// scene's sub-screen (the achievement list does, to open the list on a song). It also presents
// newly unlocked songs one after another on the unlock panel.

#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "menus/TabHeader.h"

namespace game {

class ListSongController;
class SongUI;

class FreePlayController : public engine::ComponentOf<FreePlayController, SceneController> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kSearchPrefix = "search_";

    engine::Ref<engine::GameObject> unlockSongScreen;  // the panel presenting an unlocked song
    engine::Ref<TabHeader> tabAllSongs;
    engine::Ref<TabHeader> tabNewsSongs;
    engine::Ref<TabHeader> tabFavoriteSongs;
    engine::Ref<TabHeader> tabYoutubeSongs;
    engine::Ref<SongUI> unlockSongUI;  // the row inside the unlock panel
    engine::Ref<ListSongController> listSongController;
    std::string unlockSongID;                 // the song the unlock panel shows
    std::vector<std::string> unlockSongList;  // songs waiting for the unlock panel
    int headerTabDefault = 1;                 // the tab shown when the scene starts
    GameMode gameMode = GameMode::FreePlay;

    void Start() override;
    void OpenSubScreen(const std::string& name) override;

    void selectListSong(int tab);
    void OnBackButtonClick();
    void hideUnlockSongScreen();
    void checkAndShowUnlockSong();
    int selectedTab() const { return selectedTab_; }

private:
    engine::Routine OpenSearch(std::string text);
    void ShowUnlockPanel(const std::shared_ptr<Song>& song);
    static void Switch(const engine::Ref<TabHeader>& tab, bool on);
    int selectedTab_ = -1;
};

}  // namespace game
