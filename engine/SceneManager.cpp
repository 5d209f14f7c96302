/*
 * Holds scene builders by name and switches scenes by destroying the old scene's objects and
 * running the new builder. LoadScene and LoadSceneAsync only record a request; ProcessPendingLoads
 * carries it out later through Activate, so the calling code keeps its scene until then. An
 * immediate request goes ahead of background loads and cancels them. Listeners hear of a scene
 * after its builder has returned.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Registered {
    std::string name;
    SceneManager::Builder builder;
};

struct Background {
    std::shared_ptr<SceneLoadOperation> op;
    // Passes of ProcessPendingLoads still to count down before the load may activate.
    int framesLeft;
};

struct State {
    std::vector<Registered> scenes;
    Scene active{2, "", -1};
    // A single slot: of several LoadScene calls before the next pass, the last one wins.
    std::string pendingImmediate;
    bool hasPendingImmediate = false;
    std::vector<Background> background;
    // Starts above the initial scene's handle 2 and isn't rewound by Reset, so an old Scene value
    // doesn't match a newer scene.
    int nextHandle = 3;
    std::vector<std::pair<int, std::function<void(const Scene&)>>> listeners;
    int lastListener = 0;
};

State& S() {
    static State* s = new State();
    return *s;
}

// The pointer goes into the vector, so it is good only until the registry changes.
const Registered* FindScene(const std::string& name) {
    for (const auto& r : S().scenes)
        if (r.name == name) return &r;
    return nullptr;
}

// The place in registration order serves as the scene's buildIndex.
int IndexOf(const std::string& name) {
    for (size_t i = 0; i < S().scenes.size(); ++i)
        if (S().scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

void Activate(const std::string& name) {
    const Registered* r = FindScene(name);
    // The registry may have been emptied since the load was requested; the current scene then
    // stays.
    if (!r) return;
    SceneManager::Builder builder = r->builder;  // the builder may register more scenes
    int old = S().active.handle;
    World::DestroySceneObjects(old);
    Scene next{S().nextHandle++, name, IndexOf(name)};
    // Set before the builder runs, so GetActiveScene already gives the new scene inside it.
    S().active = next;
    World::SetActiveSceneId(next.handle);
    Time::levelLoadTime = Time::timeAsDouble;
    Time::timeSinceLevelLoad = 0.0f;
    {
        // The braces end this scope before any listener is called.
        ConstructionScope scope;
        builder();
    }
    // A copy, so listeners may add or remove listeners while being called; such changes count from
    // the next activation.
    auto listeners = S().listeners;
    for (auto& [id, fn] : listeners) fn(next);
}

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const { return World::RootObjects(handle); }

namespace {

// The same builder: the same function, or another copy of the same callable type (one place in
// the code registering again).
bool SameBuilder(const SceneManager::Builder& a, const SceneManager::Builder& b) {
    if (a.target_type() != b.target_type()) return false;
    using Function = void (*)();
    // Plain functions with this signature share one type, so their addresses are compared as well.
    if (const Function* fa = a.target<Function>()) return *fa == *b.target<Function>();
    // Copies of one lambda count as the same builder even if they captured different values.
    return true;
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    for (auto& r : S().scenes)
        if (r.name == name) {
            if (!SameBuilder(r.builder, builder))
                Debug::LogError("Scene '" + name + "' already has a builder; a second one under that name is ignored");
            return;
        }
    S().scenes.push_back({name, std::move(builder)});
}

void SceneManager::ReplaceScene(const std::string& name, Builder builder) {
    for (auto& r : S().scenes)
        if (r.name == name) {
            // Replaced in place, so the scene keeps its buildIndex.
            r.builder = std::move(builder);
            return;
        }
    S().scenes.push_back({name, std::move(builder)});
}

bool SceneManager::HasScene(const std::string& name) { return FindScene(name) != nullptr; }

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> out;
    for (auto& r : S().scenes) out.push_back(r.name);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!FindScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    S().pendingImmediate = name;
    S().hasPendingImmediate = true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!FindScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    // At least 1, so a load doesn't activate on its first pass even if backgroundLoadFrames is 0.
    S().background.push_back({op, std::max(1, backgroundLoadFrames)});
    return op;
}

Scene SceneManager::GetActiveScene() { return S().active; }

int SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> fn) {
    // Ids start at 1 and aren't reused, so an id kept too long can't remove someone else's
    // listener.
    S().listeners.push_back({++S().lastListener, std::move(fn)});
    return S().lastListener;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(S().listeners, [id](const auto& p) { return p.first == id; });
}

void SceneManager::CancelSceneLoad(const std::shared_ptr<SceneLoadOperation>& op) {
    if (!op) return;
    State& s = S();
    const auto held = std::find_if(s.background.begin(), s.background.end(), [&op](const Background& b) { return b.op == op; });
    // A load leaves the list before it activates, so cancelling from its own builder or later does
    // nothing.
    if (held == s.background.end()) return;
    op->cancelled = true;
    s.background.erase(held);
}

void SceneManager::ProcessPendingLoads() {
    State& s = S();
    if (s.hasPendingImmediate) {
        // Cleared before Activate, so a LoadScene call made by the builder or a listener is kept
        // for the next pass.
        s.hasPendingImmediate = false;
        // An immediate load cancels background loads that are still held back.
        for (auto& b : s.background) b.op->cancelled = true;
        s.background.clear();
        Activate(s.pendingImmediate);
        return;
    }
    for (size_t i = 0; i < s.background.size(); ++i) {
        Background& b = s.background[i];
        if (b.framesLeft > 0) {
            --b.framesLeft;
            float total = static_cast<float>(std::max(1, backgroundLoadFrames));
            // With 3 frames the progress goes 0.3, 0.6, 0.9 over three passes; activation comes in
            // the fourth at the earliest.
            b.op->progress = 0.9f * (1.0f - static_cast<float>(b.framesLeft) / total);
            continue;
        }
        // A load that is held back doesn't block those behind it.
        if (!b.op->allowSceneActivation) continue;
        // Copied and taken off the list before Activate, because the builder may start or cancel
        // loads and so invalidate `b`.
        auto op = b.op;
        s.background.erase(s.background.begin() + static_cast<long>(i));
        Activate(op->sceneName);
        // Completed last, so whoever waits on the operation finds the scene already built.
        op->Complete();
        return;  // one activation per frame
    }
}

// Forgets the active scene, the requests and the listeners, but keeps the registered builders. It
// destroys no scene objects itself.
void SceneManager::Reset() {
    State& s = S();
    s.active = Scene{2, "", -1};
    s.hasPendingImmediate = false;
    s.pendingImmediate.clear();
    for (auto& b : s.background) b.op->cancelled = true;
    s.background.clear();
    s.listeners.clear();
    World::SetActiveSceneId(2);
}

void SceneManager::ClearRegistry() { S().scenes.clear(); }

}  // namespace engine
