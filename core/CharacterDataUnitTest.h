#pragma once
// A data check placed in a scene: each listed character template must carry a singing character
// with its idle clip, death icon, icon and animation state machine. Reports by error lines only.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class CharacterDataUnitTest : public engine::ComponentOf<CharacterDataUnitTest> {
public:
    std::vector<engine::Ref<engine::GameObject>> listCharacters;

    void Start() override { Check(); }
    void Check() const;
};

}  // namespace game
