/*
 * Shows the outcome of a finished challenge song and handles the panel's buttons. Show reads the
 * verdict that the run left in DataTransaction, so it must be called after the finished song has
 * been judged. It keeps the node and goal for the advert unlock; replay and unlock go through
 * ChallengeResultActions, and the road map button loads its scene through the result scene's
 * controller.
 */
#include "progression/challenge/ChallengeGameResult.h"

#include "core/DataTransaction.h"
#include "core/GameResultSceneController.h"
#include "core/SceneController.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"
#include "progression/challenge/ChallengeController.h"
#include "progression/challenge/ChallengeResultActions.h"

namespace game {

namespace {
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

const engine::OperationTable* ChallengeGameResult::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("OnClickBtnRoadMap", &ChallengeGameResult::OnClickBtnRoadMap)});
    return &table;
}

void ChallengeGameResult::Show(std::shared_ptr<BaseChallenge> node, std::shared_ptr<ChallengeAchievement> shown,
                               const std::shared_ptr<FinishedSongActivity>& finished) {
    challenge = std::move(node);
    goal = std::move(shown);
    const DataTransaction* handover = DataTransaction::instance.get();
    // A missing handover counts as not passed. A WIN with challengeGoalPassed false also gives
    // false, so the panel shows LOSE and offers a replay.
    passed = handover && handover->gameResult == GameResultKind::WIN && handover->challengeGoalPassed;
    if (engine::Text* text = txtGameResult.get()) text->text = passed ? kWinText : kLoseText;
    if (engine::Text* text = txtResult.get()) {
        // The end texts need the finished song's condition as a MatchCondition. If the activity is
        // null or carries another kind, the text is emptied.
        auto condition = finished ? std::dynamic_pointer_cast<MatchCondition>(finished->GetCondition()) : nullptr;
        text->text = goal && condition ? goal->EndUpdate(condition) : std::string();
    }
    SetActive(btnHome.get(), true);
    SetActive(btnNext.get(), passed);
    SetActive(btnReplay.get(), !passed);
    // Next and replay exclude each other; unlock can only appear beside replay, when the node
    // offers it.
    SetActive(btnUnlockAndNext.get(), !passed && challenge && ChallengeResultActions::OffersUnlock(*challenge));
    gameObject()->SetActive(true);
}

void ChallengeGameResult::OnClickBtnUnlockAndNext() {
    engine::Debug::Log("GET OVER GAME RESULT!!!");
    ChallengeResultActions::UnlockWithAdvert(challenge, goal, challengeController);
}

void ChallengeGameResult::OnClickBtnReplay() { StartCoroutine(ChallengeResultActions::ReplayCor()); }

void ChallengeGameResult::OnClickBtnRoadMap() {
    if (GameResultSceneController* scene = GameResultSceneController::ins.get())
        scene->LoadScene(SceneController::SCENE_CHALLENGE);
}

// Waits one frame and then reports the animation as done, without animating anything.
engine::Routine ChallengeGameResult::UpdateInfo() {
    co_await engine::NextFrame();
    isAnimationDone = true;
}

}  // namespace game
