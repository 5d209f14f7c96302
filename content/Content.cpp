#include "content/Content.h"

#include "content/scenes/BootScene.h"
#include "content/scenes/RenderTestScene.h"

namespace content {

void RegisterAll() {
    RegisterBootScene();
    RegisterRenderTestScene();
}

std::string FirstScene() { return "Boot"; }

}  // namespace content
