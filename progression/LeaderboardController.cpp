/*
 * Shows one mode's board as a list of rows and opens that screen from a menu button. The button
 * leaves the mode and colour in static fields, which the controller reads once its scene starts.
 * Start goes to LoadBoard directly or through the name popup, and the answer ends in ShowPlayers
 * or ShowLoadError. Callbacks hold the controller through a Ref and do nothing once it is gone,
 * since the player may leave while an answer is pending.
 */
#include "progression/LeaderboardController.h"

#include <memory>
#include <string>

#include "core/AnalyticsEventLoggers.h"
#include "core/GameConfig.h"
#include "core/PlayerStatsStore.h"
#include "core/StoreProvider.h"
#include "core/StringUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/World.h"
#include "menus/MenuPopups.h"
#include "menus/SceneLoading.h"
#include "progression/CommonUtils.h"
#include "progression/LeaderboardService.h"
#include "services/support/PlayerNamePopup.h"

namespace game {

namespace {
void HideLoadingOverlay() {
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
}
}  // namespace

void LeaderboardItemController::Show(const LeaderboardPlayer& player, int order) {
    if (engine::Text* t = txtOrder.get()) t->text = std::to_string(order);
    if (engine::Text* t = txtPlayerName.get()) {
        t->supportRichText = false;
        t->text = player.Name();
    }
    // White is written for the other players too, so a row does not depend on the colour set in
    // the template.
    if (engine::Image* b = background.get()) b->color = player.IsMainPlayer() ? kMainPlayerColor : engine::Color::white();
    if (engine::Text* t = textPlayerScore.get()) t->text = StringUtils::getNumberDot(player.score);
}

const engine::OperationTable* LeaderboardController::Operations() const {
    // Built on the first call and shared by all instances; the parent's table is passed in so its
    // operations are included.
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("OnBackButtonClicked", &LeaderboardController::OnBackButtonClicked)});
    return &table;
}

void LeaderboardController::Start() {
    SceneController::Start();
    if (engine::Image* b = background.get()) b->color = backgroundColor;
    // Without a popup in the scene there is no way to ask, so the board loads even for a player
    // with no name.
    if (StoreProvider::instance.PlayerProfileStore().HasPlayerName() || !playerNamePopup) {
        LoadBoard();
        return;
    }
    AskForName();
}

// Called only when the popup is set, which is why the pointer is used untested. The overlay is
// ended here because otherwise it would stay up until the board's answer, which cannot come before
// the popup is settled.
void LeaderboardController::AskForName() {
    HideLoadingOverlay();
    PlayerNamePopup* popup = playerNamePopup.get();
    engine::Ref<LeaderboardController> self(this);
    // Saving hides the popup too, so both callbacks come for one save: the board loads once.
    auto settle = [self] {
        LeaderboardController* controller = self.get();
        if (!controller || controller->nameSettled_) return;
        // Set before loading, so a second callback finds it whether the answer comes at once or
        // later.
        controller->nameSettled_ = true;
        controller->LoadBoard();
    };
    popup->onPlayerNameChanged = [settle](const std::string&) { settle(); };
    popup->onClose = settle;
    popup->Show();
}

// The board may answer from its cache before this returns. For a backend answer, the service's own
// reference keeps the board alive, as the pointer obtained here ends with the statement.
void LeaderboardController::LoadBoard() {
    engine::Ref<LeaderboardController> self(this);
    LeaderboardService::Instance().GetGameModeLeaderboard(gameMode)->LoadLeaderboard(
        [self](const std::vector<LeaderboardPlayer>& players) {
            if (LeaderboardController* c = self.get()) c->ShowPlayers(players);
        },
        [self] {
            if (LeaderboardController* c = self.get()) c->ShowLoadError();
        });
}

// Runs again when a story post is accepted. The list passed in is the board's own cache, which
// that answer replaces, so the rows are built before the post is made and the list is not read
// afterwards.
void LeaderboardController::ShowPlayers(const std::vector<LeaderboardPlayer>& players) {
    HideLoadingOverlay();
    // Rows from an earlier call are removed first, or the redraw would add a second list below the
    // old one.
    if (engine::Transform* container = leaderboardContainer.get())
        CommonUtils::DestroyChildren<LeaderboardItemController>(container->gameObject());
    // Places count from 1: index 0 is shown as 1. Equal scores still get different places.
    for (size_t i = 0; i < players.size(); ++i) BindToUI(players[i], static_cast<int>(i) + 1);
    if (gameMode != GameMode::StoryMode) return;
    engine::Ref<LeaderboardController> self(this);
    // The redraw ends by itself. With a high score of 1200 and a posted best of 900, 1200 is sent
    // and stored; the second ShowPlayers asks to post 1200 again and PostScore returns, as the
    // best is no longer lower. A failed post leaves the list as it is.
    LeaderboardService::Instance().GetGameModeLeaderboard(GameMode::StoryMode)->PostScore(
        PlayerStatsStore::GetHighScore(kStoryHighScoreKey),
        [self](const std::vector<LeaderboardPlayer>& shown) {
            if (LeaderboardController* c = self.get()) c->ShowPlayers(shown);
        },
        nullptr);
}

void LeaderboardController::ShowLoadError() {
    HideLoadingOverlay();
    if (SomethingWentWrong* warning = somethingWentWrong.get()) warning->ShowWarning(kLoadFailedText);
}

void LeaderboardController::BindToUI(const LeaderboardPlayer& player, int order) {
    LeaderboardItemController* item = leaderboardPlayerTemplate.get();
    engine::Transform* container = leaderboardContainer.get();
    // Without a template or a container no row can be made, and the list stays empty.
    if (!item || !container) return;
    LeaderboardItemController* row = engine::Instantiate(item, container);
    // Switched on explicitly, so the template itself can stay hidden in the scene.
    row->gameObject()->SetActive(true);
    row->Show(player, order);
    CommonUtils::AttachTo(row->transform(), container);
}

void LeaderboardController::OnBackButtonClicked() { SceneController::LoadScene(SCENE_MODE_SELECT); }

const engine::OperationTable* LeaderboardButtonController::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnClicked", &LeaderboardButtonController::OnClicked)});
    return &table;
}

// The setting is a number: 0 or a negative value hides the button.
void LeaderboardButtonController::Start() { gameObject()->SetActive(GameConfig::isApiEnabled > 0); }

void LeaderboardButtonController::OnClicked() {
    // Both statics must be written before the load is requested, because the new scene's
    // controller reads them from its Start onwards.
    LeaderboardController::backgroundColor = leaderboardBackgroundColor;
    LeaderboardController::gameMode = gameMode;
    // The screen's own controller loads it: held back behind the overlay, the gated interstitial
    // and the usual delays, and only the first tap counts.
    if (SceneController* scene = SceneController::ins.get()) scene->LoadScene(SceneController::SCENE_LEADERBOARD);
    else engine::SceneManager::LoadScene(SceneController::SCENE_LEADERBOARD);
    AnalyticsEventLoggers::instance.NavigationMenuEventLogger().Click(std::string("Leaderboard_") + ToString(gameMode));
}

}  // namespace game
