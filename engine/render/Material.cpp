/*
 * Looks up named values without adding entries; an unset number reads as 0, and HasProperty tells
 * a stored default from a missing one.
 */
#include "engine/render/Material.h"

namespace engine {

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return colors_.count(property) > 0 || floats_.count(property) > 0;
}

}  // namespace engine
