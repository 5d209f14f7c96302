#pragma once
// What a note template and a note skin carry for their looks: animation frames per lane for the
// note's head, hold line and hold end (the opponent's apart), and a skin's tap area and notes.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"

namespace game {

// The frames of one animation.
struct SpriteListData {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

// On a note template: one entry per lane in each list.
class NoteSpriteList : public engine::ComponentOf<NoteSpriteList> {
public:
    std::vector<SpriteListData> iconSpriteList;
    std::vector<SpriteListData> iconSpriteListOpponent;
    std::vector<SpriteListData> lineSpriteList;
    std::vector<SpriteListData> lineSpriteListOpponent;
    std::vector<SpriteListData> lineEndSpriteList;
    std::vector<SpriteListData> lineEndSpriteListOpponent;
};

// On a note-skin template: the skin's tap area and its short and long note templates.
class NoteThemeData : public engine::ComponentOf<NoteThemeData> {
public:
    engine::Ref<engine::GameObject> tapArea;
    engine::Ref<engine::GameObject> shortNote;
    engine::Ref<engine::GameObject> longNote;
};

}  // namespace game
