#pragma once
// The character-test picker's details panel: the character's picture over its songs, one
// character-test song cell per song id, each with the character's own unlock, adverts and best
// score. The cells are made again only when another character is shown, so reopening the same
// character keeps them as they were.

#include "chart/CharacterData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterTestSongUI;

class CharacterDetailUI : public engine::ComponentOf<CharacterDetailUI> {
public:
    ENGINE_OPERATIONS;

    // The panel of the current scene.
    static inline engine::Ref<CharacterDetailUI> ins;

    int charId = -1;  // index of the character whose songs are listed
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> container;  // the panel
    engine::Ref<engine::Transform> listSongContainer;  // parent of the song cells
    engine::Ref<CharacterTestSongUI> songCellTemplate;

    void Awake() override;

    void Show(int index, const CharacterData& data);
    void Hide();

private:
    void FillSongs(const CharacterData& data);
};

}  // namespace game
