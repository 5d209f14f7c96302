#pragma once
// The characters chosen for the three roles of a song, kept for the whole run.
// The first component of this kind that is created fills the roles still empty
// from the player's stored choices; later ones keep what is set. The shop
// replaces a role when a cell is clicked, and the game scene loads the models
// through these sources.

#include <memory>

#include "core/AssetRoutine.h"
#include "core/CharacterResource.h"
#include "engine/Component.h"

namespace game {

class SelectedCharacterSource {
  public:
    explicit SelectedCharacterSource(std::shared_ptr<CharacterResource> r) : resource(std::move(r)) {}

    static std::shared_ptr<SelectedCharacterSource> ForPlayer(std::shared_ptr<CharacterResource> r);
    static std::shared_ptr<SelectedCharacterSource> ForCompanion(std::shared_ptr<CharacterResource> r);
    static std::shared_ptr<SelectedCharacterSource> ForOpponent(std::shared_ptr<CharacterResource> r);

    const std::shared_ptr<CharacterResource> resource;

    // Hands on the resource's values; a not-found value ends it without being
    // handed on.
    AssetRoutine Load(engine::Component* host) const;
};

class SelectedCharacterResource : public engine::ComponentOf<SelectedCharacterResource> {
  public:
    std::shared_ptr<CharacterResourceCollection> boyfriends;
    std::shared_ptr<CharacterResourceCollection> girlfriends;
    std::shared_ptr<CharacterResourceCollection> opponents;

    static inline std::shared_ptr<SelectedCharacterSource> Boyfriend;
    static inline std::shared_ptr<SelectedCharacterSource> Girlfriend;
    static inline std::shared_ptr<SelectedCharacterSource> Opponent;

    void Awake() override;

    // The first resource of the collection with that id, else the empty resource.
    static std::shared_ptr<CharacterResource> Find(const CharacterResourceCollection* collection,
                                                   const std::string& id);
};

}  // namespace game
