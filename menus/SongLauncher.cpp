/*
 * Turns key presses and button taps into the start of a song. Both inputs meet in Choose, which
 * moves the highlight and hands the song and difficulty to Play. Play enters the game directly or
 * waits for an asset pack first, and EnterGame fills in the play state before it asks for the
 * scene. The highlight is one index into choices, read row by row, and the methods that change it
 * call ShowFocus afterwards to update the marks and the scroll position.
 */
#include "menus/SongLauncher.h"

#include <algorithm>

#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/SceneLoading.h"
#include "services/AssetDeliveryDownload.h"

namespace game {

const engine::OperationTable* SongLauncher::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("Choose", &SongLauncher::Choose)});
    return &table;
}

void SongLauncher::Start() {
    // A way home from a song covers the screen with the loading overlay until here.
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    // With no choices, size minus one is -1; the inner max lifts the upper bound to 0, because
    // std::clamp needs a low bound that is not above the high one.
    focused = std::clamp(focused, 0, std::max(0, static_cast<int>(choices.size()) - 1));
    ShowFocus();
}

void SongLauncher::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        engine::Application::Quit();
        // Leaves at once so that a Return pressed in the same frame does not also start a song.
        return;
    }
    if (Input::GetKeyDown(KeyCode::Left)) MoveFocus(-1, 0);
    if (Input::GetKeyDown(KeyCode::Right)) MoveFocus(1, 0);
    if (Input::GetKeyDown(KeyCode::Up)) MoveFocus(0, -1);
    if (Input::GetKeyDown(KeyCode::Down)) MoveFocus(0, 1);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) Choose(focused);
}

void SongLauncher::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(choices.size())) return;
    focused = index;
    ShowFocus();
    Play(choices[static_cast<size_t>(index)].songId, choices[static_cast<size_t>(index)].difficulty);
}

void SongLauncher::Play(const std::string& songId, Difficulty difficulty) {
    if (leaving_) return;
    LevelController* level = LevelController::ins.get();
    if (!level) {
        engine::Debug::LogError("SongLauncher: no play state to start " + songId + " with");
        return;
    }
    // Set after the play state is found, so the error return above leaves the choices usable. A
    // failed pack clears it again.
    leaving_ = true;
    std::shared_ptr<Song> song = level->songData ? level->songData->FindSong(songId) : nullptr;
    if (song && !song->isIncludeInBuild) {
        // The match takes the stage of such a song from its asset pack, so the pack comes first.
        engine::Ref<SongLauncher> self(this);
        // The pack may answer after this launcher is gone, so both callbacks hold a Ref and look
        // it up when they run.
        AssetDeliveryDownload::Instance()->LoadPack(
            song,
            [self, songId, difficulty] {
                if (SongLauncher* launcher = self.get()) launcher->EnterGame(songId, difficulty);
            },
            [self, songId] {
                engine::Debug::LogError("SongLauncher: the asset pack of " + songId + " cannot be had");
                if (SongLauncher* launcher = self.get()) launcher->leaving_ = false;
            });
        return;
    }
    EnterGame(songId, difficulty);
}

void SongLauncher::EnterGame(const std::string& songId, Difficulty difficulty) {
    LevelController* level = LevelController::ins.get();
    if (!level) return;
    level->gameDifficultMode = difficulty;
    level->StartGame(GameMode::FreePlay, songId, false);
    engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}

void SongLauncher::MoveFocus(int columnStep, int rowStep) {
    const int count = static_cast<int>(choices.size());
    if (count == 0 || columns <= 0) return;
    // Rounds up so that a short last row counts: 7 choices in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int column = std::clamp(focused % columns + columnStep, 0, columns - 1);
    const int row = std::clamp(focused / columns + rowStep, 0, rows - 1);
    // The last row may have no cell in this column. With 7 choices in 3 columns, Down from index 5
    // aims at 2 * 3 + 2 = 8 and lands on 6.
    focused = std::min(row * columns + column, count - 1);
    ShowFocus();
}

void SongLauncher::ShowFocus() {
    for (size_t i = 0; i < choices.size(); ++i)
        if (engine::GameObject* mark = choices[i].focusMark.get()) mark->SetActive(static_cast<int>(i) == focused);
    KeepFocusInView();
}

void SongLauncher::KeepFocusInView() {
    engine::ScrollRect* scroll = scroller.get();
    if (!scroll || !scroll->content || focused < 0 || focused >= static_cast<int>(choices.size())) return;
    engine::GameObject* mark = choices[static_cast<size_t>(focused)].focusMark.get();
    auto* markRect = mark ? mark->transformAs<engine::RectTransform>() : nullptr;
    auto* view = scroll->viewport ? scroll->viewport.get() : scroll->gameObject()->transformAs<engine::RectTransform>();
    if (!markRect || !view) return;
    engine::Vector3 m[4], v[4];  // bottom left, top left, top right, bottom right
    markRect->GetWorldCorners(m);
    view->GetWorldCorners(v);
    float shift = 0;  // world units the content moves up
    // The top edge is tested first, so a mark taller than the view lines up at its top. For a view
    // from 0 to 10, a mark from 11 to 13 gives 10 - 13 = -3, and one from -2 to 1 gives 0 - (-2) =
    // 2.
    if (m[1].y > v[1].y) shift = v[1].y - m[1].y;
    else if (m[0].y < v[0].y) shift = v[0].y - m[0].y;
    if (shift == 0) return;
    const float scale = scroll->content->lossyScale().y;
    if (scale <= 0) return;
    scroll->StopMovement();
    engine::Vector2 at = scroll->content->anchoredPosition();
    // The shift is in world units but the anchored position is in local ones: a shift of 3 at a
    // scale of 0.5 moves the content by 6.
    at.y += shift / scale;
    scroll->content->SetAnchoredPosition(at);
}

}  // namespace game
