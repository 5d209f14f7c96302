/*
 * Loads one asset pack at a time: LoadPack clears the previous result and starts LoadPackRoutine,
 * which polls the request once a frame until it ends. isDone means finished, not succeeded; after
 * a failure weekId is empty and loadedBundle null. HasLoadedMap and LoadMap then read what was
 * stored.
 */
#include "services/AssetDeliveryDownload.h"

#include <cmath>

#include "core/Song.h"
#include "engine/Log.h"
#include "platform/packs/AssetPackDelivery.h"

namespace game {

using platform::AssetDeliveryStatus;

// Cuts rather than rounds, so 100% appears only at full progress: 0.999 gives 9990 hundredths and
// then 99%.
std::string AssetDeliveryDownload::StatusText(float progress) {
    int hundredths = static_cast<int>(std::floor(static_cast<double>(progress) * 10000.0));
    return "Downloading data..." + std::to_string(hundredths / 100) + "%";
}

void AssetDeliveryDownload::LoadPack(const std::shared_ptr<Song>& song, std::function<void()> onDone,
                                     std::function<void()> onFail) {
    isDone = false;
    weekId.clear();
    if (loadedBundle) loadedBundle->Unload(true);
    loadedBundle = nullptr;
    if (running_) StopCoroutine(running_);
    // Each call takes a new number. A routine started with 1 finds generation_ at 2 after the next
    // call and leaves without running its callbacks.
    ++generation_;
    if (!song) {
        engine::Debug::LogError("Couldn't load pack : no song was given");
        // isDone is set here too, or a caller waiting on it would wait forever.
        isDone = true;
        if (onFail) onFail();
        return;
    }
    running_ = StartCoroutine(LoadPackRoutine(song->weekId, std::move(onDone), std::move(onFail), generation_));
}

// The parameters are taken by value because the coroutine outlives the call that started it.
engine::Routine AssetDeliveryDownload::LoadPackRoutine(std::string pack, std::function<void()> onDone,
                                                       std::function<void()> onFail, int generation) {
    auto request = platform::AssetPackDelivery::RetrieveAssetBundleAsync(pack);
    for (;;) {
        if (generation != generation_) co_return;
        if (request->isDone()) {
            isDone = true;
            if (request->error != platform::AssetDeliveryErrorCode::NoError) {
                engine::Debug::Log("Couldn't load pack " + pack + " : " + platform::ToString(request->error));
                if (onFail) onFail();
            } else {
                // The bundle and week are stored before onDone, so the callback can call LoadMap
                // straight away.
                loadedBundle = request->assetBundle;
                weekId = pack;
                if (onDone) onDone();
                engine::Debug::Log("All asset packs loaded");
            }
            co_return;
        }
        statusText = StatusText(request->downloadProgress);
        // The prompt comes back after every answer while the download still waits for Wi-Fi.
        while (request->status == AssetDeliveryStatus::WaitingForWifi) {
            auto answer = platform::AssetPackDelivery::ShowCellularDataConfirmation();
            co_await engine::Await(answer);
        }
        co_await engine::NextFrame();
    }
}

bool AssetDeliveryDownload::HasLoadedMap() const {
    return !templateCache.empty() || (loadedBundle && loadedBundle->loaded());
}

engine::GameObject* AssetDeliveryDownload::LoadMap(const std::string& name) const {
    // A cached entry whose object is gone is passed over and the bundle is asked instead.
    if (auto it = templateCache.find(name); it != templateCache.end() && it->second) return it->second.get();
    return loadedBundle ? loadedBundle->LoadAsset(name) : nullptr;
}

}  // namespace game
