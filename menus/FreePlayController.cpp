/*
 * Connects the tabs, the song list and the unlock panel of one scene. Start sets the game mode,
 * picks the first tab and then ends the loading screen. selectListSong asks the list controller
 * for the songs of a tab, OpenSubScreen turns a saved name into a search, and the unlock methods
 * work through unlockSongList, with unlockSongID as the song now on show.
 */
#include "menus/FreePlayController.h"

#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "menus/ListSongController.h"
#include "menus/SceneLoading.h"
#include "menus/SongUI.h"

namespace game {

// Maps names to methods on top of the base class's table; being static, it is built on the first
// call and shared by all instances.
const engine::OperationTable* FreePlayController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("selectListSong", &FreePlayController::selectListSong),
                              engine::Op("OnBackButtonClick", &FreePlayController::OnBackButtonClick),
                              engine::Op("hideUnlockSongScreen", &FreePlayController::hideUnlockSongScreen),
                              engine::Op("checkAndShowUnlockSong", &FreePlayController::checkAndShowUnlockSong)});
    return &table;
}

void FreePlayController::Start() {
    Super::Start();
    if (LevelController* level = LevelController::ins.get()) {
        level->eventId = "";
        level->SetGameMode(gameMode);
    }
    // selectedTab_ starts at -1, so the default tab is not taken for a repeated choice, which
    // selectListSong ignores.
    selectListSong(headerTabDefault);
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
}

void FreePlayController::Switch(const engine::Ref<TabHeader>& tab, bool on) {
    if (TabHeader* t = tab.get()) t->setActive(on);
}

void FreePlayController::selectListSong(int tab) {
    if (tab == selectedTab_) return;
    selectedTab_ = tab;
    ListSongController* list = listSongController.get();
    switch (tab) {
        case ListSongController::ALL_SONGS:
            if (list) list->loadListSong(ListSongController::ALL_SONGS, true);
            break;
        case ListSongController::FAVOURITE_SONGS:
            Switch(tabAllSongs, false);
            Switch(tabFavoriteSongs, true);
            Switch(tabYoutubeSongs, false);
            if (list) list->loadListSong(ListSongController::FAVOURITE_SONGS, true);
            Switch(tabNewsSongs, false);
            break;
        case ListSongController::YOUTUBE_SONGS:
            Switch(tabAllSongs, false);
            Switch(tabFavoriteSongs, false);
            Switch(tabYoutubeSongs, true);
            Switch(tabNewsSongs, false);
            if (list) list->loadListSong(ListSongController::YOUTUBE_SONGS, true);
            break;
        case ListSongController::NEWS_SONGS:
            Switch(tabAllSongs, false);
            Switch(tabFavoriteSongs, false);
            Switch(tabYoutubeSongs, false);
            Switch(tabNewsSongs, true);
            if (list) list->loadListSong(ListSongController::NEWS_SONGS, true);
            break;
        default: break;
    }
}

void FreePlayController::OnBackButtonClick() { LoadScene(SCENE_MODE_SELECT); }

void FreePlayController::OpenSubScreen(const std::string& name) {
    Super::OpenSubScreen(name);
    // With position 0, rfind matches only at the start. For "search_abc" it returns 0, and cutting
    // off the seven characters of the prefix leaves "abc".
    if (currentSubScreen.rfind(kSearchPrefix, 0) != 0) return;
    StartCoroutine(OpenSearch(currentSubScreen.substr(std::string(kSearchPrefix).size())));
    OnCloseSubScreen();
}

// The text is taken by value because the coroutine uses it after a wait, when the caller's string
// may be gone.
engine::Routine FreePlayController::OpenSearch(std::string text) {
    co_await engine::FixedStep();
    ListSongController* list = listSongController.get();
    if (!list) co_return;
    // Sets the field silently, then calls the search by hand, so it does not also run through the
    // field's change event.
    if (list->searchInputField) list->searchInputField->SetTextWithoutNotify(text);
    list->searchSongValueChange();
}

void FreePlayController::ShowUnlockPanel(const std::shared_ptr<Song>& song) {
    if (SongUI* row = unlockSongUI.get()) row->updateInfo(song);
    engine::GameObject* panel = unlockSongScreen.get();
    if (!panel) return;
    panel->SetActive(true);
    panel->transform()->SetLocalScale({0, 0, 0});
    engine::tween::Scale(panel->transform(), 1.0f, 0.5f);
}

void FreePlayController::checkAndShowUnlockSong() {
    engine::Debug::Log("unlockSongID :: " + unlockSongID);
    // An empty ID means no song is on show, so the next one comes from the front of the queue.
    // That entry is removed whether or not its song is found, so an unknown ID cannot block the
    // queue.
    if (unlockSongID.empty()) {
        if (unlockSongList.empty()) return;
        if (auto song = GameStatic::getSongByID(unlockSongList.front())) {
            unlockSongID = song->id;
            ShowUnlockPanel(song);
        }
        unlockSongList.erase(unlockSongList.begin());
        return;
    }
    if (ListSongController* list = listSongController.get())
        if (auto song = list->getSongByID(unlockSongID)) ShowUnlockPanel(song);
}

void FreePlayController::hideUnlockSongScreen() {
    if (unlockSongScreen) unlockSongScreen->SetActive(false);
    // Must be cleared before the check, which would otherwise present the same song again. With a
    // and b waiting, the first check shows a, hiding it shows b, and hiding that finds the queue
    // empty.
    unlockSongID.clear();
    checkAndShowUnlockSong();
}

}  // namespace game
