#pragma once
// Whether the network can be reached, by fetching one address: a one-shot check with a callback
// (before a start that needs the network), and a periodic check that keeps `isConnected` and gives
// up after a number of failures in a row. The address comes from the online settings of the data
// folder ("online.json", key "checkNetworkURL") unless the scene sets one; without either, every
// check fails at once. Every fetch has a timeout, so every check ends.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class NetworkConnectionStatus : public engine::ComponentOf<NetworkConnectionStatus> {
public:
    static constexpr const char* kSettingsFile = "online.json";
    static constexpr const char* kSettingKey = "checkNetworkURL";
    static constexpr float kTimeoutSeconds = 10.0f;
    static inline engine::Ref<NetworkConnectionStatus> ins;

    std::string checkNetworkURL;    // empty: the address of the settings file
    float checkNetworkTime = 5.0f;  // seconds between periodic fetches
    int checkNetworkCount = 3;      // failures in a row that end the periodic check
    bool activeWhenEnabled = false;
    float currentTime = 0.0f;  // since the last periodic fetch
    int numberError = 0;       // periodic fetches failed in a row
    bool isConnected = true;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void checkNetwork(std::function<void(bool)> callback);
    void SetActive(bool on);
    bool periodicCheck() const { return periodic_; }

    // The address a check fetches: the scene's, else the settings file's.
    std::string Address() const;

private:
    engine::Routine PeriodicFetch();
    bool periodic_ = false;
};

}  // namespace game
