#pragma once
// Gives a shared material a colour picked at random from a list, from a scene event.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace game {

class ChangeMaterialColor : public engine::ComponentOf<ChangeMaterialColor> {
public:
    ENGINE_OPERATIONS;

    std::shared_ptr<engine::Material> targetMaterial;
    std::vector<engine::Color> colors;

    void ChangeColor();
};

}  // namespace game
