/*
 * Keeps each goal's progress as integer flags in the key-value store: marking writes 1, and
 * queries go through IsSet. The passed flag and the by-advert flag have separate keys, so setting
 * one leaves the other alone.
 */
#include "core/ChallengeStore.h"

namespace game {

// Ids "n3" and "g1" give "ChallengeStorage_GetOver_n3_g1". Changing the format would lose the
// flags players already have.
std::string ChallengeStore::GotOverKey(const std::string& challengeId, const std::string& goalId) {
    return kGotOverPrefix + challengeId + "_" + goalId;
}

std::string ChallengeStore::GotOverByAdsKey(const std::string& challengeId, const std::string& goalId) {
    return kGotOverByAdsPrefix + challengeId + "_" + goalId;
}

void ChallengeStore::MarkGotOver(const std::string& challengeId, const std::string& goalId) {
    SetValue<int>(GotOverKey(challengeId, goalId), 1);
}

bool ChallengeStore::HasGotOver(const std::string& challengeId, const std::string& goalId) {
    return IsSet(GotOverKey(challengeId, goalId));
}

void ChallengeStore::MarkGotOverByAds(const std::string& challengeId, const std::string& goalId) {
    SetValue<int>(GotOverByAdsKey(challengeId, goalId), 1);
}

bool ChallengeStore::HasGotOverByAds(const std::string& challengeId, const std::string& goalId) {
    return IsSet(GotOverByAdsKey(challengeId, goalId));
}

void ChallengeStore::ClearGotOverByAds(const std::string& challengeId, const std::string& goalId) {
    // Writing 0 is enough, as IsSet accepts only 1.
    SetValue<int>(GotOverByAdsKey(challengeId, goalId), 0);
}

// Sets one separate flag that HasGotOver does not look at, so callers have to ask for both.
void ChallengeStore::UnlockAllChallenges() { SetValue<int>(kUnlockAllKey, 1); }

bool ChallengeStore::IsAllChallengesUnlocked() { return IsSet(kUnlockAllKey); }

}  // namespace game
