#pragma once
// What the cloud clients send and read. Each record maps to a JSON object by its field names
// (base fields first, nested records as objects, lists as arrays); members missing from an answer
// keep their defaults. Requests sent as a query list their pairs in the order the backend reads.

#include <string>
#include <utility>
#include <vector>

#include "core/GameMode.h"
#include "engine/Json.h"
#include "services/cloud/GamePlayer.h"

namespace game {

using QueryList = std::vector<std::pair<std::string, std::string>>;

// The device, the application and "android", sent by several requests.
struct ExtendedRequest {
    std::string deviceId;       // filled from DeviceIdentifier
    std::string gamePackageId;  // filled from the application identifier
    std::string os = "android";

    ExtendedRequest();
};

struct GeneralResponse {
    bool success = false;
};

// The feedback the support form sends.
struct Feedback {
    std::string userId;  // the device identifier
    int type = 0;        // FeedbackType
    std::string gamePackageId;
    std::string email;
    std::string content;

    Feedback();
    engine::JsonNode ToJson() const;
};

struct SendFeedbackRequest {
    Feedback feedback;
    engine::JsonNode ToJson() const;
};

struct SendFeedbackResponse : GeneralResponse {
    std::string id;  // the feedback's id on the backend
    std::string message;

    const std::string& FeedbackId() const { return id; }
    static SendFeedbackResponse FromJson(const engine::JsonNode& node);
};

struct GetUserInformationRequest : ExtendedRequest {
    QueryList ToQuery() const;
};

struct GetUserInformationResponse {
    std::string email;
    bool subscribed = false;
    static GetUserInformationResponse FromJson(const engine::JsonNode& node);
};

struct FollowUsRequest : ExtendedRequest {
    std::string email;
    engine::JsonNode ToJson() const;
};

struct FollowUsResponse : GeneralResponse {
    bool subscribed = false;
    static FollowUsResponse FromJson(const engine::JsonNode& node);
};

struct GetGameModeLeaderboardRequest : ExtendedRequest {
    std::string gameModeName;
    int gameMode = 0;

    void SetGameMode(GameMode mode);
    QueryList ToQuery() const;
};

struct GetGameModeLeaderboardResponse {
    int gameMode = 0;
    std::vector<LeaderboardPlayer> topPlayers;
    static GetGameModeLeaderboardResponse FromJson(const engine::JsonNode& node);
};

struct PostGameModeScoreRequest {
    std::string gameModeName;
    int gameMode = 0;
    GamePlayer player;  // the current player
    int score = 0;

    PostGameModeScoreRequest();
    void SetGameMode(GameMode mode);
    engine::JsonNode ToJson() const;
};

using PostGameModeScoreResponse = GetGameModeLeaderboardResponse;

struct OnAdsBannerClickedRequest {
    std::string bannerId;
    std::string gamePackageId;
    std::string os = "android";

    explicit OnAdsBannerClickedRequest(std::string id);
    engine::JsonNode ToJson() const;
};

struct OnAdsBannerViewedRequest {
    std::string rawBannerIds;  // ids joined with ","
    std::string gamePackageId;
    std::string os = "android";

    explicit OnAdsBannerViewedRequest(std::string ids);
    engine::JsonNode ToJson() const;
};

}  // namespace game
