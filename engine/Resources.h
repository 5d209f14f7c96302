#pragma once
// Resources by path: prefabs (builders registered by path, built once as templates), text assets
// read from the content folder, and any other asset type through a loader registered for it.
// Paths are relative to the content's "resources" folder and may not leave it. A missing
// resource answers empty; nothing here throws.

#include <any>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

class GameObject;

class TextAsset {
public:
    std::string name;
    std::string text;  // the file's bytes; text and binary assets alike
    const std::string& bytes() const { return text; }
};

template <class T>
class ResourceRequest final : public AsyncOperation {
public:
    std::shared_ptr<T> asset;
};

class Resources {
public:
    using PrefabBuilder = std::function<void(GameObject& root)>;
    static void RegisterPrefab(const std::string& path, PrefabBuilder builder);
    static bool HasPrefab(const std::string& path);
    // The template built from the prefab (never updated; Instantiate it), or null.
    static GameObject* LoadPrefab(const std::string& path);

    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;
    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[std::type_index(typeid(T))] = std::any(std::move(loader));
    }

    // Loads (once; later calls answer the cached asset) or answers null.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto key = std::make_pair(std::type_index(typeid(T)), path);
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        if (!CheckPath(path)) return nullptr;
        std::shared_ptr<T> asset;
        if constexpr (std::is_same_v<T, TextAsset>) {
            asset = LoadText(path);
        } else {
            auto lit = Loaders().find(std::type_index(typeid(T)));
            if (lit == Loaders().end()) return nullptr;
            asset = std::any_cast<Loader<T>&>(lit->second)(path);
        }
        if (asset) cache[key] = asset;
        return asset;
    }

    // Every asset of type T in `folder` and its subfolders, in the order of their paths: each file
    // is offered to Load<T> by its path without extension, and those that load are answered. A
    // missing folder answers none; a folder outside the resources folder is refused with an error.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& path : AssetPathsIn(folder))
            if (auto asset = Load<T>(path)) found.push_back(std::move(asset));
        return found;
    }
    // The resource paths (without extension, each once, sorted) of the files under `folder`.
    static std::vector<std::string> AssetPathsIn(const std::string& folder);

    // Completes on the next frame; `asset` is null when the resource is missing.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        request->asset = Load<T>(path);
        QueueCompletion(request);
        return request;
    }

    // A file of the resources folder for `path` with one of the extensions (tried in order;
    // "" means the path as given), or nothing.
    static std::optional<std::filesystem::path> FindFile(const std::string& path,
                                                         std::initializer_list<const char*> extensions);
    static std::filesystem::path Root();
    // Drops every cached asset and prefab template.
    static void UnloadAll();
    static void ClearRegistry();
    static void CompleteQueued();  // frame loop

private:
    static bool CheckPath(const std::string& path);
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);
    static void QueueCompletion(std::shared_ptr<AsyncOperation> op);
    static std::map<std::type_index, std::any>& Loaders();
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache();
};

}  // namespace engine
