#pragma once
// One character's tile in the character-test picker: the character's icon, and either its lock
// with the unlock-by-advert button (inside the lock object) or, once unlocked, the button that
// opens the character's songs. A completed advert unlocks the character and its first song and
// turns the tile over at once.

#include "chart/CharacterData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class CharacterItemUI : public engine::ComponentOf<CharacterItemUI> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kAdvertFailedToast = "There is an error happened, please try again!";

    int id = 0;  // index in the character list
    engine::Ref<engine::Image> icon;
    CharacterData data;
    engine::Ref<engine::GameObject> iconLock;  // shown while locked; holds the advert button
    engine::Ref<engine::GameObject> btnDetail;  // shown while unlocked

    void SetInfo(int index, CharacterData character);
    void UnlockCharacter();
    void ShowCharacterDetail();

private:
    void OnUnlockAdWatched();
    void ShowLockState(bool unlocked);
};

}  // namespace game
