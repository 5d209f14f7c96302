#pragma once
// Scripted input: a JSON list of pointer, key and text events, each due on a frame or at a time,
// fed to the input as a source. Drives headless runs and tests.
//
//   [ {"frame": 10, "finger": 0, "phase": "down", "x": 360, "y": 200},
//     {"time": 0.5,  "finger": 0, "phase": "move", "x": 380, "y": 200},
//     {"frame": 40,  "finger": 0, "phase": "up"},
//     {"frame": 50,  "key": "d", "phase": "down"},
//     {"frame": 52,  "key": "d", "phase": "up"},
//     {"frame": 60,  "key": "escape"},
//     {"frame": 70,  "text": "night"},
//     {"frame": 80,  "console": "kc 0"} ]
//
// "frame" counts from 1 (Time::frameCount); "time" is seconds of unscaled time. Positions are
// screen pixels with y up; a move or up without a position keeps the finger where it was.
// A finger's "phase" is down, move, up or cancel. A key's is down or up; a key without a phase is
// pressed and let go (down on its frame, up on the next poll). Key names are those of KeyName.
// "text" is typed as it stands; "console" is a whole line for the debug console. Events due on the same frame keep their order.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"

namespace engine {

class JsonNode;

class TouchScript final : public InputSource {
public:
    struct Event {
        std::optional<int> frame;
        std::optional<double> time;
        int finger = 0;
        RawInputEvent::Kind phase = RawInputEvent::Kind::PointerDown;  // KeyDown, KeyUp, Text too
        std::optional<Vector2> position;
        KeyCode key = KeyCode::None;
        bool press = false;  // a key let go on the next poll
        std::string text;
    };

    // A key's name in scripts ("d", "left", "escape", ...), and back; None for an unknown name.
    static KeyCode KeyNamed(std::string_view name);
    static const char* KeyName(KeyCode key);

    // Reads a script; malformed text or a missing file gives an empty script and one error line.
    // Events that make no sense (no phase, no due point, a down without a position) are skipped,
    // each with an error line naming it.
    static std::shared_ptr<TouchScript> Load(const std::filesystem::path& path);
    static std::shared_ptr<TouchScript> Parse(std::string_view json, const std::string& origin = "touch script");

    void Add(Event e) { events_.push_back({std::move(e), false}); }
    size_t size() const { return events_.size(); }
    bool finished() const;

    void Poll(std::vector<RawInputEvent>& out) override;

private:
    struct Entry {
        Event event;
        bool sent;
    };
    static std::optional<Event> ReadEvent(const JsonNode& e, const std::string& where);
    std::vector<Entry> events_;
    std::vector<std::pair<int, Vector2>> lastPositions_;
    std::vector<KeyCode> pressed_;  // keys of presses sent last poll, let go in this one
};

}  // namespace engine
