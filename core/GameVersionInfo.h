#pragma once
// The version label of a screen: "version " and the game's version text.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace game {

class GameVersionInfo : public engine::ComponentOf<GameVersionInfo> {
public:
    engine::Ref<engine::Text> gameVersionText;
    void Start() override;
};

}  // namespace game
