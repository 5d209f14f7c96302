#pragma once
// The ball-hop road's colour theme: one of four colours, a different one at every reset, tweened
// onto the background objects, the road materials (their tint, see-through) and the platform
// materials (brighter).

#include <memory>
#include <vector>

#include "chart/GameColor.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"
#include "modes/hop/HopRoadRules.h"

namespace game {

class GameTheme : public engine::ComponentOf<GameTheme> {
public:
    std::vector<engine::Ref<engine::GameObject>> bgList;
    std::vector<std::shared_ptr<engine::Material>> roadShaderList;
    std::vector<std::shared_ptr<engine::Material>> platformShaderList;
    float roadAlpha = 0.4f;
    float platformColorFactor = 1.3f;
    float tweenTime = 2.0f;
    int currentTheme = 0;
    GameColor currentGameColor;
    HopRandom random = EngineHopRandom();

    // Another theme than the one in use.
    void RandomTheme();
    void SetTheme(int index);
    // Tweens the object's sprite renderer, flat quad or interface graphic, whichever it has.
    void SetColor(engine::GameObject* object, GameColor colour);
    static engine::Color GetColor(GameColor colour, float alpha);
};

}  // namespace game
