#pragma once
// Where the cloud clients send their requests and the token each one carries, taken from the
// data folder's online.json (services/OnlineConfig.h) when a client is made. A missing address leaves that client offline: its
// calls fail at once (logged once per client), so every screen goes on.

#include <string>

namespace game {

struct CloudSettings {
    std::string supporterUrl;    // ends in "/supporter"
    std::string leaderboardUrl;  // ends in "/leaderboard"
    std::string adsBannersUrl;   // ends in "/adsBanners"
    std::string supporterToken;  // the supporter client's "cloudToken"
    std::string cloudToken;      // the leaderboard and banner clients' "cloudToken"

    static const CloudSettings& Current();
    // Puts settings in place (tests); the next Current answers them.
    static void Use(CloudSettings settings);
    // Forgets them: Current answers online.json's again.
    static void Reset();
};

}  // namespace game
