/*
 * Sends the requests of the supporter, leaderboard and banner clients and turns each answer into a
 * single callback. An operation builds a Call with PostCall or GetCall, which fixes the address,
 * token and data and says how the answer is judged. SendJson checks the switch, address and owner,
 * then starts Run on the owner; Run waits for the transport and passes the result to Finish.
 * SendRequest puts the conversion into a typed record around this path, while the two reports use
 * SendJson directly.
 */
#include "services/cloud/CloudClient.h"

#include "core/GameConfig.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "services/banners/CloudAdsBannerCollection.h"

namespace game {

CloudClient::CloudClient(engine::Component* owner, std::string name, std::string baseUrl, std::string token)
    : owner_(owner),
      name_(std::move(name)),
      baseUrl_(std::move(baseUrl)),
      token_(std::move(token)),
      transport_(std::make_shared<HttpTransport>()) {}

void CloudClient::SendJson(Call call, JsonHandler onSuccess, Failed onFailed) {
    // Returns without calling onFailed, so a caller must not wait for a callback to go on.
    if (GameConfig::isApiEnabled <= 0) return;
    engine::Component* owner = owner_.get();
    // Here onFailed runs before SendJson returns, so a caller must be ready for it at once. The
    // warning comes once, but the failure is passed on for each request.
    if (baseUrl_.empty() || !owner) {
        if (!warnedOffline_)
            engine::Debug::LogWarning("The " + name_ + " service has no address in online.json; it stays offline");
        warnedOffline_ = true;
        if (onFailed) onFailed();
        return;
    }
    owner->StartCoroutine(Run(std::move(call), std::move(onSuccess), std::move(onFailed)));
}

// The parameters are taken by value because a coroutine keeps them in its frame; references could
// dangle once SendJson has returned. The client itself must also outlive the wait, since Finish
// reads its members.
engine::Routine CloudClient::Run(Call call, JsonHandler onSuccess, Failed onFailed) {
    auto result = std::make_shared<HttpResult>();
    // A copy of its own keeps the transport alive through the wait, even if UseTransport replaces
    // it meanwhile.
    std::shared_ptr<IHttpTransport> transport = transport_;
    co_await call.start(*transport, result);
    Finish(call, *result, onSuccess, onFailed);
}

void CloudClient::Finish(const Call& call, const HttpResult& result, const JsonHandler& onSuccess,
                         const Failed& onFailed) const {
    auto fail = [&](const std::string& why) {
        engine::Debug::LogWarning(why);
        if (onFailed) onFailed();
    };
    // Tested first, because the status and text are only used once the transport has succeeded.
    if (!result.ok) return fail(result.error);
    // With the flag off, a 404 whose body is JSON still reaches onSuccess; with it on, the body is
    // neither logged nor parsed.
    if (call.errorStatusFails && result.status >= 400)
        return fail("The " + name_ + " service answered status " + std::to_string(result.status));
    // Logged before parsing, so that an answer that is not JSON can still be seen in the log.
    if (call.logBody) engine::Debug::Log(result.text);
    std::optional<engine::JsonNode> node = engine::JsonNode::Parse(result.text);
    if (!node) return fail("The " + name_ + " service's answer is not JSON (status " + std::to_string(result.status) + ")");
    if (onSuccess) onSuccess(*node);
}

CloudClient::Call CloudClient::PostCall(const std::string& path, engine::JsonNode body, bool errorStatusFails,
                                        bool logBody) const {
    // The closure owns its address, body and headers, so the Call stays usable after the operation
    // that built it returns. The path is simply appended: no slash is added between the two.
    return {[url = baseUrl_ + path, body = std::move(body), headers = TokenHeader()](
                IHttpTransport& t, std::shared_ptr<HttpResult> out) { return t.PostJson(url, body, headers, out); },
            errorStatusFails, logBody};
}

CloudClient::Call CloudClient::GetCall(const std::string& path, HeaderList query, bool errorStatusFails,
                                       bool logBody) const {
    // The query is passed to the transport apart from the address, so `path` should not contain
    // it.
    return {[url = baseUrl_ + path, query = std::move(query), headers = TokenHeader()](
                IHttpTransport& t, std::shared_ptr<HttpResult> out) { return t.Get(url, headers, query, out); },
            errorStatusFails, logBody};
}

// Supporter: answers with a JSON body are read whatever their status; they may hold an e-mail.

void SupporterClient::SendFeedback(const SendFeedbackRequest& request,
                                   std::function<void(SendFeedbackResponse)> onSuccess, Failed onFailed) {
    // The two flags are errorStatusFails and logBody, in that order; both are plain bools, so
    // swapping them would compile unnoticed.
    SendRequest(PostCall("/feedback", request.ToJson(), false, false), std::move(onSuccess), std::move(onFailed));
}

void SupporterClient::FollowUs(const FollowUsRequest& request, std::function<void(FollowUsResponse)> onSuccess,
                               Failed onFailed) {
    SendRequest(PostCall("/follow-us", request.ToJson(), false, false), std::move(onSuccess), std::move(onFailed));
}

void SupporterClient::GetUserInformation(std::function<void(GetUserInformationResponse)> onSuccess, Failed onFailed) {
    SendRequest(GetCall("/user-information", GetUserInformationRequest().ToQuery(), false, false), std::move(onSuccess),
                std::move(onFailed));
}

// Leaderboard: an error status is a failure; the answers hold the players' device ids.

void LeaderboardClient::GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                               std::function<void(GetGameModeLeaderboardResponse)> onSuccess,
                                               Failed onFailed) {
    // The status flag is on, so an error answer is not read as a board with default values.
    SendRequest(GetCall("/", request.ToQuery(), true, false), std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::PostGameModeScore(const PostGameModeScoreRequest& request,
                                          std::function<void(PostGameModeScoreResponse)> onSuccess, Failed onFailed) {
    SendRequest(PostCall("/player", request.ToJson(), true, false), std::move(onSuccess), std::move(onFailed));
}

// Banners.

void AdsBannerClient::GetBanners(std::function<void(CloudAdsBannerCollection)> onSuccess, Failed onFailed) {
    // The backend gets the running package id, the same value a force-update banner is later
    // compared with.
    HeaderList query{{"gamePackageId", engine::Application::identifier}, {"os", "android"}};
    // The empty path sends the request to the base address itself.
    SendRequest(GetCall("", std::move(query), true, true), std::move(onSuccess), std::move(onFailed));
}

void AdsBannerClient::ReportClick(const OnAdsBannerClickedRequest& request) {
    // Without handlers nobody learns the outcome: a failure leaves at most a warning in the log,
    // and the click is not sent again.
    SendJson(PostCall("/click", request.ToJson(), true, false), nullptr, nullptr);
}

void AdsBannerClient::ReportView(const OnAdsBannerViewedRequest& request) {
    engine::JsonNode body = request.ToJson();
    // Logged only while online calls are on, since SendJson drops the report otherwise. It has to
    // come before the body is moved into the call.
    if (GameConfig::isApiEnabled > 0) engine::Debug::Log("VIEW: " + body.ToString());
    SendJson(PostCall("/view", std::move(body), true, false), nullptr, nullptr);
}

}  // namespace game
