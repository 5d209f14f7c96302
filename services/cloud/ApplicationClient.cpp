/*
 * Creates each cloud client on first access and returns the same one from then on. Later changes
 * to the settings do not reach a client that already exists.
 */
#include "services/cloud/ApplicationClient.h"

#include "services/cloud/CloudSettings.h"

namespace game {

SupporterClient& ApplicationClient::Supporter() {
    const CloudSettings& s = CloudSettings::Current();
    // The supporter service has a token of its own; the other two clients share cloudToken.
    if (!supporter_) supporter_ = std::make_shared<SupporterClient>(this, "supporter", s.supporterUrl, s.supporterToken);
    return *supporter_;
}

LeaderboardClient& ApplicationClient::Leaderboard() {
    const CloudSettings& s = CloudSettings::Current();
    if (!leaderboard_)
        leaderboard_ = std::make_shared<LeaderboardClient>(this, "leaderboard", s.leaderboardUrl, s.cloudToken);
    return *leaderboard_;
}

AdsBannerClient& ApplicationClient::AdsBanner() {
    const CloudSettings& s = CloudSettings::Current();
    if (!adsBanner_) adsBanner_ = std::make_shared<AdsBannerClient>(this, "ads banner", s.adsBannersUrl, s.cloudToken);
    return *adsBanner_;
}

}  // namespace game
