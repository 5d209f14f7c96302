/*
 * Sends one web request per call as a coroutine, either a GET of a backup file or a POST to the
 * callback address, and ends it in one of two callbacks. The settings are filled in when the first
 * request starts, and both request forms use them. Missing settings and transport failures all
 * leave through Fail, which logs before it calls back.
 */
#include "services/GSRestAPI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/web/WebRequest.h"
#include "services/OnlineConfig.h"

namespace game {
namespace {
constexpr const char* kContentType = "application/json;charset=utf-8";
}

void GSRestAPI::Awake() {
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void GSRestAPI::ReadSettings() {
    if (settingsRead_) return;
    // Set before the lookups, so an entry missing at the first request stays empty and is not
    // looked up again by this component.
    settingsRead_ = true;
    auto take = [](std::string& field, std::string_view entry) {
        if (field.empty()) field = OnlineConfig::Get(entry).value_or("");
    };
    take(api_key, OnlineConfig::kLegacyApiKey);
    take(credential, OnlineConfig::kLegacyCredential);
    take(credential_secret, OnlineConfig::kLegacySecret);
    take(backupServerUrl, OnlineConfig::kLegacyBackup);
}

void GSRestAPI::OnDestroy() {
    // If a newer component has taken over Instance, destroying this older one must leave that
    // reference alone.
    if (Instance.get() == this) Instance = nullptr;
}

void GSRestAPI::GetRequest(std::string json, std::function<void(std::string)> onSuccess, std::function<void()> onFail,
                           std::string backupObject) {
    StartCoroutine(SendGsRequest(std::move(json), std::move(onSuccess), std::move(onFail), std::move(backupObject)));
}

void GSRestAPI::Fail(const std::string& why, const std::function<void()>& onFail) {
    engine::Debug::LogWarning("Error While Sending: " + why);
    if (onFail) onFail();
}

// The parameters are taken by value so that they live in the coroutine and outlast the caller's
// arguments across the wait.
engine::Routine GSRestAPI::SendGsRequest(std::string json, std::function<void(std::string)> onSuccess,
                                         std::function<void()> onFail, std::string backupObject) {
    ReadSettings();
    std::shared_ptr<engine::WebRequest> request;
    // The backup needs both the switch and a file name; with an empty name the request goes to the
    // callback service even while the switch is on.
    if (isUseBackupServer && !backupObject.empty()) {
        if (backupServerUrl.empty()) co_return Fail("no legacy backup host in online.json", onFail);
        request = engine::WebRequest::Create("GET", backupServerUrl + "/" + backupObject);
    } else {
        const auto host = OnlineConfig::Get(OnlineConfig::kLegacyCallback);
        if (!host || api_key.empty() || credential.empty() || credential_secret.empty())
            co_return Fail("the legacy backend is not set up in online.json", onFail);
        request = engine::WebRequest::Create(
            "POST", *host + "/callback/" + api_key + "/" + credential + "/" + credential_secret);
    }
    request->SetBody(std::move(json));
    request->SetRequestHeader("Content-Type", kContentType);
    co_await request->SendWebRequest();
    const auto result = request->result();
    if (result == engine::WebRequest::Result::ConnectionError ||
        result == engine::WebRequest::Result::DataProcessingError)
        co_return Fail(request->error(), onFail);
    if (onSuccess) onSuccess(request->downloadHandler().text());
}

}  // namespace game
