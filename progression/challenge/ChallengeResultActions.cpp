/*
 * Holds the steps shared by the result panels: deciding on the unlock offer, running the advert
 * and its reward, and replaying the song. UnlockWithAdvert ends in UnlockByAds or NoAdvert.
 * Nothing is stored here, so each step works from its arguments or from singletons.
 */
#include "progression/challenge/ChallengeResultActions.h"

#include "core/AnalyticsEventLoggers.h"
#include "core/GameResultSceneController.h"
#include "engine/Log.h"
#include "menus/ToastManager.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"
#include "progression/challenge/ChallengeController.h"
#include "services/AdsManager.h"

namespace game {

bool ChallengeResultActions::OffersUnlock(const BaseChallenge& challenge) {
    // One passed goal is enough to end the offer; null goals are skipped, and a node with no goals
    // depends on HasNextChallenge alone.
    for (const std::shared_ptr<ChallengeAchievement>& goal : challenge.ChallengeAchievements())
        if (goal && goal->IsPassed(challenge.id)) return false;
    return challenge.HasNextChallenge();
}

void ChallengeResultActions::UnlockWithAdvert(std::shared_ptr<BaseChallenge> challenge,
                                              std::shared_ptr<ChallengeAchievement> goal,
                                              engine::Ref<ChallengeController> map) {
    AdsManager* ads = AdsManager::ins.get();
    if (!ads || !challenge || !goal) {
        NoAdvert();
        return;
    }
    // The reward callback shares ownership of challenge and goal, so both outlive the caller; the
    // map is looked up only when the reward arrives.
    ads->ShowRewardedAd(
        [challenge, goal, map] { UnlockByAds(*challenge, *goal, map.get()); }, &ChallengeResultActions::NoAdvert,
        nullptr, /*hideLoading=*/true);
}

void ChallengeResultActions::UnlockByAds(BaseChallenge& challenge, ChallengeAchievement& goal,
                                         ChallengeController* map) {
    goal.PassByAds(challenge.id);
    if (map) map->Show();
    AnalyticsEventLoggers::instance.ChallengeEventLogger().OnWatchAdsToGetOver(challenge.id, goal.id);
}

void ChallengeResultActions::NoAdvert() {
    engine::Debug::Log("No ads avaiable now");
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kNoAdsToast);
}

engine::Routine ChallengeResultActions::ReplayCor() {
    if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->StartLoadNextLevel();
    co_await engine::Wait(kReplayDelay);
    // Looked up again, because the scene controller may have gone during the wait.
    if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->ReplayLevel();
}

}  // namespace game
