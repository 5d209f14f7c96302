/*
 * Keeps which challenge node and goal are being played and judges runs against that goal.
 * SetPlaying fills the static pair; Match and IsBroke then take the goal from it, not from the
 * node's own list, and answer false while it is empty. A match is written to the challenge store
 * through the goal, where IsGotOver looks for it.
 */
#include "progression/challenge/BaseChallenge.h"

#include "core/AnalyticsEventLoggers.h"
#include "core/GameStatics.h"
#include "core/StoreProvider.h"
#include "progression/challenge/ChallengeAchievement.h"

namespace game {

namespace {
// The bool exists so that its initialiser runs and registers the reset during static
// initialisation.
const bool kResetRegistered = [] {
    RegisterStaticReset(&BaseChallenge::ResetPlaying);
    return true;
}();
}  // namespace

std::vector<std::shared_ptr<BaseChallenge>> BaseChallenge::NextChallenges() const {
    std::vector<std::shared_ptr<BaseChallenge>> next;
    next.reserve(nextChallenges.size());
    for (const std::weak_ptr<BaseChallenge>& entry : nextChallenges)
        if (std::shared_ptr<BaseChallenge> node = entry.lock()) next.push_back(std::move(node));
    return next;
}

bool BaseChallenge::HasNextChallenge() const {
    for (const std::weak_ptr<BaseChallenge>& entry : nextChallenges)
        if (!entry.expired()) return true;
    return false;
}

bool BaseChallenge::IsGotOver() const {
    // A goal passed by ads counts too, since PassByAds sets the same mark that IsPassed reads.
    for (const std::shared_ptr<ChallengeAchievement>& goal : challengeAchievements)
        if (goal && goal->IsPassed(id)) return true;
    return StoreProvider::instance.ChallengeStore().IsAllChallengesUnlocked();
}

void BaseChallenge::SetPlaying(std::shared_ptr<ChallengeAchievement> goal) {
    // The node must already be owned by a shared_ptr, or shared_from_this throws bad_weak_ptr.
    PlayingChallenge = shared_from_this();
    PlayingChallengeAchievement = std::move(goal);
}

bool BaseChallenge::Match(const std::shared_ptr<IGameActivity>& activity) {
    // The local copy keeps the goal alive even if the static pointer changes during the calls
    // below.
    const std::shared_ptr<ChallengeAchievement> goal = PlayingChallengeAchievement;
    if (!goal) return false;
    const bool matched = goal->Match(activity.get());
    if (matched) {
        goal->PassByPlaying(id);
        const std::string challengeId = PlayingChallenge ? PlayingChallenge->id : id;
        AnalyticsEventLoggers::instance.ChallengeEventLogger().OnChallengeCollected(challengeId, goal->id);
    }
    return matched;
}

bool BaseChallenge::IsBroke(const std::shared_ptr<MatchRecorder>& record) {
    const std::shared_ptr<ChallengeAchievement> goal = PlayingChallengeAchievement;
    return goal && record && goal->IsBroke(*record);
}

void BaseChallenge::ResetPlaying() {
    PlayingChallenge = nullptr;
    PlayingChallengeAchievement = nullptr;
    VerticalMapScrollValue = 0.0f;
}

}  // namespace game
