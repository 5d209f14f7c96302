#pragma once
// Base of everything drawn in the world (sprites, particles): its place in the drawing order.
// Renderers draw by sorting layer, then sorting order, then farther (larger z) first, then in
// creation order.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the original's material until it asks for its own.
    Renderer(const Renderer& o)
        : Component(o), sortingOrder(o.sortingOrder), sortingLayerID(o.sortingLayerID), sharedMaterial(o.sharedMaterial) {}

    int sortingOrder = 0;
    int sortingLayerID = 0;
    // Possibly shared with other renderers; null draws as a white material.
    std::shared_ptr<Material> sharedMaterial;
    // This renderer's own material: the shared one is copied the first time, so changing it
    // leaves the other renderers alone.
    Material* material();
    Color materialColor() const { return sharedMaterial ? sharedMaterial->color() : Color::white(); }

    std::string sortingLayerName() const;
    // An unknown name selects "Default".
    void SetSortingLayerName(const std::string& name);
    // World-space box the renderer covers.
    virtual Bounds bounds() const = 0;

private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
