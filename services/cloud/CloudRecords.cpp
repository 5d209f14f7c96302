/*
 * Turns the cloud requests into JSON objects or query pairs and parsed JSON back into response
 * records. Constructors fill in the device and application identifiers, callers add the rest, and
 * ToJson or ToQuery then reads the fields as they stand at that moment. A nested record is
 * converted by its own ToJson. The key strings are what the backend sees, so renaming a C++ field
 * must leave its key alone.
 */
#include "services/cloud/CloudRecords.h"

#include "engine/Application.h"
#include "services/cloud/DeviceIdentifier.h"

namespace game {

namespace {
engine::JsonNode Object() { return engine::JsonNode::MakeObject(); }
}  // namespace

ExtendedRequest::ExtendedRequest()
    : deviceId(DeviceIdentifier::Get()), gamePackageId(engine::Application::identifier) {}

Feedback::Feedback() : userId(DeviceIdentifier::Get()), gamePackageId(engine::Application::identifier) {}

engine::JsonNode Feedback::ToJson() const {
    engine::JsonNode node = Object();
    node.Set("userId", userId);
    node.Set("type", type);
    node.Set("gamePackageId", gamePackageId);
    node.Set("email", email);
    node.Set("content", content);
    return node;
}

engine::JsonNode SendFeedbackRequest::ToJson() const {
    engine::JsonNode node = Object();
    node.Set("feedback", feedback.ToJson());
    return node;
}

SendFeedbackResponse SendFeedbackResponse::FromJson(const engine::JsonNode& node) {
    SendFeedbackResponse r;
    r.success = node["success"].AsBool();
    r.id = node["id"].AsString();
    r.message = node["message"].AsString();
    return r;
}

// The values go in unescaped: HttpTransport::WithQuery does the escaping, and doing it here as
// well would encode them twice.
QueryList GetUserInformationRequest::ToQuery() const {
    return {{"os", os}, {"deviceId", deviceId}, {"gamePackageId", gamePackageId}};
}

// The braces fill the members by position, so this order must follow their declaration: email,
// then subscribed.
GetUserInformationResponse GetUserInformationResponse::FromJson(const engine::JsonNode& node) {
    return {node["email"].AsString(), node["subscribed"].AsBool()};
}

engine::JsonNode FollowUsRequest::ToJson() const {
    engine::JsonNode node = Object();
    node.Set("deviceId", deviceId);
    node.Set("gamePackageId", gamePackageId);
    node.Set("os", os);
    node.Set("email", email);
    return node;
}

FollowUsResponse FollowUsResponse::FromJson(const engine::JsonNode& node) {
    FollowUsResponse r;
    r.success = node["success"].AsBool();
    r.subscribed = node["subscribed"].AsBool();
    return r;
}

// Sets the number and the name together. ToQuery sends only the name, so assigning gameMode alone
// would leave the query with a stale or empty gameModeName.
void GetGameModeLeaderboardRequest::SetGameMode(GameMode mode) {
    gameMode = static_cast<int>(mode);
    gameModeName = ToString(mode);
}

QueryList GetGameModeLeaderboardRequest::ToQuery() const {
    return {{"os", os}, {"deviceId", deviceId}, {"gamePackageId", gamePackageId}, {"gameModeName", gameModeName}};
}

GetGameModeLeaderboardResponse GetGameModeLeaderboardResponse::FromJson(const engine::JsonNode& node) {
    GetGameModeLeaderboardResponse r;
    r.gameMode = node["gameMode"].AsInt();
    // Elements that are not objects are skipped, so a list of one object, a null and a number
    // gives one player, not three with two of them blank. The answer's order is kept.
    for (const engine::JsonNode& player : node["topPlayers"].Elements())
        if (player.IsObject()) r.topPlayers.push_back(LeaderboardPlayer::FromJson(player));
    return r;
}

// Copies the shared current player, so a later GamePlayer::Reset does not touch a request already
// made.
PostGameModeScoreRequest::PostGameModeScoreRequest() : player(GamePlayer::CurrentPlayer()) {}

void PostGameModeScoreRequest::SetGameMode(GameMode mode) {
    gameMode = static_cast<int>(mode);
    gameModeName = ToString(mode);
}

// Unlike the leaderboard query, this body carries both the mode's name and its number, so
// SetGameMode has to run first.
engine::JsonNode PostGameModeScoreRequest::ToJson() const {
    engine::JsonNode node = Object();
    node.Set("gameModeName", gameModeName);
    node.Set("gameMode", gameMode);
    node.Set("player", player.ToJson());
    node.Set("score", score);
    return node;
}

OnAdsBannerClickedRequest::OnAdsBannerClickedRequest(std::string id)
    : bannerId(std::move(id)), gamePackageId(engine::Application::identifier) {}

engine::JsonNode OnAdsBannerClickedRequest::ToJson() const {
    engine::JsonNode node = Object();
    node.Set("bannerId", bannerId);
    node.Set("gamePackageId", gamePackageId);
    node.Set("os", os);
    return node;
}

OnAdsBannerViewedRequest::OnAdsBannerViewedRequest(std::string ids)
    : rawBannerIds(std::move(ids)), gamePackageId(engine::Application::identifier) {}

engine::JsonNode OnAdsBannerViewedRequest::ToJson() const {
    engine::JsonNode node = Object();
    node.Set("rawBannerIds", rawBannerIds);
    node.Set("gamePackageId", gamePackageId);
    node.Set("os", os);
    return node;
}

}  // namespace game
