#pragma once
// Loads a template out of a store-delivered asset pack: the first asset of the pack whose name
// contains the filter (letter case ignored).

#include <string>

#include "core/IAssetSource.h"

namespace game {

class AssetDeliverySource : public AssetSource {
  public:
    AssetDeliverySource(std::string assetNameFilter, std::string packName)
        : assetName(std::move(assetNameFilter)), pack(std::move(packName)) {}

    std::string assetName;
    std::string pack;

    AssetRoutine LoadComponent(Picker pick, FoundCallback onSuccess, FailedCallback onFailed) override;
};

}  // namespace game
