/*
 * Tests the network by fetching a configured address and looking at whether the request succeeded.
 * Awake reads the address and the timeout, which both kinds of check share. checkNetwork answers
 * each caller through its own OneShot routine, while Update starts PeriodicFetch at intervals, and
 * that one alone changes numberError and isConnected.
 */
#include "menus/NetworkConnectionStatus.h"

#include <cmath>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/web/WebRequest.h"

namespace game {
namespace {

// A fresh GET of the address with the check's timeout.
std::shared_ptr<engine::WebRequest> Ping(const std::string& url, float timeout) {
    auto request = engine::WebRequest::Get(url);
    request->timeout = timeout;
    request->connectTimeout = timeout;
    return request;
}

bool EndedWithoutError(const engine::WebRequest& request) {
    return request.result() == engine::WebRequest::Result::Success;
}

}  // namespace

void NetworkConnectionStatus::ReadSettings() {
    namespace fs = std::filesystem;
    // Cleared first, so every early return below leaves an empty address.
    checkNetworkURL.clear();
    const std::string& data = engine::Application::persistentDataPath();
    if (data.empty()) return;
    fs::path file = fs::path(data) / kSettingsFile;
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    std::string error;
    auto text = engine::Files::ReadAll(file, &error);
    auto json = text ? engine::JsonNode::Parse(*text, &error) : std::nullopt;
    if (!json || !json->IsObject()) {
        engine::Debug::LogError(std::string("Network settings ") + kSettingsFile + " could not be read (" +
                                (error.empty() ? "not a JSON object" : error) + "); every network check fails");
        return;
    }
    if ((*json)["checkNetworkURL"].IsString()) checkNetworkURL = (*json)["checkNetworkURL"].AsString();
    const engine::JsonNode& timeout = (*json)["timeoutSeconds"];
    // A zero, negative, non-finite or non-numeric timeout is ignored and the current value stays,
    // 10 seconds by default.
    if (timeout.IsNumber() && std::isfinite(timeout.AsFloat()) && timeout.AsFloat() > 0)
        timeoutSeconds = timeout.AsFloat();
}

void NetworkConnectionStatus::Awake() { ReadSettings(); }

// The instance is empty until Start has run, so users have to test it.
void NetworkConnectionStatus::Start() { ins = this; }

void NetworkConnectionStatus::OnEnable() {
    if (activeWhenEnabled) periodic_ = true;
}

void NetworkConnectionStatus::Update() {
    if (!periodic_) return;
    currentTime += engine::Time::deltaTime;
    if (currentTime > checkNetworkTime) {
        // The routine runs on its own, so the next interval counts from the start of this fetch,
        // not from its answer.
        StartCoroutine(PeriodicFetch());
        currentTime = 0;
    }
}

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
    if (!isActiveAndEnabled()) {
        // No routine can wait here; the caller still hears an answer.
        engine::Debug::LogWarning("The network check of an inactive object answers that there is no network");
        if (callback) callback(false);
        return;
    }
    StartCoroutine(OneShot(std::move(callback)));
}

engine::Routine NetworkConnectionStatus::OneShot(std::function<void(bool)> callback) {
    auto request = Ping(checkNetworkURL, timeoutSeconds);
    co_await request->SendWebRequest();
    if (callback) callback(EndedWithoutError(*request));
}

engine::Routine NetworkConnectionStatus::PeriodicFetch() {
    auto request = Ping(checkNetworkURL, timeoutSeconds);
    co_await request->SendWebRequest();
    // With a limit of 3, the first two failures leave isConnected true and the third turns it
    // false. A success in between sets the count back to 0.
    numberError = EndedWithoutError(*request) ? 0 : numberError + 1;
    if (numberError < checkNetworkCount) {
        isConnected = true;
        co_return;
    }
    isConnected = false;
    engine::Debug::LogWarning("CHECKED NETWORK ERROR :: PING URL " + engine::WebRequest::LoggableUrl(checkNetworkURL));
    // Update starts no further fetches until OnEnable or SetActive turns the flag on again.
    periodic_ = false;
}

}  // namespace game
