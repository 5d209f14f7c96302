#pragma once
// Whether the device can reach the network: a GET of an address, as a one-shot check with a
// callback (before a start that needs the network) or as a periodic check that keeps
// `isConnected` and stops after `checkNetworkCount` failures in a row.
//
// The address comes from the data folder's settings file, never from code:
//   network.json  { "checkNetworkURL": "https://example.org/ping", "timeoutSeconds": 10 }
// Without the file, or without an address in it, every check fails (the game plays offline).
// Every check ends: the web layer's timeout gives the callback false. Logs show the address
// without its query.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class NetworkConnectionStatus : public engine::ComponentOf<NetworkConnectionStatus> {
public:
    static constexpr const char* kSettingsFile = "network.json";
    static constexpr float kDefaultTimeout = 10.0f;  // seconds a check may take

    static inline engine::Ref<NetworkConnectionStatus> ins;  // set when the component starts

    std::string checkNetworkURL;  // read from the settings file when the component wakes
    float timeoutSeconds = kDefaultTimeout;  // from the settings file too
    float checkNetworkTime = 5.0f;           // seconds of game time between periodic fetches
    int checkNetworkCount = 3;               // failures in a row that end the periodic check
    bool activeWhenEnabled = false;          // the periodic check starts whenever enabled
    float currentTime = 0;                   // since the last periodic fetch
    int numberError = 0;                     // periodic fetches failed in a row
    bool isConnected = true;                 // what the periodic check found

    // One GET of the address; callback(true) when it ended without an error, else false. Several
    // may run at once, each with its own callback; the periodic state is left alone.
    void checkNetwork(std::function<void(bool)> callback);
    // Starts or stops the periodic check.
    void SetActive(bool on) { periodic_ = on; }
    bool periodicCheckRunning() const { return periodic_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine OneShot(std::function<void(bool)> callback);
    engine::Routine PeriodicFetch();
    void ReadSettings();

    bool periodic_ = false;
};

}  // namespace game
