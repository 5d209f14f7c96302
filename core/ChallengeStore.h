#pragma once
// Which challenge goals the player has passed, and which of them by a rewarded advert. One flag
// per goal of a node, under keys that join the node's id and the goal's id with "_" (so neither id
// may hold a "_": the road map's reader refuses such ids). A flag reads as set only when the stored
// integer is exactly 1; a missing key reads 0. Writes are left to the preference store's own
// schedule.

#include <string>

#include "core/KeyValueStore.h"

namespace game {

class IChallengeStore {
public:
    virtual ~IChallengeStore() = default;
    virtual void MarkGotOver(const std::string& challengeId, const std::string& goalId) = 0;
    virtual bool HasGotOver(const std::string& challengeId, const std::string& goalId) = 0;
    virtual void MarkGotOverByAds(const std::string& challengeId, const std::string& goalId) = 0;
    virtual bool HasGotOverByAds(const std::string& challengeId, const std::string& goalId) = 0;
    virtual void ClearGotOverByAds(const std::string& challengeId, const std::string& goalId) = 0;
    // Every node counts as got over (the debug command "uac").
    virtual void UnlockAllChallenges() = 0;
    virtual bool IsAllChallengesUnlocked() = 0;
};

class ChallengeStore : public KeyValueStore, public IChallengeStore {
public:
    static constexpr const char* kGotOverPrefix = "ChallengeStorage_GetOver_";
    static constexpr const char* kGotOverByAdsPrefix = "ChallengeStorage_GetOverByAds_";
    static constexpr const char* kUnlockAllKey = "UnlockAllChallengeKey";

    static std::string GotOverKey(const std::string& challengeId, const std::string& goalId);
    static std::string GotOverByAdsKey(const std::string& challengeId, const std::string& goalId);

    void MarkGotOver(const std::string& challengeId, const std::string& goalId) override;
    bool HasGotOver(const std::string& challengeId, const std::string& goalId) override;
    void MarkGotOverByAds(const std::string& challengeId, const std::string& goalId) override;
    bool HasGotOverByAds(const std::string& challengeId, const std::string& goalId) override;
    void ClearGotOverByAds(const std::string& challengeId, const std::string& goalId) override;
    void UnlockAllChallenges() override;
    bool IsAllChallengesUnlocked() override;

private:
    bool IsSet(const std::string& key) { return GetValue<int>(key, 0) == 1; }
};

}  // namespace game
