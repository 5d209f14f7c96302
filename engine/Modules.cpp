/*
 * Keeps the table of built-in engine systems and runs their start and stop functions.
 * RegisterBuiltinModules fills the table on first use, whether that comes from InitAll or
 * ShutdownAll. InitAll walks it front to back and ShutdownAll back to front, so a system stops
 * before the earlier ones it may use.
 */
#include "engine/Modules.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimationDriver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebTransfers.h"

namespace engine {
namespace {
// Allocated once and never freed, so no static destructor can take the list away from a late
// ShutdownAll.
std::vector<EngineModule>& List() {
    static auto* list = [] {
        auto* l = new std::vector<EngineModule>();
        RegisterBuiltinModules(*l);
        return l;
    }();
    return *list;
}
}  // namespace

void Modules::InitAll(const EngineConfig& config) {
    for (auto& m : List())
        if (m.init) m.init(config);
}

void Modules::ShutdownAll() {
    auto& list = List();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->shutdown) it->shutdown();
}

// One line per engine system; keep the order: systems later in the list may use earlier ones.
void RegisterBuiltinModules(std::vector<EngineModule>& modules) {
    modules.push_back({"render", [](const EngineConfig& c) { Render::Init(c); }, [] { Render::Shutdown(); }});
    modules.push_back({"ui events", [](const EngineConfig&) { EventSystem::Init(); }, [] { EventSystem::Reset(); }});
    modules.push_back(detail::TweenModule());
    modules.push_back(AnimationModule());
    modules.push_back(Physics::Module());
    modules.push_back(AudioSystem::Module());
    modules.push_back(detail::WebTransfers::Module());
}

}  // namespace engine
