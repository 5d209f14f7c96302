#pragma once
// The panel of the two-player result scene ("TwoJondalGameResult"): the verdict, then the first
// player's line, then the second player's, then the buttons, one step at a time. From there the
// players replay the song, or, while the song is still locked in this mode, watch a rewarded
// advert that counts towards its two-player unlock and replays it.

#include <memory>

#include "core/GameResultSceneController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ITwoJondalGamePlay;
class ITwoJondalPlayer;

class TwoJondalGameResult : public engine::ComponentOf<TwoJondalGameResult> {
  public:
    ENGINE_OPERATIONS;

    static constexpr const char* kCheerSound = "cheeringppl";
    static constexpr const char* kStepSound = "clickText";

    engine::Ref<engine::GameObject> firstPlayerContainer;
    engine::Ref<engine::GameObject> secondPlayerContainer;
    engine::Ref<engine::GameObject> buttonContainer;
    engine::Ref<engine::Text> firstPlayerGameInformation;
    engine::Ref<engine::Text> secondPlayerGameInformation;
    engine::Ref<engine::Text> gameResult;
    engine::Ref<engine::Text> txtFirstPlayerTag;
    engine::Ref<engine::Text> txtSecondPlayerTag;
    engine::Ref<engine::Image> firstPlayerIcon;
    engine::Ref<engine::Image> secondPlayerIcon;
    engine::Ref<engine::GameObject> btnReplay;
    engine::Ref<engine::GameObject> btnUnlockAndReplay;
    float animTime = 0.5f;

    // Without a pair (a scene opened on its own) the panel says so and shows only the buttons.
    void Show(std::shared_ptr<ITwoJondalGamePlay> gamePlay);
    void OnClickBtnReplay();
    void OnClickBtnUnlockAndReplay();

    // "Draw", or "Win: " and the winner's name.
    static std::string VerdictText(const ITwoJondalGamePlay& gamePlay);
    // "Health: 0.57\nAcc: 75.00%\nPerfect: 6.25%".
    static std::string InformationText(double health, float accuracy, float perfectPercent);

  private:
    engine::Routine ShowResultCor(std::shared_ptr<ITwoJondalGamePlay> gamePlay);
    engine::Routine ReplayFromResultCor();
    void ShowPlayer(ITwoJondalPlayer& player, bool lost, double health, engine::Image* icon, engine::Text* tag,
                    engine::Text* information, engine::GameObject* container);
    void OnUnlockAdvertWatched();
};

// The result scene's controller: the two-player panel instead of the song result or game over,
// and no activity (the match pushed its own).
class TwoJondalGameResultController
    : public engine::ComponentOf<TwoJondalGameResultController, GameResultSceneController> {
  public:
    engine::Ref<TwoJondalGameResult> twoJondalGameResult;
    void ShowOutcomeScreen() override;
};

}  // namespace game
