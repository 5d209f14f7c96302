#include "content/Content.h"

#include "content/scenes/BootScene.h"

namespace content {

void RegisterAll() { RegisterBootScene(); }

std::string FirstScene() { return "Boot"; }

}  // namespace content
