#pragma once
// Loads a template from the built-in resources by path.

#include <string>

#include "core/IAssetSource.h"

namespace game {

class ResourcesAssetSource : public AssetSource {
  public:
    explicit ResourcesAssetSource(std::string resourcePath) : path(std::move(resourcePath)) {}

    std::string path;

    AssetRoutine LoadComponent(Picker pick, FoundCallback onSuccess, FailedCallback onFailed) override;
};

}  // namespace game
