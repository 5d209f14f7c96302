#include "engine/input/TouchScript.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

std::optional<RawInputEvent::Kind> PhaseOf(const std::string& name) {
    using K = RawInputEvent::Kind;
    if (name == "down" || name == "began") return K::PointerDown;
    if (name == "move" || name == "moved") return K::PointerMove;
    if (name == "up" || name == "ended") return K::PointerUp;
    if (name == "cancel" || name == "canceled") return K::PointerCancel;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<TouchScript> TouchScript::Load(const std::filesystem::path& path) {
    std::string error;
    auto text = Files::ReadAll(path, &error);
    if (!text) {
        Debug::LogError("The touch script " + path.string() + " could not be read: " + error);
        return std::make_shared<TouchScript>();
    }
    return Parse(*text, path.string());
}

std::shared_ptr<TouchScript> TouchScript::Parse(std::string_view json, const std::string& origin) {
    auto script = std::make_shared<TouchScript>();
    std::string error;
    auto root = JsonNode::Parse(json, &error);
    if (!root) {
        Debug::LogError("The " + origin + " is not valid JSON: " + error);
        return script;
    }
    const JsonNode& list = root->IsObject() ? (*root)["events"] : *root;
    if (!list.IsArray()) {
        Debug::LogError("The " + origin + " holds no list of events");
        return script;
    }
    for (size_t i = 0; i < list.Count(); ++i) {
        const JsonNode& e = list[i];
        std::string where = "The " + origin + ", event " + std::to_string(i + 1) + ": ";
        Event ev;
        auto phase = PhaseOf(e["phase"].AsString());
        if (!phase) {
            Debug::LogError(where + "unknown phase '" + e["phase"].AsString() + "' (down, move, up or cancel); skipped");
            continue;
        }
        ev.phase = *phase;
        if (e.HasKey("frame")) ev.frame = e["frame"].AsInt();
        else if (e.HasKey("time")) ev.time = e["time"].AsDouble();
        else {
            Debug::LogError(where + "needs a \"frame\" or a \"time\"; skipped");
            continue;
        }
        ev.finger = e["finger"].AsInt();
        if (e.HasKey("x") && e.HasKey("y")) ev.position = Vector2(e["x"].AsFloat(), e["y"].AsFloat());
        if (ev.phase == RawInputEvent::Kind::PointerDown && !ev.position) {
            Debug::LogError(where + "a finger goes down at \"x\" and \"y\"; skipped");
            continue;
        }
        script->Add(ev);
    }
    return script;
}

bool TouchScript::finished() const {
    for (const Entry& e : events_)
        if (!e.sent) return false;
    return true;
}

void TouchScript::Poll(std::vector<RawInputEvent>& out) {
    int frame = Time::frameCount;
    double now = Time::unscaledTimeAsDouble;
    for (Entry& entry : events_) {
        if (entry.sent) continue;
        const Event& e = entry.event;
        bool due = e.frame ? *e.frame <= frame : *e.time <= now + 1e-9;
        if (!due) continue;
        entry.sent = true;
        Vector2 position;
        auto last = std::find_if(lastPositions_.begin(), lastPositions_.end(), [&](const auto& p) { return p.first == e.finger; });
        if (e.position) position = *e.position;
        else if (last != lastPositions_.end()) position = last->second;
        if (last != lastPositions_.end()) last->second = position;
        else lastPositions_.push_back({e.finger, position});
        RawInputEvent r;
        r.kind = e.phase;
        r.pointerId = e.finger;
        r.position = position;
        out.push_back(r);
    }
}

}  // namespace engine
