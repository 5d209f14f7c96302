#include "menus/NetworkConnectionStatus.h"

#include <filesystem>
#include <optional>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/web/WebRequest.h"

namespace game {

namespace {

// The address of the online settings, read once a run; a missing or broken file means none.
const std::string& ConfiguredAddress() {
    static std::optional<std::string> address;
    if (address) return *address;
    address.emplace();
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) return *address;
    const std::filesystem::path file = std::filesystem::path(folder) / NetworkConnectionStatus::kSettingsFile;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return *address;
    std::string error;
    auto text = engine::Files::ReadAll(file, &error);
    auto json = text ? engine::JsonNode::Parse(*text, &error) : std::nullopt;
    if (!json || !json->IsObject()) {
        engine::Debug::LogWarning(std::string("Online settings ") + NetworkConnectionStatus::kSettingsFile +
                                  " could not be read; the network check has no address");
        return *address;
    }
    const engine::JsonNode& value = (*json)[NetworkConnectionStatus::kSettingKey];
    if (value.IsString()) *address = value.AsString();
    else if (!value.IsNull())
        engine::Debug::LogWarning(std::string("Online setting ") + NetworkConnectionStatus::kSettingKey +
                                  " is not a text; the network check has no address");
    return *address;
}

bool FetchSucceeded(const engine::WebRequest& request) {
    return request.result() == engine::WebRequest::Result::Success;
}

}  // namespace

void NetworkConnectionStatus::Start() { ins = this; }

void NetworkConnectionStatus::OnEnable() {
    if (activeWhenEnabled) periodic_ = true;
}

void NetworkConnectionStatus::SetActive(bool on) { periodic_ = on; }

std::string NetworkConnectionStatus::Address() const {
    return checkNetworkURL.empty() ? ConfiguredAddress() : checkNetworkURL;
}

void NetworkConnectionStatus::Update() {
    if (!periodic_) return;
    currentTime += engine::Time::deltaTime;
    if (currentTime <= checkNetworkTime) return;
    currentTime = 0.0f;
    StartCoroutine(PeriodicFetch());
}

engine::Routine NetworkConnectionStatus::PeriodicFetch() {
    auto request = engine::WebRequest::Get(Address());
    request->timeout = kTimeoutSeconds;
    co_await engine::Await(request->SendWebRequest());
    numberError = FetchSucceeded(*request) ? 0 : numberError + 1;
    if (numberError < checkNetworkCount) {
        isConnected = true;
        co_return;
    }
    isConnected = false;
    engine::Debug::Log("CHECKED NETWORK ERROR :: PING URL " + engine::WebRequest::LoggableUrl(Address()));
    periodic_ = false;
}

// Answered from the request's own completion rather than a routine of this object, so the
// caller hears back even when the checker is hidden or gone meanwhile.
void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
    auto request = engine::WebRequest::Get(Address());
    request->timeout = kTimeoutSeconds;
    request->SendWebRequest()->AddCompleted([request, callback = std::move(callback)](engine::AsyncOperation&) {
        if (callback) callback(FetchSucceeded(*request));
    });
}

}  // namespace game
