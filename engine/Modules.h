#pragma once
// Engine systems that start with the engine and stop with it (tweens, animators, rendering,
// audio...). Each one has an init, which usually adds its frame-phase hooks, and a shutdown.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct EngineConfig;

struct EngineModule {
    std::string name;
    std::function<void(const EngineConfig&)> init;
    std::function<void()> shutdown;
};

class Modules {
public:
    // Called by Engine::Init after the core is up, in registration order.
    static void InitAll(const EngineConfig& config);
    // Called by Engine::Shutdown after every object is gone, in reverse order.
    static void ShutdownAll();
};

// Defined in Modules.cpp: the list of built-in modules.
void RegisterBuiltinModules(std::vector<EngineModule>& modules);

}  // namespace engine
