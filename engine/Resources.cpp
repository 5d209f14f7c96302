/*
 * Keeps prefab builders, per-type loaders, loaded assets and queued operations in one process-wide
 * State. A prefab's builder runs when LoadPrefab finds no live template, and the result is reused
 * until it is destroyed. Files are looked up under Root through Files::Confine. Operations passed
 * to QueueCompletion wait there until CompleteQueued runs.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct PrefabEntry {
    Resources::PrefabBuilder builder;
    // Weak: it reads empty once the template is destroyed, and the next LoadPrefab builds again.
    Ref<GameObject> built;
};

struct State {
    std::unordered_map<std::string, PrefabEntry> prefabs;
    std::map<std::type_index, std::any> loaders;
    // The type is part of the key, which lets Load cast the shared_ptr<void> back to T.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::vector<std::shared_ptr<AsyncOperation>> queued;
};

State& S() {
    static State* s = new State();
    return *s;
}

std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::map<std::type_index, std::any>& Resources::Loaders() { return S().loaders; }
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Resources::Cache() { return S().cache; }

fs::path Resources::Root() { return fs::path(Application::contentPath()) / "resources"; }

bool Resources::CheckPath(const std::string& path) {
    if (Files::IsSafeRelative(path)) return true;
    Debug::LogError("Resource path refused (it must stay inside the resources folder): " + path);
    return false;
}

void Resources::RegisterPrefab(const std::string& path, PrefabBuilder builder) {
    auto& entry = S().prefabs[path];
    // Registering a path again destroys the template built so far, so the next LoadPrefab runs the
    // new builder.
    if (GameObject* old = entry.built.get()) DestroyImmediate(old);
    entry = {std::move(builder), {}};
}

bool Resources::HasPrefab(const std::string& path) { return S().prefabs.count(path) > 0; }

GameObject* Resources::LoadPrefab(const std::string& path) {
    auto it = S().prefabs.find(path);
    if (it == S().prefabs.end()) return nullptr;
    if (GameObject* built = it->second.built.get()) return built;
    // A copy, with the entry looked up again after the build: a builder that registers prefabs can
    // rehash the map, which invalidates `it`.
    PrefabBuilder builder = it->second.builder;
    GameObject* root = nullptr;
    {
        TemplateScope scope;
        root = GameObject::Create(LastSegment(path));
        builder(*root);
    }
    S().prefabs[path].built = root;
    return root;
}

std::optional<fs::path> Resources::FindFile(const std::string& path, std::initializer_list<const char*> extensions) {
    if (!Files::IsSafeRelative(path)) return std::nullopt;
    std::error_code ec;
    for (const char* ext : extensions) {
        // For "ui/menu" with "" and ".json" this tries ui/menu, then ui/menu.json; the first
        // regular file wins.
        auto candidate = Files::Confine(Root(), path + ext);
        if (candidate && fs::is_regular_file(*candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::AssetPathsIn(const std::string& folder) {
    std::vector<std::string> paths;
    if (!CheckPath(folder)) return paths;
    auto dir = Files::Confine(Root(), folder);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return paths;
    std::string prefix = folder;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // "ui" and "ui/" both give "ui/", so the file sub/a.json below it is listed as ui/sub/a.
    if (!prefix.empty()) prefix += '/';
    // An error while walking ends the loop, and the paths gathered so far are still returned.
    for (fs::recursive_directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path relative = it->path().lexically_relative(*dir);
        relative.replace_extension();
        paths.push_back(prefix + relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    // a.json and a.txt both became "a"; unique drops only neighbours, hence the sort before it.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    auto file = FindFile(path, {"", ".json", ".txt", ".xml", ".bytes", ".csv"});
    if (!file) return nullptr;
    std::string error;
    auto text = Files::ReadAll(*file, &error);
    if (!text) {
        Debug::LogError("Resource " + path + " could not be read: " + error);
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    asset->name = LastSegment(path);
    asset->text = std::move(*text);
    return asset;
}

void Resources::QueueCompletion(std::shared_ptr<AsyncOperation> op) { S().queued.push_back(std::move(op)); }

void Resources::CompleteQueued() {
    // Taken out first, so an operation queued from within Complete waits for the next call and
    // cannot disturb the loop.
    auto queued = std::move(S().queued);
    S().queued.clear();
    for (auto& op : queued) op->Complete();
}

void Resources::UnloadAll() {
    // Assets that callers still hold stay alive through their shared_ptr.
    S().cache.clear();
    for (auto& [path, entry] : S().prefabs)
        if (GameObject* built = entry.built.get()) DestroyImmediate(built);
    for (auto& [path, entry] : S().prefabs) entry.built.reset();
}

void Resources::ClearRegistry() {
    // Must come before prefabs.clear(), because the entries hold the references by which the
    // templates are found and destroyed.
    UnloadAll();
    S().prefabs.clear();
    S().loaders.clear();
    // Operations still waiting are dropped without Complete being called.
    S().queued.clear();
}

}  // namespace engine
