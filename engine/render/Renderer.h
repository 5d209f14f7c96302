#pragma once
// Base of everything drawn in the world (sprites, particles): its place in the drawing order.
// Renderers draw by sorting layer, then sorting order, then farther (larger z) first, then in
// creation order.

#include <string>

#include "engine/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

class Renderer : public Component {
public:
    int sortingOrder = 0;
    int sortingLayerID = 0;

    std::string sortingLayerName() const;
    // An unknown name selects "Default".
    void SetSortingLayerName(const std::string& name);
    // World-space box the renderer covers.
    virtual Bounds bounds() const = 0;
};

}  // namespace engine
