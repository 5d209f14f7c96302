#pragma once
// The character tiles of the character-test picker, one per character of the character list, in
// its order. When it starts it unlocks the characters the remote configuration names
// ("UNLOCKCID", GameConfig::defaultUnlockedCharacters), each with its first song.
//
// A default unlock is applied only where it is still missing, so a second visit changes nothing:
// the unlock counter and the recent-unlocks list hear of each default song once. An id the list
// lacks is skipped with a warning.

#include <memory>
#include <string>

#include "chart/CharacterData.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterItemUI;

class ListCharacterController : public engine::ComponentOf<ListCharacterController> {
public:
    // The list of the current scene.
    static inline engine::Ref<ListCharacterController> ins;

    std::shared_ptr<CharacterConfig> characterConfig;  // its characterData are the tiles
    engine::Ref<CharacterItemUI> itemTemplate;
    engine::Ref<engine::Transform> container;  // parent of the tiles
    bool isLoaded = false;                      // the tiles are built once

    void Awake() override;
    void Start() override;

    void LoadListCharacter();
    void UnlockCharacterDefault();

    // Marks the character unlocked and unlocks the character-test key of its first song, each only
    // when it is not so already.
    static void UnlockWithFirstSong(const CharacterData& data);
};

}  // namespace game
