#pragma once
// The authored content: every scene and prefab builder, registered by name.

#include <string>

namespace content {

// Registers every scene and prefab. Safe to call again after an engine reset.
void RegisterAll();
// The scene the game opens with.
std::string FirstScene();

}  // namespace content
