#pragma once
// Stand-in for the store's on-demand asset-pack service. A pack is a folder "packs/<name>/" of the
// persistent data folder (a pack fetched earlier) or of the content's resources (a pack the store
// would deliver). A request reports its download progress over a number of frames, may stop to
// wait for Wi-Fi until the player allows a download over mobile data, and ends with the pack's
// bundle or an error.
//
// How it behaves comes from "platform.json" of the data folder:
//   { "assetPacks": { "downloadFrames": 30, "waitForWifi": false, "fail": false } }
// and tests may set it directly.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace platform {

class CellularDataDialog;

enum class AssetDeliveryStatus { Pending, Retrieving, Loading, Loaded, Failed, WaitingForWifi };
enum class AssetDeliveryErrorCode {
    NoError,
    AppUnavailable,
    BundleUnavailable,
    NetworkError,
    AccessDenied,
    InsufficientStorage,
    InternalError
};

const char* ToString(AssetDeliveryStatus status);
const char* ToString(AssetDeliveryErrorCode error);

// The loaded content of one pack. Its stage templates are prefabs of the content registered under
// "packs/<pack>/<name>"; the folder says which names the pack holds.
class AssetBundle {
public:
    AssetBundle(std::string name, std::filesystem::path folder);

    const std::string& name() const { return name_; }
    const std::filesystem::path& folder() const { return folder_; }
    bool loaded() const { return loaded_; }
    // The names of the pack's files without their extensions.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& assetName) const;
    // The template of that name (Instantiate it), or none: unknown name, no such prefab, unloaded.
    engine::GameObject* LoadAsset(const std::string& assetName) const;
    // Nothing more is served from the bundle. Templates already handed out stay valid.
    void Unload(bool unloadAllLoadedObjects);

private:
    std::string name_;
    std::filesystem::path folder_;
    bool loaded_ = true;
};

class AssetBundlePackRequest final : public engine::AsyncOperation {
public:
    std::string packName;
    AssetDeliveryStatus status = AssetDeliveryStatus::Pending;
    AssetDeliveryErrorCode error = AssetDeliveryErrorCode::NoError;
    float downloadProgress = 0.0f;  // 0 to 1, also in `progress`
    std::shared_ptr<AssetBundle> assetBundle;
};

// The player's answer to the mobile-data prompt; done once answered.
class CellularDataConfirmation final : public engine::AsyncOperation {
public:
    bool allowed = false;
};

class AssetPackDelivery {
public:
    struct Simulation {
        int downloadFrames = 30;
        bool waitForWifi = false;  // requests wait until the player allows mobile data
        bool fail = false;         // requests end with a network error half way
    };

    static std::shared_ptr<AssetBundlePackRequest> RetrieveAssetBundleAsync(const std::string& packName);
    // Shows the prompt that asks the player to allow a download over mobile data.
    static std::shared_ptr<CellularDataConfirmation> ShowCellularDataConfirmation();
    // The prompt on display, or none.
    static CellularDataDialog* CurrentDialog();
    static int DialogsShown();

    // The player's yes in the prompt holds for the rest of the run, as the store remembers it.
    static void SetMobileDataAllowed(bool allowed);

    static const Simulation& simulation();
    static void SetSimulation(const Simulation& simulation);
    // Where a pack of that name would be, first match: the data folder, then the content.
    static std::vector<std::filesystem::path> CandidateFolders(const std::string& packName);
    // A pack name is one plain folder name: letters, digits, '-', '_' and '.', not "." or "..".
    static bool IsValidPackName(const std::string& packName);
};

}  // namespace platform
