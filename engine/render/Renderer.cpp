#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

namespace engine {

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
void Renderer::SetSortingLayerName(const std::string& name) { sortingLayerID = SortingLayer::NameToID(name); }

}  // namespace engine
