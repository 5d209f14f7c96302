#include "progression/challenge/ChallengeAchievement.h"

#include "core/StoreProvider.h"

namespace game {

std::vector<GameMode> ChallengeAchievement::GameModes() const {
    if (gameModes.empty()) return {GameMode::FreePlay};
    return gameModes;
}

void ChallengeAchievement::PassByPlaying(const std::string& challengeId) {
    IChallengeStore& store = StoreProvider::instance.ChallengeStore();
    store.MarkGotOver(challengeId, id);
    store.ClearGotOverByAds(challengeId, id);
}

void ChallengeAchievement::PassByAds(const std::string& challengeId) {
    IChallengeStore& store = StoreProvider::instance.ChallengeStore();
    store.MarkGotOver(challengeId, id);
    store.MarkGotOverByAds(challengeId, id);
}

bool ChallengeAchievement::IsPassed(const std::string& challengeId) const {
    return StoreProvider::instance.ChallengeStore().HasGotOver(challengeId, id);
}

bool ChallengeAchievement::IsPassedByAds(const std::string& challengeId) const {
    return StoreProvider::instance.ChallengeStore().HasGotOverByAds(challengeId, id);
}

}  // namespace game
