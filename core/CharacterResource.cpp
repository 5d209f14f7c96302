/*
 * Loads a character's model by building a fresh two-source asset chain on each call and asking it
 * for a Character, either as a routine or through callbacks. The empty variant skips the chain and
 * answers both forms with a failure, so callers can treat it like any other resource.
 */
#include "core/CharacterResource.h"

#include "chart/Character.h"
#include "core/AssetDeliverySource.h"
#include "core/AssetSourceChain.h"
#include "core/ResourcesAssetSource.h"

namespace game {

namespace {

std::shared_ptr<AssetSourceChain> ChainFor(const CharacterResource& r, engine::Component* host) {
    // With the default folder and an id of "bf", this source gets "chars/bf".
    return AssetSourceChain::Create(host)
        ->AddSource(std::make_shared<ResourcesAssetSource>(r.modelFolder + "/" + r.id))
        ->AddSource(std::make_shared<AssetDeliverySource>(r.assetBundleFilePath, r.id));
}

// Yields one not-found value and ends, so a reader of the routine still receives an answer.
AssetRoutine NotFoundOnce() {
    co_yield AssetNotFound{};
}

}  // namespace

std::shared_ptr<engine::Sprite> CharacterResource::Icon() const {
    // A sprite set directly wins over the renderer's; the result is null when neither is there.
    if (iconSprite) return iconSprite;
    if (engine::SpriteRenderer* r = iconRenderer.get()) return r->sprite;
    return nullptr;
}

AssetRoutine CharacterResource::Load(engine::Component* host) {
    return ChainFor(*this, host)->Load<Character>();
}

void CharacterResource::Load(engine::Component* host, std::function<void(Character*)> onLoaded,
                             std::function<void()> onFailed) {
    ChainFor(*this, host)->Load<Character>(std::move(onLoaded), std::move(onFailed));
}

std::shared_ptr<EmptyCharacterResource> EmptyCharacterResource::Default() {
    return std::make_shared<EmptyCharacterResource>();
}

AssetRoutine EmptyCharacterResource::Load(engine::Component*) {
    return NotFoundOnce();
}

void EmptyCharacterResource::Load(engine::Component*, std::function<void(Character*)>,
                                  std::function<void()> onFailed) {
    // The host and onLoaded go unused; calling an empty std::function would throw, hence the test.
    if (onFailed) onFailed();
}

}  // namespace game
