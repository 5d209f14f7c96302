#pragma once
// Tries a list of asset sources in order until one yields the wanted component. The outcome comes
// either through callbacks (exactly one of them is called; the failure only after the last source
// failed) or as the values of a routine the caller steps.

#include <functional>
#include <memory>
#include <vector>

#include "core/IAssetSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class AssetSourceChain : public std::enable_shared_from_this<AssetSourceChain> {
  public:
    // A chain with no sources whose routines run on `host`.
    static std::shared_ptr<AssetSourceChain> Create(engine::Component* host);
    std::shared_ptr<AssetSourceChain> AddSource(std::shared_ptr<IAssetSource> source);

    // Callback form: the routines run on the host and stop with it (then neither callback runs).
    template <class T>
    void Load(std::function<void(T*)> onSuccess, std::function<void()> onFailed) {
        IAssetSource::FoundCallback found;
        if (onSuccess) found = [onSuccess](engine::Component* c) { onSuccess(dynamic_cast<T*>(c)); };
        LoadComponent(IAssetSource::PickerOf<T>(), std::move(found), std::move(onFailed));
    }
    // Routine form: hands on the found value, or one not-found value after every source failed.
    template <class T>
    AssetRoutine Load() {
        return LoadComponent(IAssetSource::PickerOf<T>());
    }

    void LoadComponent(IAssetSource::Picker pick, IAssetSource::FoundCallback onSuccess,
                       IAssetSource::FailedCallback onFailed);
    AssetRoutine LoadComponent(IAssetSource::Picker pick);

    const std::vector<std::shared_ptr<IAssetSource>>& sources() const { return sources_; }

  private:
    AssetSourceChain() = default;
    void StartTry(size_t index, IAssetSource::Picker pick, IAssetSource::FoundCallback onSuccess,
                  IAssetSource::FailedCallback onFailed);

    std::vector<std::shared_ptr<IAssetSource>> sources_;
    engine::Ref<engine::Component> host_;
};

}  // namespace game
