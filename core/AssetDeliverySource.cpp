/*
 * Turns a pack request into an asset load that yields a wait per frame and ends with one found or
 * not-found value. The load first waits for the pack, asking the player about mobile data if the
 * download is held for Wi-Fi, then searches the bundle's asset names and lets the picker take the
 * component from the match. Each outcome is reported twice, first through the callback and then as
 * the yielded value.
 */
#include "core/AssetDeliverySource.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/Log.h"
#include "platform/packs/AssetPackDelivery.h"

namespace game {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Takes its arguments by value because the routine starts suspended: references to the caller's
// objects could be dead by the first step.
AssetRoutine LoadFromPack(std::string pack, std::string filter, IAssetSource::Picker pick,
                          IAssetSource::FoundCallback onSuccess, IAssetSource::FailedCallback onFailed) {
    engine::Debug::Log("START LOAD BUNDLE FROM GG DELIVERY: " + pack + ", " + filter);
    auto fail = [&] {
        if (onFailed) onFailed();
    };
    // Without a pack name there is nothing to request, so the load fails on its first step.
    if (pack.empty()) {
        fail();
        co_yield AssetNotFound{};
        co_return;
    }
    auto request = platform::AssetPackDelivery::RetrieveAssetBundleAsync(pack);
    while (!request->isDone()) {
        if (request->status == platform::AssetDeliveryStatus::WaitingForWifi) {
            auto answer = platform::AssetPackDelivery::ShowCellularDataConfirmation();
            while (!answer->isDone()) co_yield AssetWait{};
            // A player who keeps the download for Wi-Fi ends this load; one who allows mobile
            // data lets it go on.
            if (!answer->allowed) {
                fail();
                co_yield AssetNotFound{};
                co_return;
            }
        }
        co_yield AssetWait{};
    }

    engine::Component* component = nullptr;
    if (request->error == platform::AssetDeliveryErrorCode::NoError && request->assetBundle) {
        const platform::AssetBundle& bundle = *request->assetBundle;
        engine::Debug::Log("Downloaded asset bundle: " + pack);
        const std::vector<std::string> names = bundle.GetAllAssetNames();
        engine::Debug::Log(Joined(names));
        const std::string wanted = Lower(filter);
        for (const std::string& name : names) {
            // Both sides are lowered, so the filter "Ball" matches "assets/ball_red.prefab".
            if (Lower(name).find(wanted) == std::string::npos) continue;
            if (engine::GameObject* prefab = bundle.LoadAsset(name); prefab && pick)
                component = pick(*prefab);
            // Only the first match is tried; if it gives no component, later matches are not
            // looked at.
            break;
        }
    }
    // A pack without a matching asset, or whose asset lacks the component, fails as a missing pack.
    if (!component) {
        engine::Debug::LogError("Couldn't load pack " + pack + " : " + filter);
        fail();
        // The value has to be yielded before the routine returns, since Next gives false at the
        // end and a caller would see no outcome.
        co_yield AssetNotFound{};
        co_return;
    }
    if (onSuccess) onSuccess(component);
    co_yield AssetFound{engine::Ref<engine::Component>(component)};
}

}  // namespace

AssetRoutine AssetDeliverySource::LoadComponent(Picker pick, FoundCallback onSuccess,
                                                FailedCallback onFailed) {
    return LoadFromPack(pack, assetName, std::move(pick), std::move(onSuccess), std::move(onFailed));
}

}  // namespace game
