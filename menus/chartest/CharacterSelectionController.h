#pragma once
// A component the character-test picker's scene carries with no behaviour of its own; its list
// is never read.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class CharacterSelectionController : public engine::ComponentOf<CharacterSelectionController> {
public:
    std::vector<engine::Ref<engine::GameObject>> charcterList;
};

}  // namespace game
