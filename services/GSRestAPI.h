#pragma once
// The legacy callback backend: JSON posted to the game's callback address, or a GET of a static
// backup file instead. A component of the first scene, kept across scene changes.
//
// Its key, credential and secret come from online.json ("legacy"), never from code, and the
// callback address (which carries the secret) is never logged. Without them, or when the request
// cannot connect, the request takes its failure path with a warning.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class GSRestAPI : public engine::ComponentOf<GSRestAPI> {
public:
    enum class Stage { LIVE, PREVIEW };

    static inline engine::Ref<GSRestAPI> Instance;

    Stage stage = Stage::LIVE;
    std::string api_key;            // these four come from online.json at the first request
    std::string credential;
    std::string credential_secret;
    std::string backupServerUrl;
    bool isUseBackupServer = false;  // read the backup file instead of calling the service

    void Awake() override;
    void OnDestroy() override;

    void GetRequest(std::string json, std::function<void(std::string)> onSuccess, std::function<void()> onFail,
                    std::string backupObject);
    // Any answer that arrives goes to onSuccess, whatever its status: the caller judges the text.
    engine::Routine SendGsRequest(std::string json, std::function<void(std::string)> onSuccess,
                                  std::function<void()> onFail, std::string backupObject);

private:
    // Fills the key, credential, secret and backup host from online.json before the first request
    // (fields set already are kept).
    void ReadSettings();
    bool settingsRead_ = false;
    static void Fail(const std::string& why, const std::function<void()>& onFail);
};

}  // namespace game
