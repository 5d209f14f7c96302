#pragma once
// Where the game's servers are: "online.json" in the data folder, read once per run on first use.
// Addresses, tokens and the legacy key, credential and secret live only there, never in code.
//
//   {"cloud":  {"supporter": URL, "leaderboard": URL, "adsBanners": URL,
//               "supporterToken": UUID, "cloudToken": UUID},
//    "legacy": {"callback": URL, "backup": URL, "apiKey": KEY, "credential": NAME, "secret": SECRET},
//    "time": URL, "geolocation": URL, "hitCounter": URL}
//
// `tapline-backend --online-json` writes this file for a running backend. Entries are named by
// their slash path ("cloud/leaderboard"). A missing file, a broken one or a missing entry answers
// nothing: the caller takes its connection-error path and the game plays offline. That is logged
// once per run and entry, as a warning (an offline game is not an error), and never with values.

#include <optional>
#include <string>
#include <string_view>

namespace game {

class OnlineConfig {
public:
    static constexpr const char* kFile = "online.json";

    static constexpr std::string_view kSupporter = "cloud/supporter";
    static constexpr std::string_view kLeaderboard = "cloud/leaderboard";
    static constexpr std::string_view kAdsBanners = "cloud/adsBanners";
    static constexpr std::string_view kSupporterToken = "cloud/supporterToken";
    static constexpr std::string_view kCloudToken = "cloud/cloudToken";
    static constexpr std::string_view kLegacyCallback = "legacy/callback";
    static constexpr std::string_view kLegacyBackup = "legacy/backup";
    static constexpr std::string_view kLegacyApiKey = "legacy/apiKey";
    static constexpr std::string_view kLegacyCredential = "legacy/credential";
    static constexpr std::string_view kLegacySecret = "legacy/secret";
    static constexpr std::string_view kTime = "time";
    static constexpr std::string_view kGeolocation = "geolocation";
    static constexpr std::string_view kHitCounter = "hitCounter";

    // The entry's text as written (base addresses have no trailing "/": callers append paths
    // that start with one); nothing when the file or the entry is missing or empty.
    static std::optional<std::string> Get(std::string_view entry);
    // Reads the file again on the next Get (tests that write it after the game started).
    static void Reload();
};

}  // namespace game
