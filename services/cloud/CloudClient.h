#pragma once
// The cloud backend's three clients and the request runner they share.
//
// Rules of every request (CloudClient::SendRequest):
// - While online calls are switched off (GameConfig::isApiEnabled not above 0) nothing is sent
//   and neither callback ever runs.
// - A client without an address fails at once (onFailed), with one warning per client and run.
// - Otherwise the request runs as a routine on ApplicationClient, which survives scene changes.
//   It ends in exactly one callback: onFailed on a transport error or timeout, on an answer
//   that is not JSON, and on a status of 400 or more when the operation says so; otherwise
//   onSuccess with the answer read into its record (missing members keep their defaults).
// - Answers that may hold personal data (the supporter's e-mail, the boards' device ids) are
//   never logged; only the banner list is.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Json.h"
#include "engine/Ref.h"
#include "services/cloud/CloudRecords.h"
#include "services/cloud/HttpTransport.h"

namespace engine {
class Component;
}

namespace game {

struct CloudAdsBannerCollection;

class CloudClient {
public:
    using Failed = std::function<void()>;
    using JsonHandler = std::function<void(const engine::JsonNode&)>;

    // What a request is: its transport routine and how its answer is judged.
    struct Call {
        std::function<engine::Routine(IHttpTransport&, std::shared_ptr<HttpResult>)> start;
        bool errorStatusFails = false;  // a status of 400 or more ends in onFailed
        bool logBody = true;            // the answer may be logged
    };

    CloudClient(engine::Component* owner, std::string name, std::string baseUrl, std::string token);
    virtual ~CloudClient() = default;

    template <class TResponse>
    void SendRequest(Call call, std::function<void(TResponse)> onSuccess, Failed onFailed) {
        SendJson(std::move(call), onSuccess ? JsonHandler([onSuccess](const engine::JsonNode& node) {
                                                  onSuccess(TResponse::FromJson(node));
                                              })
                                            : JsonHandler(),
                 std::move(onFailed));
    }
    void SendJson(Call call, JsonHandler onSuccess, Failed onFailed);

    const std::string& baseUrl() const { return baseUrl_; }
    HeaderList TokenHeader() const { return {{"cloudToken", token_}}; }
    // Tests put a transport of their own in.
    void UseTransport(std::shared_ptr<IHttpTransport> transport) { transport_ = std::move(transport); }

protected:
    // A POST of `body` or a GET with `query` to the base address + `path`, with the token.
    Call PostCall(const std::string& path, engine::JsonNode body, bool errorStatusFails, bool logBody) const;
    Call GetCall(const std::string& path, HeaderList query, bool errorStatusFails, bool logBody) const;

private:
    engine::Routine Run(Call call, JsonHandler onSuccess, Failed onFailed);
    void Finish(const Call& call, const HttpResult& result, const JsonHandler& onSuccess, const Failed& onFailed) const;

    engine::Ref<engine::Component> owner_;
    std::string name_;  // for the log
    std::string baseUrl_;
    std::string token_;
    std::shared_ptr<IHttpTransport> transport_;
    bool warnedOffline_ = false;
};

class SupporterClient : public CloudClient {
public:
    using CloudClient::CloudClient;
    void SendFeedback(const SendFeedbackRequest& request, std::function<void(SendFeedbackResponse)> onSuccess,
                      Failed onFailed);
    void FollowUs(const FollowUsRequest& request, std::function<void(FollowUsResponse)> onSuccess, Failed onFailed);
    void GetUserInformation(std::function<void(GetUserInformationResponse)> onSuccess, Failed onFailed);
};

class LeaderboardClient : public CloudClient {
public:
    using CloudClient::CloudClient;
    void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                std::function<void(GetGameModeLeaderboardResponse)> onSuccess, Failed onFailed);
    void PostGameModeScore(const PostGameModeScoreRequest& request,
                           std::function<void(PostGameModeScoreResponse)> onSuccess, Failed onFailed);
};

class AdsBannerClient : public CloudClient {
public:
    using CloudClient::CloudClient;
    void GetBanners(std::function<void(CloudAdsBannerCollection)> onSuccess, Failed onFailed);
    void ReportClick(const OnAdsBannerClickedRequest& request);
    void ReportView(const OnAdsBannerViewedRequest& request);
};

}  // namespace game
