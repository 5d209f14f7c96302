#pragma once
// The owner of the cloud requests: a component that survives scene changes (made on first use
// when no scene brought one) and hands out the three clients, each made on first access with the
// current cloud settings.

#include <memory>

#include "core/SingletonComponent.h"
#include "services/cloud/CloudClient.h"

namespace game {

class ApplicationClient : public SingletonComponent<ApplicationClient> {
public:
    SupporterClient& Supporter();
    LeaderboardClient& Leaderboard();
    AdsBannerClient& AdsBanner();

private:
    std::shared_ptr<SupporterClient> supporter_;
    std::shared_ptr<LeaderboardClient> leaderboard_;
    std::shared_ptr<AdsBannerClient> adsBanner_;
};

}  // namespace game
