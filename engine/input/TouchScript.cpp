/*
 * Turns a JSON list into scripted events and hands them to the input once they fall due. Load
 * reads the text and passes it to Parse, which lets ReadEvent check each entry and keeps those it
 * accepts. Poll then walks the kept list, sends what is due and marks it as sent, so an event goes
 * out once. Between polls the object remembers which keys it still has to release and where each
 * finger last was, so the order of polls matters.
 */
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

struct NamedKey {
    const char* name;
    KeyCode key;
};

// Read in both directions, by KeyNamed and KeyName, so a key added here works for both; names and
// keys must stay unique because the first match wins.
constexpr NamedKey kKeyNames[] = {
    {"escape", KeyCode::Escape}, {"space", KeyCode::Space}, {"return", KeyCode::Return},
    {"backspace", KeyCode::Backspace}, {"left", KeyCode::Left}, {"right", KeyCode::Right},
    {"up", KeyCode::Up},         {"down", KeyCode::Down},   {"0", KeyCode::Alpha0},
    {"1", KeyCode::Alpha1},      {"2", KeyCode::Alpha2},    {"a", KeyCode::A},
    {"d", KeyCode::D},           {"f", KeyCode::F},         {"j", KeyCode::J},
    {"k", KeyCode::K},           {"p", KeyCode::P},         {"s", KeyCode::S},
    {"q", KeyCode::Q},           {"w", KeyCode::W},         {"backquote", KeyCode::BackQuote},
};

}  // namespace

KeyCode TouchScript::KeyNamed(std::string_view name) {
    if (name == "enter") return KeyCode::Return;
    for (const NamedKey& k : kKeyNames)
        if (name == k.name) return k.key;
    return KeyCode::None;
}

const char* TouchScript::KeyName(KeyCode key) {
    for (const NamedKey& k : kKeyNames)
        if (key == k.key) return k.name;
    return "";
}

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
        const std::string where = "The " + origin + ", event " + std::to_string(i + 1) + ": ";
        if (std::optional<Event> ev = ReadEvent(list[i], where)) script->Add(std::move(*ev));
    }
    return script;
}

std::optional<TouchScript::Event> TouchScript::ReadEvent(const JsonNode& e, const std::string& where) {
    using K = RawInputEvent::Kind;
    Event ev;
    // When both are given, the frame wins and the time is not read.
    if (e.HasKey("frame")) ev.frame = e["frame"].AsInt();
    else if (e.HasKey("time")) ev.time = e["time"].AsDouble();
    else {
        Debug::LogError(where + "needs a \"frame\" or a \"time\"; skipped");
        return std::nullopt;
    }
    // The first of console, text and key that is present decides the kind and the rest is ignored,
    // so an entry with both "text" and "key" types its text.
    if (e.HasKey("console")) {
        ev.phase = K::Console;
        ev.text = e["console"].AsString();
        return ev;
    }
    if (e.HasKey("text")) {
        ev.phase = K::Text;
        ev.text = e["text"].AsString();
        return ev;
    }
    if (e.HasKey("key")) {
        ev.key = KeyNamed(e["key"].AsString());
        // None must not get through: Poll would take such an event for a pointer event.
        if (ev.key == KeyCode::None) {
            Debug::LogError(where + "unknown key '" + e["key"].AsString() + "'; skipped");
            return std::nullopt;
        }
        const std::string phase = e.HasKey("phase") ? e["phase"].AsString() : "";
        if (phase.empty()) ev.press = true;
        else if (phase == "down") ev.phase = K::KeyDown;
        else if (phase == "up") ev.phase = K::KeyUp;
        else {
            Debug::LogError(where + "unknown key phase '" + phase + "' (down or up, or none for a press); skipped");
            return std::nullopt;
        }
        // Sent as a plain KeyDown; the press flag makes Poll queue the matching KeyUp.
        if (ev.press) ev.phase = K::KeyDown;
        return ev;
    }
    auto phase = PhaseOf(e["phase"].AsString());
    if (!phase) {
        Debug::LogError(where + "unknown phase '" + e["phase"].AsString() + "' (down, move, up or cancel); skipped");
        return std::nullopt;
    }
    ev.phase = *phase;
    ev.finger = e["finger"].AsInt();
    // One coordinate alone counts as no position.
    if (e.HasKey("x") && e.HasKey("y")) ev.position = Vector2(e["x"].AsFloat(), e["y"].AsFloat());
    if (ev.phase == K::PointerDown && !ev.position) {
        Debug::LogError(where + "a finger goes down at \"x\" and \"y\"; skipped");
        return std::nullopt;
    }
    return ev;
}

// A press is complete only after its KeyUp: with a single escape press at frame 60, this is still
// false after that frame's poll and true after the next one.
bool TouchScript::finished() const {
    for (const Entry& e : events_)
        if (!e.sent) return false;
    return pressed_.empty();
}

void TouchScript::Poll(std::vector<RawInputEvent>& out) {
    // Releases go out before new events, and the list is emptied before the loop below refills it,
    // so a press sent in this poll is held until the next.
    for (KeyCode key : pressed_) {
        RawInputEvent r;
        r.kind = RawInputEvent::Kind::KeyUp;
        r.key = key;
        out.push_back(r);
    }
    pressed_.clear();
    int frame = Time::frameCount;
    double now = Time::unscaledTimeAsDouble;
    for (Entry& entry : events_) {
        if (entry.sent) continue;
        const Event& e = entry.event;
        // Using <= sends an event late if its frame was passed over, instead of losing it. The
        // small margin absorbs rounding: an event at 0.5 s is already due at 0.4999999995 s. An
        // event without a frame must have a time, which ReadEvent ensures.
        bool due = e.frame ? *e.frame <= frame : *e.time <= now + 1e-9;
        if (!due) continue;
        entry.sent = true;
        RawInputEvent r;
        r.kind = e.phase;
        if (e.phase == RawInputEvent::Kind::Text || e.phase == RawInputEvent::Kind::Console) {
            r.text = e.text;
            out.push_back(r);
            continue;
        }
        if (e.key != KeyCode::None) {
            r.key = e.key;
            if (e.press) pressed_.push_back(e.key);
            out.push_back(r);
            continue;
        }
        Vector2 position;
        auto last = std::find_if(lastPositions_.begin(), lastPositions_.end(), [&](const auto& p) { return p.first == e.finger; });
        // Without a position the finger stays put: down at (360, 200), then a bare up, reports
        // (360, 200). A finger not seen before starts from a default Vector2.
        if (e.position) position = *e.position;
        else if (last != lastPositions_.end()) position = last->second;
        if (last != lastPositions_.end()) last->second = position;
        else lastPositions_.push_back({e.finger, position});
        r.pointerId = e.finger;
        r.position = position;
        out.push_back(r);
    }
}

}  // namespace engine
