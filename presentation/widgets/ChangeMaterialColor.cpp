/*
 * ChangeColor, also callable by name through the operation table, writes a random entry of colors
 * to targetMaterial.
 */
#include "presentation/widgets/ChangeMaterialColor.h"

#include "engine/Random.h"

namespace game {

const engine::OperationTable* ChangeMaterialColor::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("ChangeColor", &ChangeMaterialColor::ChangeColor)});
    return &table;
}

void ChangeMaterialColor::ChangeColor() {
    // An empty list has no valid index to draw, so the material keeps its colour.
    if (!targetMaterial || colors.empty()) return;
    targetMaterial->SetColor(colors[size_t(engine::Random::Range(0, int(colors.size())))]);
}

}  // namespace game
