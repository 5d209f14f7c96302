#pragma once
// Scenes are builder functions registered by name. Loads happen at the end of the frame; a
// background load climbs to 0.9 and waits there until allowSceneActivation is set.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

class GameObject;

struct Scene {
    int handle = -1;
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return handle >= 0; }
    std::vector<GameObject*> GetRootGameObjects() const;
};

class SceneLoadOperation final : public AsyncOperation {
public:
    std::string sceneName;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    // A name takes one builder: registering the same builder again (the same function, or a copy
    // of the same callable) changes nothing, and a different one under a taken name is an error
    // line that keeps the first. The registry is emptied when the engine shuts down.
    static void RegisterScene(const std::string& name, Builder builder);
    // Puts `builder` under `name` whether or not the name is taken: a stand-in a test puts in
    // place of a content scene.
    static void ReplaceScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static std::vector<std::string> SceneNames();

    // Replaces the loaded scene at the end of this frame. An unknown name is logged and ignored.
    static void LoadScene(const std::string& name);
    // Loads in the background; null (logged) for an unknown name.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Drops a background load that has not activated yet; it ends cancelled and never activates.
    static void CancelSceneLoad(const std::shared_ptr<SceneLoadOperation>& op);
    static Scene GetActiveScene();

    static int AddSceneLoadedListener(std::function<void(const Scene&)> fn);
    static void RemoveSceneLoadedListener(int id);

    // Frames a background load takes to reach 0.9.
    static inline int backgroundLoadFrames = 3;

    // Engine side.
    static void ProcessPendingLoads();
    static void Reset();
    static void ClearRegistry();
};

}  // namespace engine
