/*
 * Tries the sources in list order, in one of two ways. The callback form starts a host routine per
 * source and passes it a failure callback that starts the next index. The routine form walks the
 * list inside a single routine and passes on the outcome as yielded values.
 */
#include "core/AssetSourceChain.h"

#include <string>

#include "engine/Log.h"

namespace game {

namespace {

// Holding the source by shared pointer keeps it alive while its load is stepped over several
// frames.
engine::Routine TrySource(std::shared_ptr<IAssetSource> source, IAssetSource::Picker pick,
                          IAssetSource::FoundCallback onSuccess, IAssetSource::FailedCallback advance) {
    AssetRoutine load = source->LoadComponent(std::move(pick), std::move(onSuccess), std::move(advance));
    while (load.Next()) co_await engine::NextFrame();
}

engine::Routine FailAll(IAssetSource::FailedCallback onFailed) {
    if (onFailed) onFailed();
    co_return;
}

AssetRoutine TryInTurn(std::shared_ptr<AssetSourceChain> chain, IAssetSource::Picker pick) {
    // The loop keeps iterators into the chain's own list across yields, so no source may be added
    // while this load runs.
    for (const std::shared_ptr<IAssetSource>& source : chain->sources()) {
        AssetRoutine load = source->LoadComponent(pick, {}, {});
        while (load.Next()) {
            const AssetStep& step = load.Current();
            if (IsFound(step)) {
                co_yield step;
                co_return;
            }
            // A failed source costs no extra frame: the next one takes its first step at once. A
            // load that ends without any value is also treated as failed.
            if (IsNotFound(step)) break;
            co_yield AssetWait{};
        }
    }
    engine::Debug::Log("LOAD OBJECT FAILED");
    co_yield AssetNotFound{};
}

}  // namespace

std::shared_ptr<AssetSourceChain> AssetSourceChain::Create(engine::Component* host) {
    std::shared_ptr<AssetSourceChain> chain(new AssetSourceChain());
    chain->host_ = host;
    return chain;
}

std::shared_ptr<AssetSourceChain> AssetSourceChain::AddSource(std::shared_ptr<IAssetSource> source) {
    // A null source is dropped here, so the loads can use every entry unchecked.
    if (source) sources_.push_back(std::move(source));
    return shared_from_this();
}

void AssetSourceChain::LoadComponent(IAssetSource::Picker pick, IAssetSource::FoundCallback onSuccess,
                                     IAssetSource::FailedCallback onFailed) {
    engine::Debug::Log("START LOAD OBJECT: " + std::to_string(sources_.size()));
    StartTry(0, std::move(pick), std::move(onSuccess), std::move(onFailed));
}

void AssetSourceChain::StartTry(size_t index, IAssetSource::Picker pick,
                                IAssetSource::FoundCallback onSuccess,
                                IAssetSource::FailedCallback onFailed) {
    engine::Component* host = host_.get();
    if (!host) return;
    // Reached after the last source fails, or at index 0 for an empty chain, so onFailed still
    // runs in both cases.
    if (index >= sources_.size()) {
        host->StartCoroutine(FailAll(std::move(onFailed)));
        return;
    }
    // The chain stays alive as long as a source may still advance it.
    auto self = shared_from_this();
    // The callbacks are copied here before onSuccess is moved into the routine below. With two
    // sources, a failure at index 1 calls StartTry(2), which ends in FailAll.
    IAssetSource::FailedCallback advance = [self, index, pick, onSuccess, onFailed] {
        self->StartTry(index + 1, pick, onSuccess, onFailed);
    };
    host->StartCoroutine(TrySource(sources_[index], pick, std::move(onSuccess), std::move(advance)));
}

AssetRoutine AssetSourceChain::LoadComponent(IAssetSource::Picker pick) {
    return TryInTurn(shared_from_this(), std::move(pick));
}

}  // namespace game
