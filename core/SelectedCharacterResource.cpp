/*
 * Turns the character ids saved in the profile into three sources from which the characters can be
 * loaded. Awake fills the static slots from the component's collections, and Load later runs the
 * chosen resource's own routine. Where a collection, an id or a resource is missing, the default
 * empty resource takes its place, so a source has something to load.
 */
#include "core/SelectedCharacterResource.h"

#include "core/GameStatics.h"
#include "core/StoreProvider.h"

namespace game {

namespace {

// The slots are static and outlast the component; unless they are nulled, the next Awake would
// keep the old selection.
const bool kResetRegistered = (RegisterStaticReset([] {
                                   SelectedCharacterResource::Boyfriend = nullptr;
                                   SelectedCharacterResource::Girlfriend = nullptr;
                                   SelectedCharacterResource::Opponent = nullptr;
                               }),
                               true);

// Passes results on up to the first not-found, which is swallowed: a load yielding A, B, not-found
// gives A, B and then simply ends. The inner routine is taken by value so that it lives as long as
// this one.
AssetRoutine UntilNotFound(AssetRoutine load) {
    while (load.Next()) {
        if (IsNotFound(load.Current())) co_return;
        co_yield load.Current();
    }
}

}  // namespace

// The three factories build identical sources; only the name tells the role at the call.
std::shared_ptr<SelectedCharacterSource> SelectedCharacterSource::ForPlayer(
    std::shared_ptr<CharacterResource> r) {
    return std::make_shared<SelectedCharacterSource>(std::move(r));
}
std::shared_ptr<SelectedCharacterSource> SelectedCharacterSource::ForCompanion(
    std::shared_ptr<CharacterResource> r) {
    return std::make_shared<SelectedCharacterSource>(std::move(r));
}
std::shared_ptr<SelectedCharacterSource> SelectedCharacterSource::ForOpponent(
    std::shared_ptr<CharacterResource> r) {
    return std::make_shared<SelectedCharacterSource>(std::move(r));
}

AssetRoutine SelectedCharacterSource::Load(engine::Component* host) const {
    // A source may be built around a null resource, so the fallback is needed here as well as in
    // Find.
    std::shared_ptr<CharacterResource> r = resource ? resource : EmptyCharacterResource::Default();
    return UntilNotFound(r->Load(host));
}

// Null entries are skipped, and of two resources with the same id the first in the collection
// wins.
std::shared_ptr<CharacterResource> SelectedCharacterResource::Find(
    const CharacterResourceCollection* collection, const std::string& id) {
    if (collection)
        for (const auto& r : collection->Resources())
            if (r && r->id == id) return r;
    return EmptyCharacterResource::Default();
}

void SelectedCharacterResource::Awake() {
    IPlayerProfileStore& profile = StoreProvider::instance.PlayerProfileStore();
    // Only an empty slot is filled, so a selection made earlier stands even if the profile now
    // names another character.
    if (!Boyfriend)
        Boyfriend = SelectedCharacterSource::ForPlayer(Find(boyfriends.get(), profile.InUseCharacter()));
    if (!Girlfriend)
        Girlfriend =
            SelectedCharacterSource::ForCompanion(Find(girlfriends.get(), profile.InUseGirlfriend()));
    if (!Opponent)
        Opponent = SelectedCharacterSource::ForOpponent(Find(opponents.get(), profile.InUseOpponent()));
}

}  // namespace game
