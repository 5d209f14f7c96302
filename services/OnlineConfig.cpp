/*
 * Answers entries from a JSON file that is parsed on the first Get and then held in one shared
 * state. Get loads if needed, walks the slash path and returns only non-empty strings. Reload and
 * the static reset drop the state, so the next Get reads the file again and warnings can repeat.
 */
#include "services/OnlineConfig.h"

#include <filesystem>
#include <set>

#include "core/GameStatics.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {
namespace {

struct State {
    bool read = false;
    bool usable = false;  // the file was there and is a JSON object
    engine::JsonNode root;
    std::set<std::string, std::less<>> warned;
};

State& Current() {
    static State state;
    // Initialised on the first call only, so the reset hook is registered once however often the
    // state is asked for.
    static const bool registered = [] {
        RegisterStaticReset([] { state = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

void Read(State& s) {
    namespace fs = std::filesystem;
    // Set before the checks below, so a missing or broken file is not read and reported again on
    // every Get.
    s.read = true;
    const std::string& data = engine::Application::persistentDataPath();
    fs::path file = fs::path(data) / OnlineConfig::kFile;
    std::error_code ec;
    if (data.empty() || !fs::exists(file, ec)) {
        engine::Debug::LogWarning(std::string("No ") + OnlineConfig::kFile +
                                  " in the data folder: the online services are offline for this run");
        return;
    }
    std::string error;
    auto text = engine::Files::ReadAll(file, &error);
    auto json = text ? engine::JsonNode::Parse(*text, &error) : std::nullopt;
    if (!json || !json->IsObject()) {
        engine::Debug::LogWarning(std::string(OnlineConfig::kFile) + " could not be read (" +
                                  (error.empty() ? "not a JSON object" : error) +
                                  "): the online services are offline for this run");
        return;
    }
    s.root = std::move(*json);
    s.usable = true;
}

// Takes one member per slash: "cloud/leaderboard" reads "cloud", then "leaderboard" inside it.
// Without a slash the whole rest is the last name. An empty entry returns the root object, which
// Get refuses because it is not a string.
const engine::JsonNode& Lookup(const engine::JsonNode& root, std::string_view entry) {
    const engine::JsonNode* node = &root;
    while (!entry.empty()) {
        size_t slash = entry.find('/');
        node = &(*node)[entry.substr(0, slash)];
        entry = slash == std::string_view::npos ? std::string_view() : entry.substr(slash + 1);
    }
    return *node;
}

}  // namespace

std::optional<std::string> OnlineConfig::Get(std::string_view entry) {
    State& s = Current();
    if (!s.read) Read(s);
    if (!s.usable) return std::nullopt;
    const engine::JsonNode& node = Lookup(s.root, entry);
    if (node.IsString() && !node.AsString().empty()) return node.AsString();
    // The insert succeeds only for a name not seen yet, which limits the warning to one per entry.
    if (s.warned.insert(std::string(entry)).second)
        engine::Debug::LogWarning(std::string(kFile) + " has no \"" + std::string(entry) +
                                  "\": that service is offline for this run");
    return std::nullopt;
}

void OnlineConfig::Reload() { Current() = State{}; }

}  // namespace game
