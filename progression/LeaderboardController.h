#pragma once
// The "Leaderboard" scene: the top players of one mode's board, the player's own row highlighted,
// and the menu button that opens it.
//
// Rules:
// - A player still named "Anonymous" is asked for a name first; the board loads once when the
//   name popup is saved or closed (not once for each).
// - On the story board, once the list is shown the stored story high score is posted; an accepted
//   post redraws the list from its answer.
// - A failed load shows "Could not load the leaderboard, please try again later!" in the warning
//   panel; while online calls are off nothing is asked and the overlay stays until Back.
// - Names are shown as plain text, so a name cannot restyle its row.

#include <vector>

#include "core/GameMode.h"
#include "core/SceneController.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/cloud/GamePlayer.h"

namespace game {

class PlayerNamePopup;
class SomethingWentWrong;

class LeaderboardItemController : public engine::ComponentOf<LeaderboardItemController> {
public:
    static constexpr engine::Color kMainPlayerColor = engine::Color::green();

    engine::Ref<engine::Text> txtPlayerName;
    engine::Ref<engine::Text> txtOrder;
    engine::Ref<engine::Text> textPlayerScore;
    engine::Ref<engine::Image> background;

    void Show(const LeaderboardPlayer& player, int order);
};

class LeaderboardController : public engine::ComponentOf<LeaderboardController, SceneController> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kLoadFailedText = "Could not load the leaderboard, please try again later!";
    static constexpr const char* kStoryHighScoreKey = "mode-story";

    // Written by the leaderboard button before the scene loads.
    static inline GameMode gameMode = GameMode::StoryMode;
    static inline engine::Color backgroundColor{1, 1, 1, 0.12f};  // a wash over the backdrop

    engine::Ref<engine::Image> background;
    engine::Ref<LeaderboardItemController> leaderboardPlayerTemplate;
    engine::Ref<engine::Transform> leaderboardContainer;
    engine::Ref<SomethingWentWrong> somethingWentWrong;
    engine::Ref<PlayerNamePopup> playerNamePopup;  // optional

    void Start() override;
    void LoadBoard();
    void ShowPlayers(const std::vector<LeaderboardPlayer>& players);
    void ShowLoadError();
    void OnBackButtonClicked();

private:
    void BindToUI(const LeaderboardPlayer& player, int order);
    void AskForName();
    bool nameSettled_ = false;  // the popup was saved or closed, and the board asked for
};

class LeaderboardButtonController : public engine::ComponentOf<LeaderboardButtonController> {
public:
    ENGINE_OPERATIONS;

    engine::Color leaderboardBackgroundColor = engine::Color::white();
    GameMode gameMode = GameMode::StoryMode;

    // Shown only while online calls are on.
    void Start() override;
    void OnClicked();
};

}  // namespace game
