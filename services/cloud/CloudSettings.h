#pragma once
// Where the cloud clients send their requests and the token each one carries, taken from the
// data folder's online settings on first use. A missing address leaves that client offline: its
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
    // Forgets them: the next Current reads the data folder again.
    static void Reset();
};

}  // namespace game
