/*
 * Fills the panel for a broken run and forwards its two buttons to ChallengeResultActions. Show
 * keeps the node and goal because the advert unlock, pressed later, needs both.
 */
#include "progression/challenge/ChallengeBrokenGameResult.h"

#include "engine/ui/Text.h"
#include "progression/AchievementCondition.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"
#include "progression/challenge/ChallengeResultActions.h"

namespace game {

const engine::OperationTable* ChallengeBrokenGameResult::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("OnUnlockByAdsButtonClicked", &ChallengeBrokenGameResult::OnUnlockByAdsButtonClicked),
         engine::Op("OnClickBtnReplay", &ChallengeBrokenGameResult::OnClickBtnReplay)});
    return &table;
}

void ChallengeBrokenGameResult::Show(std::shared_ptr<BaseChallenge> node, std::shared_ptr<ChallengeAchievement> shown,
                                     const std::shared_ptr<BrokeChallengeContext>& context) {
    challenge = std::move(node);
    goal = std::move(shown);
    // The text comes from the record held in the broken run's context. If the goal, the context or
    // its record is null, the text is emptied, so nothing from an earlier Show stays behind.
    if (engine::Text* text = txtContent.get())
        text->text = goal && context && context->matchRecorder ? goal->LiveUpdate(*context->matchRecorder)
                                                               : std::string();
    if (engine::GameObject* button = btnUnlockWithAds.get())
        button->SetActive(challenge && ChallengeResultActions::OffersUnlock(*challenge));
    // Activated last, so the text and the unlock button are already set when the panel appears.
    gameObject()->SetActive(true);
}

void ChallengeBrokenGameResult::OnUnlockByAdsButtonClicked() {
    ChallengeResultActions::UnlockWithAdvert(challenge, goal, challengeController);
}

void ChallengeBrokenGameResult::OnClickBtnReplay() { StartCoroutine(ChallengeResultActions::ReplayCor()); }

}  // namespace game
