/*
 * Translates sorting layer names to ids and back, and gives a renderer its own material on demand.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

namespace engine {

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
Material* Renderer::material() {
    // Without this flag each call would make another copy.
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial.get();
}

void Renderer::SetSortingLayerName(const std::string& name) { sortingLayerID = SortingLayer::NameToID(name); }

}  // namespace engine
