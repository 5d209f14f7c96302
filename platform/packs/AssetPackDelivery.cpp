/*
 * Simulates the delivery of asset packs. RetrieveAssetBundleAsync queues a request and hands it
 * back at once; Pump, hooked into the engine's Input phase, then moves each queued request on by
 * one step a frame until it is Loaded or Failed. Nothing is downloaded: progress is counted in
 * frames, and the finished pack is a folder found on disk and wrapped in an AssetBundle. The
 * queue, the simulation settings, the mobile data permission and the open dialog live in one State
 * that is reset when the engine shuts down.
 */
#include "platform/packs/AssetPackDelivery.h"

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/SettingsReader.h"
#include "platform/packs/CellularDataDialog.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

struct State {
    // Zero means not hooked. The reset at shutdown brings it back to zero, so the next engine run
    // hooks itself again.
    int hook = 0;
    int shutdownHook = 0;
    // Empty until first asked for or set, which is what makes simulation() read the settings file
    // once.
    std::optional<AssetPackDelivery::Simulation> simulation;
    bool mobileDataAllowed = false;
    // Shares ownership with the callers, so a request whose caller has dropped it still runs to
    // its end.
    std::vector<std::shared_ptr<AssetBundlePackRequest>> running;
    engine::Ref<CellularDataDialog> dialog;
    int dialogsShown = 0;
};

State& S() {
    // Allocated once and never deleted, so it remains usable while other static objects are being
    // destroyed at exit.
    static State* s = new State();
    return *s;
}

AssetPackDelivery::Simulation ReadSimulation() {
    AssetPackDelivery::Simulation sim;
    if (engine::Application::persistentDataPath().empty()) return sim;
    fs::path file = fs::path(engine::Application::persistentDataPath()) / "platform.json";
    std::error_code ec;
    // A missing file is normal and gives the defaults silently; one that is there but cannot be
    // read or parsed is logged below.
    if (!fs::exists(file, ec)) return sim;
    std::string error;
    auto text = engine::Files::ReadAll(file, &error);
    auto json = text ? engine::JsonNode::Parse(*text, &error) : std::nullopt;
    if (!json || !json->IsObject()) {
        engine::Debug::LogError("Platform settings platform.json could not be read (" +
                                (error.empty() ? std::string("not a JSON object") : error) +
                                "); asset packs keep their defaults");
        return sim;
    }
    const SettingsReader packs = SettingsReader("platform.json", *json).Section("assetPacks");
    // The lower limit matters: Advance divides by downloadFrames.
    packs.Whole("downloadFrames", sim.downloadFrames, 1, 100000);
    packs.Flag("waitForWifi", sim.waitForWifi);
    packs.Flag("fail", sim.fail);
    return sim;
}

// Status and error are set before Complete, so callbacks it runs see the final result.
void Finish(AssetBundlePackRequest& r, AssetDeliveryStatus status, AssetDeliveryErrorCode error) {
    r.status = status;
    r.error = error;
    r.Complete();
}

// One frame of one request; answers false once it has ended.
bool Advance(AssetBundlePackRequest& r) {
    const auto& sim = AssetPackDelivery::simulation();
    if (r.status == AssetDeliveryStatus::Pending) {
        if (!AssetPackDelivery::IsValidPackName(r.packName)) {
            Finish(r, AssetDeliveryStatus::Failed, AssetDeliveryErrorCode::BundleUnavailable);
            return false;
        }
        // Pending lasts one step, and the choice to wait is made on leaving it. Progress begins on
        // the next frame at the earliest.
        r.status = sim.waitForWifi && !S().mobileDataAllowed ? AssetDeliveryStatus::WaitingForWifi
                                                              : AssetDeliveryStatus::Retrieving;
        return true;
    }
    if (r.status == AssetDeliveryStatus::WaitingForWifi) {
        // Needed beside SetMobileDataAllowed: while Pump runs, the waiting requests are in its
        // local copy, where a permission given from a callback does not reach them.
        if (S().mobileDataAllowed) r.status = AssetDeliveryStatus::Retrieving;
        return true;
    }
    if (r.status == AssetDeliveryStatus::Loading) {
        // The first existing folder wins, in the order CandidateFolders gives them.
        for (const fs::path& folder : AssetPackDelivery::CandidateFolders(r.packName)) {
            std::error_code ec;
            if (fs::is_directory(folder, ec)) {
                r.assetBundle = std::make_shared<AssetBundle>(r.packName, folder);
                Finish(r, AssetDeliveryStatus::Loaded, AssetDeliveryErrorCode::NoError);
                return false;
            }
        }
        Finish(r, AssetDeliveryStatus::Failed, AssetDeliveryErrorCode::BundleUnavailable);
        return false;
    }
    // With downloadFrames at 4, progress goes 0.25, 0.5, 0.75, 1. The request then turns to
    // Loading and looks for its folder on the following frame.
    r.downloadProgress = std::min(1.0f, r.downloadProgress + 1.0f / static_cast<float>(sim.downloadFrames));
    r.progress = r.downloadProgress;
    // Tested before completion, so the simulated failure also strikes with downloadFrames at 1,
    // where progress jumps straight to 1.
    if (sim.fail && r.downloadProgress >= 0.5f) {
        Finish(r, AssetDeliveryStatus::Failed, AssetDeliveryErrorCode::NetworkError);
        return false;
    }
    if (r.downloadProgress >= 1.0f) r.status = AssetDeliveryStatus::Loading;
    return true;
}

void Pump() {
    auto running = S().running;  // requests may start others from their callbacks
    // Emptied before the loop, so a request started from a callback lands in the new queue, is not
    // lost, and takes its first step next frame.
    S().running.clear();
    for (auto& r : running)
        if (Advance(*r)) S().running.push_back(r);
}

void EnsureHooked() {
    State& s = S();
    // Does nothing before the engine is up or while it is quitting. Requests made too early wait
    // in the queue until a later call gets past this line.
    if (s.hook != 0 || !engine::Engine::initialized() || engine::Application::isQuitting()) return;
    s.hook = engine::Engine::AddHook(engine::Phase::Input, Pump);
    s.shutdownHook = engine::Engine::AddHook(engine::Phase::Shutdown, [] {
        // Everything here belongs to the engine run that ends.
        S() = State{};
    });
}

}  // namespace

const char* ToString(AssetDeliveryStatus status) {
    switch (status) {
        case AssetDeliveryStatus::Pending: return "Pending";
        case AssetDeliveryStatus::Retrieving: return "Retrieving";
        case AssetDeliveryStatus::Loading: return "Loading";
        case AssetDeliveryStatus::Loaded: return "Loaded";
        case AssetDeliveryStatus::Failed: return "Failed";
        case AssetDeliveryStatus::WaitingForWifi: return "WaitingForWifi";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new status lacks its name.
    return "Pending";
}

const char* ToString(AssetDeliveryErrorCode error) {
    switch (error) {
        case AssetDeliveryErrorCode::NoError: return "NoError";
        case AssetDeliveryErrorCode::AppUnavailable: return "AppUnavailable";
        case AssetDeliveryErrorCode::BundleUnavailable: return "BundleUnavailable";
        case AssetDeliveryErrorCode::NetworkError: return "NetworkError";
        case AssetDeliveryErrorCode::AccessDenied: return "AccessDenied";
        case AssetDeliveryErrorCode::InsufficientStorage: return "InsufficientStorage";
        case AssetDeliveryErrorCode::InternalError: return "InternalError";
    }
    return "InternalError";
}

AssetBundle::AssetBundle(std::string name, fs::path folder) : name_(std::move(name)), folder_(std::move(folder)) {}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    if (!loaded_) return names;
    // The error code form does not throw: a folder that cannot be opened gives no names.
    // Subfolders are skipped, and the stem drops the last extension, so "tree.json" is listed as
    // "tree".
    for (const auto& entry : fs::directory_iterator(folder_, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool AssetBundle::Contains(const std::string& assetName) const {
    auto names = GetAllAssetNames();
    return std::find(names.begin(), names.end(), assetName) != names.end();
}

engine::GameObject* AssetBundle::LoadAsset(const std::string& assetName) const {
    // The pack name rule is applied to the asset name as well, which keeps separators out of the
    // path built below.
    if (!loaded_ || !AssetPackDelivery::IsValidPackName(assetName) || !Contains(assetName)) return nullptr;
    // Pack "forest" and asset "tree" give "packs/forest/tree".
    std::string path = "packs/" + name_ + "/" + assetName;
    return engine::Resources::HasPrefab(path) ? engine::Resources::LoadPrefab(path) : nullptr;
}

void AssetBundle::Unload(bool) { loaded_ = false; }

std::shared_ptr<AssetBundlePackRequest> AssetPackDelivery::RetrieveAssetBundleAsync(const std::string& packName) {
    EnsureHooked();
    auto request = std::make_shared<AssetBundlePackRequest>();
    // The name is not checked here: a bad one fails on the request's first step, so errors reach
    // the caller in one way.
    request->packName = packName;
    S().running.push_back(request);
    return request;
}

std::shared_ptr<CellularDataConfirmation> AssetPackDelivery::ShowCellularDataConfirmation() {
    EnsureHooked();
    auto answer = std::make_shared<CellularDataConfirmation>();
    // The earlier prompt is answered with a refusal before the new one takes its place.
    if (CellularDataDialog* open = S().dialog.get()) open->Answer(false);  // one prompt at a time
    S().dialog = CellularDataDialog::Open(answer);
    ++S().dialogsShown;
    return answer;
}

CellularDataDialog* AssetPackDelivery::CurrentDialog() { return S().dialog.get(); }
int AssetPackDelivery::DialogsShown() { return S().dialogsShown; }

const AssetPackDelivery::Simulation& AssetPackDelivery::simulation() {
    EnsureHooked();
    // Later edits of the file go unseen until shutdown clears the state. If SetSimulation came
    // first, the file is not read at all.
    if (!S().simulation) S().simulation = ReadSimulation();
    return *S().simulation;
}

void AssetPackDelivery::SetSimulation(const Simulation& simulation) {
    EnsureHooked();
    Simulation s = simulation;
    s.downloadFrames = std::max(1, s.downloadFrames);
    S().simulation = s;
}

std::vector<fs::path> AssetPackDelivery::CandidateFolders(const std::string& packName) {
    std::vector<fs::path> out;
    if (!IsValidPackName(packName)) return out;
    // The persistent data folder comes first, so a pack there takes precedence over one of the
    // same name under the resources root.
    if (!engine::Application::persistentDataPath().empty())
        out.push_back(fs::path(engine::Application::persistentDataPath()) / "packs" / packName);
    out.push_back(engine::Resources::Root() / "packs" / packName);
    return out;
}

bool AssetPackDelivery::IsValidPackName(const std::string& packName) {
    // "." and ".." consist of allowed characters but name other folders, so they are refused by
    // hand.
    if (packName.empty() || packName == "." || packName == ".." || packName.size() > 128) return false;
    // The parameter is unsigned because isalnum is undefined for negative values, which a plain
    // char may hold. "level-2.hd" passes, "a/b" does not.
    return std::all_of(packName.begin(), packName.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.';
    });
}

void AssetPackDelivery::SetMobileDataAllowed(bool allowed) {
    S().mobileDataAllowed = allowed;
    // Withdrawing the permission does not stop downloads already under way; it affects requests
    // that have yet to start.
    if (!allowed) return;
    for (auto& r : S().running)
        if (r->status == AssetDeliveryStatus::WaitingForWifi) r->status = AssetDeliveryStatus::Retrieving;
}

}  // namespace platform
